#include "tools/PolygonTool.h"

#include "sketch/SketchList.h"
#include "sketch/SketchPolyline.h"
#include "view/DrawingLayer.h"

PolygonTool::PolygonTool() : ShapeTool(ObjPolyline) {}

std::string PolygonTool::HintKey(ToolHost& host) const {
    return host.Draw().ShapeInProgress ? "hint.polygon.next" : "hint.polygon.first";
}

void PolygonTool::Begin(ToolHost& host, const Vector3D& at) {
    ShapeTool::Begin(host, at);
    // The polygon exists from its first corner on; the next clicks add to it.
    host.Draw().AddObject(kind, at, at, std::string());
    // Every corner is a click of its own and so an undo step of its own;
    // the live rubber band needs the view left as it is.
    host.RecordEdit();
}

void PolygonTool::Continue(ToolHost& host, const Vector3D& at) {
    // A corner on the last one adds nothing to see; a polygon of one place
    // would be an invisible obstacle.
    if (WithoutSize(start, at)) return;
    DrawingLayer& draw = host.Draw();
    draw.DrawPrimitive(host.ViewCanvas(), kind, start, at, PenMode::Copy, false, -1, 0);
    SketchList& objects = draw.Objects();
    const int last = objects.Count() - 1;
    if (last >= 0 && objects.GetObjectType(last) == ObjPolyline)
        static_cast<SketchPolyline*>(objects.GetObject(last))->AddPoint(Vector2D(at.x, at.y));
    // The next edge starts at this corner; the band is drawn from there.
    start = at;
    host.PresentView();
    host.RecordEdit();
}

void PolygonTool::Finish(ToolHost& host) {
    EraseRubberBand(host);
    DrawingLayer& draw = host.Draw();
    draw.ShapeInProgress = false;
    host.ShowSizeLabels(false);
    SketchList& objects = draw.Objects();
    if (objects.Count() > 0 && objects.GetPolygonPointCount(objects.Count() - 1) == 1) objects.RemoveLast();
    host.RefreshView();
}

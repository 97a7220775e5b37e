#include "tools/ShapeTool.h"

#include <cmath>
#include <cstdlib>

#include "platform/NumberText.h"
#include "platform/Util.h"
#include "sketch/ObjectKind.h"
#include "view/DrawingLayer.h"

namespace {

Vector3D WorldAt(const DrawingLayer& draw, int x, int y) { return {draw.PixelToWorldX(x), draw.PixelToWorldY(y), 0}; }

// The value as the read-outs show it (two decimals), read back: the band
// ends where the panel says the pointer is.
double AsShown(double value) { return NumberText::ParseNumberOr(NumberText::FormatNumber("0.00", value) + "  ", 0); }

// A length read-out: two decimals of the distance, two blanks, no sign.
std::string LengthText(double value) {
    std::string text = NumberText::FormatNumber("0.00", std::fabs(value)) + "  ";
    std::erase(text, '-');
    return text;
}

// A press and release this many pixels apart or more are a drag; nearer,
// a click whose hand shook.
constexpr int kDragPixels = 4;

bool IsBoxFigure(int kind) { return kind == ObjRectangle || kind == ObjEllipse || kind == ObjTriangle; }

}  // namespace

bool ShapeTool::WithoutSize(const Vector3D& a, const Vector3D& b) const {
    const std::string none = LengthText(0);
    const bool noWidth = LengthText(a.x - b.x) == none, noHeight = LengthText(a.y - b.y) == none;
    return IsBoxFigure(kind) ? noWidth || noHeight : noWidth && noHeight;
}

void ShapeTool::EraseRubberBand(ToolHost& host) {
    host.Draw().DrawPrimitive(host.ViewCanvas(), kind, start, rubberEnd, PenMode::NotXor, false, -1, 0);
}

void ShapeTool::MouseMove(ToolHost& host, const PointerEvent& e) {
    DrawingLayer& draw = host.Draw();
    if (!draw.ShapeInProgress) return;
    EraseRubberBand(host);
    const Vector3D at = WorldAt(draw, e.x, e.y);
    rubberEnd = Vector3D(AsShown(at.x), AsShown(at.y), 0);
    draw.DrawPrimitive(host.ViewCanvas(), kind, start, rubberEnd, PenMode::NotXor, false, -1, 0);
    const std::string width = LengthText(start.x - rubberEnd.x);
    const std::string height = LengthText(start.y - rubberEnd.y);
    const float w = static_cast<float>(NumberText::ParseNumberOr(width, 0));
    const float h = static_cast<float>(NumberText::ParseNumberOr(height, 0));
    host.SetLengthTexts(width, height, NumberText::FormatNumber("0.000", SqrtOrZero(w * w + h * h)));
}

void ShapeTool::MouseDown(ToolHost& host, const PointerEvent& e) {
    DrawingLayer& draw = host.Draw();
    if (e.button != PointerButton::Left || draw.ShapeInProgress) return;
    Begin(host, WorldAt(draw, e.x, e.y));
    begunOnPress_ = true;
    pressX_ = e.x;
    pressY_ = e.y;
}

void ShapeTool::MouseUp(ToolHost& host, const PointerEvent& e) {
    DrawingLayer& draw = host.Draw();
    const bool begunOnPress = begunOnPress_;
    begunOnPress_ = false;
    const bool dragged = std::abs(e.x - pressX_) >= kDragPixels || std::abs(e.y - pressY_) >= kDragPixels;
    if (begunOnPress && e.button == PointerButton::Left && !dragged) {
        // The first click of click-click: the figure goes on to the next.
    } else if (draw.ShapeInProgress) {
        if (e.button == PointerButton::Right)
            Finish(host);
        else
            Continue(host, WorldAt(draw, e.x, e.y));
    } else if (e.button == PointerButton::Right) {
        host.ReturnToSelect();
        host.RefreshView();
    } else {
        Begin(host, WorldAt(draw, e.x, e.y));
    }
    draw.DragInProgress = false;
}

void ShapeTool::Begin(ToolHost& host, const Vector3D& at) {
    start = at;
    rubberEnd = at;
    host.Draw().ShapeInProgress = true;
}

void ShapeTool::Continue(ToolHost& host, const Vector3D& at) {
    DrawingLayer& draw = host.Draw();
    if (WithoutSize(start, at)) return;
    draw.DrawPrimitive(host.ViewCanvas(), kind, start, at, PenMode::Copy, false, -1, 0);
    draw.AddObject(kind, start, at, std::string());
    draw.ShapeInProgress = false;
    draw.DragInProgress = false;
    host.ShowSizeLabels(false);
    host.RefreshView();
}

void ShapeTool::Finish(ToolHost& host) {
    EraseRubberBand(host);
    host.Draw().ShapeInProgress = false;
    host.ShowSizeLabels(false);
    host.RefreshView();
}

void ShapeTool::Cancel(ToolHost& host) {
    if (host.Draw().ShapeInProgress) Finish(host);
}

bool ShapeTool::ShowsSizeLabels(ToolHost& host) const { return host.Draw().ShapeInProgress; }

std::string ShapeTool::HintKey(ToolHost& host) const {
    return host.Draw().ShapeInProgress ? "hint.shape.end" : "hint.shape.start";
}

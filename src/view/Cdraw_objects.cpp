// Rendering of the sketch objects, their handles and drag previews, and the
// two pass-through operations the mouse tools create and move objects with.
#include "view/Cdraw.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/Util.h"
#include "platform/NumberText.h"
#include "sketch/Cobjectlist.h"
#include "sketch/Cpolygone.h"
#include "sketch/Ctext.h"

namespace {

// Handle modes: which of the pixel corners get a handle marker.
constexpr int HandlesNone = -1;
constexpr int HandlesBox = 0;
constexpr int HandlesP1 = 1;
constexpr int HandlesP2 = 2;
constexpr int HandlesEnds = 3;

// Handle kinds.
constexpr int HandleSquare = 0;
constexpr int HandleStar = 2;

// Text objects and dimension labels are drawn at this size in the canvas's face.
constexpr int SketchFontSize = 8;

// Dimension lines and arrows shorter than this (world units) are not worth
// a head: they would collapse into a blot.
constexpr double MinimumArrowLength = 0.05;

// Truncation toward zero that stays defined for values outside the int range
// (an object far outside the view at a large zoom).
int Trunc(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Integer middle, truncating toward zero, without overflowing on the sum.
int Mid(int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); }

// Coordinates are snapped to hundredths of a unit through their "0.00" text,
// so a shape drawn from typed values and one stretched with the mouse to the
// same read-out land on the same pixels.
float RoundThroughText(double v) {
    return static_cast<float>(NumberText::StrToFloatDef(NumberText::FormatFloat("0.00", v), 0));
}

// The size read-outs show magnitudes only.
std::string Unsigned(std::string text) {
    std::string result;
    for (char c : text)
        if (c != '-') result += c;
    return result;
}

}  // namespace

void cDraw::AddObject(int type, const cVector3D& P1, const cVector3D& P2, const std::string& text) {
    const cVector2D a(P1.x, P1.y);
    const cVector2D b(P2.x, P2.y);
    cObjectList& list = Objects();
    switch (type) {
    case ObjLine2D:
        list.AddLine2D(a, b, Colors::Black);
        break;
    case ObjPolygone:
        list.AddPolygone(a, Colors::Black);
        break;
    case ObjRectangle:
        list.AddRectangle(a, b, Colors::Black);
        break;
    case ObjEllipse:
        list.AddEllipse(a, b, Colors::Black);
        break;
    case ObjTriangle:
        list.AddTriangle(a, b, Colors::Black);
        break;
    case ObjText:
        list.AddText(a, text, Colors::Black);
        break;
    case ObjDimensioning:
        list.AddDimensioning(a, b, Colors::Black);
        break;
    case ObjArrow2D:
        list.AddArrow2D(a, b, Colors::Black);
        break;
    default:
        break;
    }
}

void cDraw::MoveSelectedObjects(float dx, float dy) {
    cObjectList& list = Objects();
    const int count = list.SelectedCount();
    for (int k = 0; k < count; ++k)
        list.MoveObject(list.SelectedIndex(k), static_cast<double>(dx), static_cast<double>(dy), list.GetHitPart());
}

void cDraw::DrawObjects(Canvas& canvas) {
    // Index order: later objects paint over earlier ones.
    for (int i = 0; i < Objects().Count(); ++i) DrawObject(canvas, i);
}

void cDraw::DrawObject(Canvas& canvas, int index) {
    if (index < 0) return;
    cObjectList& list = Objects();
    cBaseObject* object = list.GetObject(index);
    if (object == nullptr) return;
    const bool sel = list.IsIndexSelected(index);
    const int colour = object->GetColor();

    switch (object->GetType()) {
    case ObjPolygone: {
        const auto* polygon = static_cast<const cPolygone*>(object);
        const int count = polygon->GetPointCount();
        // Mode 1 on every edge but the last, which takes both ends, gives
        // every vertex exactly one handle.
        for (int k = 1; k < count; ++k) {
            const cVector2D a = polygon->GetPoint(k - 1);
            const cVector2D b = polygon->GetPoint(k);
            DrawPrimitive(canvas, ObjPolygone, cVector3D(a.x, a.y, 0), cVector3D(b.x, b.y, 0), PenMode::Copy, sel,
                          k == count - 1 ? HandlesEnds : HandlesP1, colour);
        }
        break;
    }
    case ObjText: {
        const auto* text = static_cast<const cText*>(object);
        const std::string value = text->GetText();
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetFontSize(SketchFontSize);
        const int x = WorldToPixelX(static_cast<float>(text->GetX()));
        const int y = WorldToPixelY(static_cast<float>(text->GetY()));
        canvas.TextOut(x, y, value);
        if (sel) {
            canvas.SetPenWidth(1);
            canvas.SetPenColor(list.SelectedCount() >= 2 ? Colors::Grey : Colors::Red);
            canvas.Rectangle(x, y, x + canvas.TextWidth(value), y + canvas.TextHeight(value));
            canvas.SetPenColor(Colors::Black);
        }
        canvas.SetBrushStyle(BrushStyle::Solid);
        break;
    }
    default: {
        const auto* shape = dynamic_cast<const cObject2D_TwoPoint*>(object);
        if (shape == nullptr) return;
        DrawPrimitive(canvas, object->GetType(), cVector3D(shape->GetP1X(), shape->GetP1Y(), 0),
                      cVector3D(shape->GetP2X(), shape->GetP2Y(), 0), PenMode::Copy, sel, HandlesBox, colour);
        break;
    }
    }
}

void cDraw::DrawPrimitive(Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                          bool selected, int handleMode, int colour) {
    canvas.SetPenMode(mode);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetFontSize(SketchFontSize);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(colour);

    const int x1 = WorldToPixelX(RoundThroughText(P1.x));
    const int y1 = WorldToPixelY(RoundThroughText(P1.y));
    const int x2 = WorldToPixelX(RoundThroughText(P2.x));
    const int y2 = WorldToPixelY(RoundThroughText(P2.y));

    switch (type) {
    case ObjLine2D:
    case ObjPolygone:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
    case ObjRectangle:
        canvas.Rectangle(x1, y1, x2, y2);
        break;
    case ObjEllipse:
        canvas.Ellipse(x1, y1, x2, y2);
        break;
    case ObjTriangle:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y1);
        canvas.LineTo(Mid(x1, x2), y2);
        canvas.LineTo(x1, y1);
        break;
    case ObjDimensioning:
    case ObjArrow2D: {
        // Only the two end points can be dragged on these, whatever was asked.
        handleMode = HandlesEnds;
        if (type == ObjArrow2D) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        }

        // Length from the unrounded points, so the label shows what was entered.
        const float ex = static_cast<float>(std::fabs(P2.x - P1.x));
        const float ey = static_cast<float>(std::fabs(P2.y - P1.y));
        const float L = SqrtOrZero(ex * ex + ey * ey);
        if (L < MinimumArrowLength) return;

        const float Lp = L * Scale;
        // Heads and extension lines follow the font, not the zoom, so they
        // keep their size on screen and on paper.
        const float H = static_cast<float>(canvas.TextHeight("WW"));
        const float a = DirectionAngle(cVector2D(P1.x, P1.y), cVector2D(P2.x, P2.y));
        const double ca = CosDeg(a);
        const double sa = SinDeg(a);

        // The figure is laid out along the positive x axis from (x1, y1) in
        // whole pixels, then turned about (x1, y1); screen y points down, so a
        // positive angle turns counter-clockwise on screen.
        auto at = [&](double x, double y) -> CPoint {
            const int px = Trunc(x);
            const int py = Trunc(y);
            const double dx = static_cast<double>(px) - x1;
            const double dy = static_cast<double>(py) - y1;
            return CPoint{Trunc(x1 + ca * dx + sa * dy), Trunc(y1 - sa * dx + ca * dy)};
        };
        const double X1 = x1;
        const double Y1 = y1;
        const double len = Lp;
        const double head = H;

        if (type == ObjArrow2D) {
            const CPoint q1 = at(X1 + len, Y1);
            const CPoint q2 = at(X1 + len - head, Y1 + head * 0.25);
            const CPoint q3 = at(X1 + len - head, Y1 - head * 0.25);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(Colors::Black);
            canvas.SetPenStyle(PenStyle::Clear);
            canvas.Polygon({q2, q1, q3});
            canvas.SetPenStyle(PenStyle::Solid);
            break;
        }

        const std::string label = NumberText::FormatFloat("0.00", L);
        const int w = canvas.TextWidth(label);
        const int h = canvas.TextHeight(label);
        const CPoint p0 = at(X1 + len * 0.5 - w / 2, Y1 - h);
        const CPoint p1 = at(X1, Y1);
        const CPoint p2 = at(X1 + len, Y1);
        const CPoint p3 = at(X1, Y1 + head);
        const CPoint p4 = at(X1, Y1 - head);
        const CPoint p5 = at(X1 + len, Y1 + head);
        const CPoint p6 = at(X1 + len, Y1 - head);
        const CPoint p7 = at(X1 + head, Y1 + head * 0.25);
        const CPoint p8 = at(X1 + head, Y1 - head * 0.25);
        const CPoint p9 = at(X1 + len - head, Y1 + head * 0.25);
        const CPoint p10 = at(X1 + len - head, Y1 - head * 0.25);
        const CPoint p11 = at(X1 + head, Y1);
        const CPoint p12 = at(X1 + len - head, Y1);
        const CPoint p13 = at(X1 + len * 0.5 + w / 2, Y1 + h);

        canvas.MoveTo(p11.x, p11.y);
        canvas.LineTo(p12.x, p12.y);
        canvas.MoveTo(p3.x, p3.y);
        canvas.LineTo(p4.x, p4.y);
        canvas.MoveTo(p5.x, p5.y);
        canvas.LineTo(p6.x, p6.y);

        // The label would flicker and smear under the inverting pen of a
        // rubber band or drag; it comes back with the next full redraw.
        if (!ShapeInProgress && !DragInProgress) {
            // Beyond these angles the label goes below the line, turned by a
            // half turn, so that it never reads upside down.
            if (a <= 135 || a >= 315)
                canvas.TextOutRotated(p0.x, p0.y, label, a);
            else
                canvas.TextOutRotated(p13.x, p13.y, label, a - 180);
        }

        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(Colors::Black);
        canvas.SetPenStyle(PenStyle::Clear);
        canvas.Polygon({p7, p1, p8});
        canvas.Polygon({p9, p2, p10});
        canvas.SetPenStyle(PenStyle::Solid);
        break;
    }
    default:
        break;
    }

    if (selected) {
        switch (handleMode) {
        case HandlesBox: {
            const int m = Mid(x1, x2);
            const int n = Mid(y1, y2);
            DrawHandle(canvas, x1, y1, HandleSquare);
            DrawHandle(canvas, x2, y2, HandleSquare);
            DrawHandle(canvas, x1, y2, HandleSquare);
            DrawHandle(canvas, x2, y1, HandleSquare);
            DrawHandle(canvas, m, y1, HandleSquare);
            DrawHandle(canvas, m, y2, HandleSquare);
            DrawHandle(canvas, x1, n, HandleSquare);
            DrawHandle(canvas, x2, n, HandleSquare);
            DrawHandle(canvas, m, n, HandleStar);
            break;
        }
        case HandlesP1:
            DrawHandle(canvas, x1, y1, HandleSquare);
            break;
        case HandlesP2:
            DrawHandle(canvas, x2, y2, HandleSquare);
            break;
        case HandlesEnds:
            DrawHandle(canvas, x1, y1, HandleSquare);
            DrawHandle(canvas, x2, y2, HandleSquare);
            break;
        case HandlesNone:
        default:
            break;
        }
    }
    canvas.SetPenWidth(1);
}

void cDraw::DrawHandle(Canvas& canvas, int x, int y, int kind) {
    const int brushColour = canvas.BrushColor();
    const BrushStyle brushStyle = canvas.GetBrushStyle();
    const PenStyle penStyle = canvas.GetPenStyle();

    // Handles are inverting, so a selection preview can be erased by drawing
    // it again; grey tells the user a group will move whole.
    const int colour = Objects().SelectedCount() >= 2 ? Colors::Grey : Colors::Red;
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);

    if (kind == HandleSquare) {
        canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
    } else if (kind == HandleStar) {
        canvas.Polygon({{x, y - 7},
                        {x + 3, y - 3},
                        {x + 7, y},
                        {x + 3, y + 3},
                        {x, y + 7},
                        {x - 3, y + 3},
                        {x - 7, y},
                        {x - 3, y - 3},
                        {x, y - 7}});
    }

    // Pen mode and colour stay as set: the callers reset them before drawing.
    canvas.SetPenStyle(penStyle);
    canvas.SetBrushColor(brushColour);
    canvas.SetBrushStyle(brushStyle);
}

void cDraw::DrawSelectionPreview(Canvas& canvas, float dx, float dy, cSizeTexts& panels) {
    cObjectList& list = Objects();
    const int count = list.SelectedCount();
    for (int k = 0; k < count; ++k)
        DrawObjectPreview(canvas, list.SelectedIndex(k), static_cast<double>(dx), static_cast<double>(dy), panels);
}

void cDraw::DrawObjectPreview(Canvas& canvas, int index, double dx, double dy, cSizeTexts& panels) {
    cObjectList& list = Objects();
    cBaseObject* object = list.GetObject(index);
    if (object == nullptr) return;
    const int colour = object->GetColor();
    const cVector2D d(dx, dy);
    auto point3 = [](const cVector2D& v) { return cVector3D(v.x, v.y, 0); };
    auto moved3 = [&d](cVector2D v) {
        v += d;
        return cVector3D(v.x, v.y, 0);
    };

    switch (object->GetType()) {
    case ObjPolygone: {
        const auto* polygon = static_cast<const cPolygone*>(object);
        const int count = polygon->GetPointCount();
        const int k = list.GetHitVertex();
        auto edge = [&](const cVector3D& a, const cVector3D& b, int handles) {
            DrawPrimitive(canvas, ObjPolygone, a, b, PenMode::NotXor, true, handles, colour);
        };
        if (k == -1) {
            for (int j = 1; j < count; ++j)
                edge(moved3(polygon->GetPoint(j - 1)), moved3(polygon->GetPoint(j)),
                     j == count - 1 ? HandlesEnds : HandlesP1);
        } else if (k < 0 || k >= count) {
            // A group member without the caught vertex: it does not move
            // either, so there is nothing to preview.
        } else if (k == 0) {
            if (count > 1) edge(moved3(polygon->GetPoint(0)), point3(polygon->GetPoint(1)), HandlesP1);
        } else if (k == count - 1) {
            edge(point3(polygon->GetPoint(k - 1)), moved3(polygon->GetPoint(k)), HandlesP2);
        } else {
            edge(point3(polygon->GetPoint(k - 1)), moved3(polygon->GetPoint(k)), HandlesP1);
            edge(moved3(polygon->GetPoint(k)), point3(polygon->GetPoint(k + 1)), HandlesP1);
        }
        break;
    }
    case ObjText: {
        // Only the frame follows the mouse; the text itself stays until the
        // drop, since text cannot be inverted cleanly.
        const auto* text = static_cast<const cText*>(object);
        const std::string value = text->GetText();
        canvas.SetFontSize(SketchFontSize);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetPenMode(PenMode::NotXor);
        canvas.SetPenWidth(1);
        canvas.SetPenColor(Colors::Red);
        const int x = WorldToPixelX(static_cast<float>(text->GetX() + dx));
        const int y = WorldToPixelY(static_cast<float>(text->GetY() + dy));
        canvas.Rectangle(x, y, x + canvas.TextWidth(value), y + canvas.TextHeight(value));
        canvas.SetPenColor(Colors::Black);
        canvas.SetBrushStyle(BrushStyle::Solid);
        break;
    }
    default: {
        const auto* shape = dynamic_cast<const cObject2D_TwoPoint*>(object);
        if (shape == nullptr) return;
        cVector2D P1(shape->GetP1X(), shape->GetP1Y());
        cVector2D P2(shape->GetP2X(), shape->GetP2Y());
        ShowPreviewSize(P1, P2, dx, dy, panels);
        DrawPrimitive(canvas, object->GetType(), point3(P1), point3(P2), PenMode::NotXor, true, HandlesBox, colour);
        break;
    }
    }
}

void cDraw::ShowPreviewSize(cVector2D& P1, cVector2D& P2, double dx, double dy, cSizeTexts& panels) {
    Objects().ApplyHandleMove(Objects().GetHitPart(), P1, P2, dx, dy);
    panels.width = Unsigned(NumberText::FormatFloat("0.00", P1.x - P2.x) + "  ");
    panels.height = Unsigned(NumberText::FormatFloat("0.00", P1.y - P2.y) + "  ");
    // The length is computed from the texts shown, so the three read-outs
    // agree with each other to the last digit.
    const double w = NumberText::StrToFloatDef(panels.width, 0);
    const double h = NumberText::StrToFloatDef(panels.height, 0);
    panels.length = NumberText::FormatFloat("0.00", SqrtOrZero(static_cast<float>(w * w + h * h)));
}

float cDraw::DirectionAngle(const cVector2D& P1, const cVector2D& P2) const {
    if (P1.x == P2.x) return P1.y >= P2.y ? 270.0f : 90.0f;
    const float r = AtanDeg(static_cast<float>((P1.y - P2.y) / (P1.x - P2.x)));
    if (P1.x > P2.x) return r + 180.0f;
    // A direction straight to the right yields 360, not 0.
    return r > 0 ? r : r + 360.0f;
}

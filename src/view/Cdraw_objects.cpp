// Rendering of the sketch objects, their handles and drag previews, and the
// two pass-through operations the mouse tools create and move objects with.
#include "view/Cdraw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/Util.h"
#include "platform/NumberText.h"
#include "platform/VisibleArea.h"
#include "sketch/Cobjectlist.h"
#include "sketch/Cpolygone.h"
#include "sketch/Ctext.h"
#include "view/PixelSnap.h"
#include "view/WideFigures.h"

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

// Integer middle of two whole pixel coordinates, truncating toward zero.
double Mid(double a, double b) { return WideFigures::Trunc((a + b) / 2); }

// Coordinates are snapped to hundredths of a unit through their "0.00" text,
// so a shape drawn from typed values and one stretched with the mouse to the
// same read-out land on the same pixels. PixelSnap gives the text's result
// without writing the text in all but a few doubtful cases.
float RoundThroughText(double v) { return PixelSnap::ToHundredths(v); }

// WorldToPixelX without the int range's limit.
double WideX(const cDraw& draw, float x) {
    const double v = static_cast<double>(x) * draw.Scale;
    return WideFigures::FitsInt(v) ? draw.WorldToPixelX(x) : WideFigures::Trunc(v);
}

// WorldToPixelY, whose negation goes through the number's text, without
// that text wherever the binary result is certain.
int PixelY(const cDraw& draw, float y) {
    int pixel = 0;
    return PixelSnap::NegatedScaled(y, draw.Scale, pixel) ? pixel : draw.WorldToPixelY(y);
}

// PixelY without the int range's limit.
double WideY(const cDraw& draw, float y) {
    int pixel = 0;
    if (PixelSnap::NegatedScaled(y, draw.Scale, pixel)) return pixel;
    const double v = NegateViaText(y) * draw.Scale;
    return WideFigures::FitsInt(v) ? draw.WorldToPixelY(y) : WideFigures::Trunc(v);
}

// --- culling ---
//
// A large sketch is mostly out of view once the user pans or zooms in. A
// figure whose pixels cannot reach the visible rectangle is not drawn, but
// it still makes the canvas settings it would have made (pen mode and
// colour after handles, the brush after arrowheads), because the next
// object (a text, which sets neither) and the rulers after the objects draw
// with what is left. The current position is not kept up: every figure
// starts with MoveTo. The bounds are deliberately generous, so a figure near
// an edge is always drawn in full.

// The logical rectangle that can receive pixels, right and bottom exclusive.
struct Visible {
    double left, top, right, bottom;
};

std::optional<Visible> VisibleOf(Canvas& canvas) {
    const auto* area = dynamic_cast<const VisibleArea*>(&canvas);
    int l = 0, t = 0, r = 0, b = 0;
    if (area == nullptr || !area->VisibleRect(l, t, r, b)) return std::nullopt;
    return Visible{static_cast<double>(l), static_cast<double>(t), static_cast<double>(r), static_cast<double>(b)};
}

// Whether every pixel of the box between the two corners, grown by reach on
// all sides, lies outside the visible rectangle.
bool Misses(const Visible& v, double x0, double y0, double x1, double y1, double reach) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(reach))
        return false;
    return std::max(x0, x1) + reach < v.left || std::min(x0, x1) - reach >= v.right ||
           std::max(y0, y1) + reach < v.top || std::min(y0, y1) - reach >= v.bottom;
}

// Pixels a snapped and truncated corner may lie from its exact place (a
// hundredth of a unit, single precision at large coordinates, truncation),
// plus the reach of the largest handle (the star, 7 pixels).
double CornerSlack(double scale, double largestCoordinate) {
    return (0.01 + 1e-6 * largestCoordinate) * std::fabs(scale) + 12.0;
}

// How far a dimension line's label, extension lines and arrowheads, or an
// arrow's head, can stand off the segment between its points, in pixels.
// Heads and extension lines are one text height H long; the label is one
// text height high and as wide as its digits, each narrower than H.
double FigureReach(int type, float length, double H) {
    H = std::max(H, 16.0);
    if (type == ObjArrow2D) return 2.0 * H;
    const double digits = length >= 10 ? std::floor(std::log10(static_cast<double>(length))) + 1.0 : 1.0;
    const double labelCharacters = digits + 1.0 /* a carry */ + 3.0 /* ".00" */;
    return (4.0 + 2.0 * labelCharacters) * H;
}

// The selected flag of every object, read from the selection once per
// redraw instead of searching the selection for every object.
std::vector<char> SelectedFlags(const cObjectList& list) {
    std::vector<char> flags(static_cast<size_t>(list.Count()), 0);
    for (int k = 0; k < list.SelectedCount(); ++k) {
        const int i = list.SelectedIndex(k);
        if (i >= 0 && i < list.Count()) flags[static_cast<size_t>(i)] = 1;
    }
    return flags;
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

namespace {

void DrawPrimitiveIn(cDraw& draw, Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                     bool selected, int handleMode, int colour, const Visible* visible);

void DrawObjectIn(cDraw& draw, Canvas& canvas, int index, bool sel, const Visible* visible) {
    cObjectList& list = draw.Objects();
    cBaseObject* object = list.GetObject(index);
    if (object == nullptr) return;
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
            DrawPrimitiveIn(draw, canvas, ObjPolygone, cVector3D(a.x, a.y, 0), cVector3D(b.x, b.y, 0), PenMode::Copy,
                            sel, k == count - 1 ? HandlesEnds : HandlesP1, colour, visible);
        }
        break;
    }
    case ObjText: {
        const auto* text = static_cast<const cText*>(object);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetFontSize(SketchFontSize);
        const int x = draw.WorldToPixelX(static_cast<float>(text->GetX()));
        const int y = PixelY(draw, static_cast<float>(text->GetY()));
        // The text cell hangs right and down from (x, y); every character is
        // narrower than two cell heights, and a UTF-8 string has at least as
        // many bytes as characters.
        bool culled = false;
        if (visible != nullptr) {
            const double cell = std::max(canvas.TextHeight(std::string()), 16);
            const double width = static_cast<double>(text->GetText().size()) * 2.0 * cell;
            culled = Misses(*visible, x, y, x + width, y + 2.0 * cell, 8.0);
        }
        if (!culled) {
            const std::string value = text->GetText();
            canvas.TextOut(x, y, value);
            if (sel) {
                canvas.SetPenWidth(1);
                canvas.SetPenColor(draw.Objects().SelectedCount() >= 2 ? Colors::Grey : Colors::Red);
                canvas.Rectangle(x, y, x + canvas.TextWidth(value), y + canvas.TextHeight(value));
                canvas.SetPenColor(Colors::Black);
            }
        } else if (sel) {
            canvas.SetPenWidth(1);
            canvas.SetPenColor(Colors::Black);
        }
        canvas.SetBrushStyle(BrushStyle::Solid);
        break;
    }
    case ObjLine2D:
    case ObjRectangle:
    case ObjEllipse:
    case ObjTriangle:
    case ObjDimensioning:
    case ObjArrow2D: {
        const auto* shape = static_cast<const cObject2D_TwoPoint*>(object);
        DrawPrimitiveIn(draw, canvas, object->GetType(), cVector3D(shape->GetP1X(), shape->GetP1Y(), 0),
                        cVector3D(shape->GetP2X(), shape->GetP2Y(), 0), PenMode::Copy, sel, HandlesBox, colour,
                        visible);
        break;
    }
    default: {
        const auto* shape = dynamic_cast<const cObject2D_TwoPoint*>(object);
        if (shape == nullptr) return;
        DrawPrimitiveIn(draw, canvas, object->GetType(), cVector3D(shape->GetP1X(), shape->GetP1Y(), 0),
                        cVector3D(shape->GetP2X(), shape->GetP2Y(), 0), PenMode::Copy, sel, HandlesBox, colour,
                        visible);
        break;
    }
    }
}

void DrawPrimitiveIn(cDraw& draw, Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                     bool selected, int handleMode, int colour, const Visible* visible) {
    canvas.SetPenMode(mode);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetFontSize(SketchFontSize);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(colour);

    if (visible != nullptr) {
        const bool headed = type == ObjDimensioning || type == ObjArrow2D;
        const float ex = static_cast<float>(std::fabs(P2.x - P1.x));
        const float ey = static_cast<float>(std::fabs(P2.y - P1.y));
        const float length = SqrtOrZero(ex * ex + ey * ey);
        const double scale = draw.Scale;
        const double largest = std::max({std::fabs(P1.x), std::fabs(P1.y), std::fabs(P2.x), std::fabs(P2.y)});
        double reach = CornerSlack(scale, largest);
        if (headed) reach += FigureReach(type, length, canvas.TextHeight("WW"));
        if (Misses(*visible, P1.x * scale, -P1.y * scale, P2.x * scale, -P2.y * scale, reach)) {
            // Leave the canvas as the drawing below would have left it.
            if (headed) {
                if (length < MinimumArrowLength) return;
                canvas.SetBrushStyle(BrushStyle::Solid);
                canvas.SetBrushColor(Colors::Black);
                handleMode = HandlesEnds;
            }
            if (selected && handleMode >= HandlesBox && handleMode <= HandlesEnds) {
                canvas.SetPenMode(PenMode::NotXor);
                canvas.SetPenColor(draw.Objects().SelectedCount() >= 2 ? Colors::Grey : Colors::Red);
            }
            canvas.SetPenWidth(1);
            return;
        }
    }

    // Pixel corners without the int range's limit; where they fit they are
    // exactly what WorldToPixelX and PixelY give.
    const double x1 = WideX(draw, RoundThroughText(P1.x));
    const double y1 = WideY(draw, RoundThroughText(P1.y));
    const double x2 = WideX(draw, RoundThroughText(P2.x));
    const double y2 = WideY(draw, RoundThroughText(P2.y));
    const BoxD cut =
        WideFigures::CutBox(visible ? std::optional<BoxD>(BoxD{visible->left, visible->top, visible->right,
                                                                visible->bottom})
                                    : std::nullopt);
    WideFigures::Pen pen(canvas, cut);

    switch (type) {
    case ObjLine2D:
    case ObjPolygone:
        pen.MoveTo({x1, y1});
        pen.LineTo({x2, y2});
        break;
    case ObjRectangle:
        WideFigures::Rectangle(canvas, cut, x1, y1, x2, y2);
        break;
    case ObjEllipse:
        WideFigures::Ellipse(canvas, cut, x1, y1, x2, y2);
        break;
    case ObjTriangle:
        pen.MoveTo({x1, y1});
        pen.LineTo({x2, y1});
        pen.LineTo({Mid(x1, x2), y2});
        pen.LineTo({x1, y1});
        break;
    case ObjDimensioning:
    case ObjArrow2D: {
        // Only the two end points can be dragged on these, whatever was asked.
        handleMode = HandlesEnds;
        if (type == ObjArrow2D) {
            pen.MoveTo({x1, y1});
            pen.LineTo({x2, y2});
        }

        // Length from the unrounded points, so the label shows what was entered.
        const float ex = static_cast<float>(std::fabs(P2.x - P1.x));
        const float ey = static_cast<float>(std::fabs(P2.y - P1.y));
        const float L = SqrtOrZero(ex * ex + ey * ey);
        if (L < MinimumArrowLength) return;

        const float Lp = L * draw.Scale;
        // Heads and extension lines follow the font, not the zoom, so they
        // keep their size on screen and on paper.
        const float H = static_cast<float>(canvas.TextHeight("WW"));
        const float a = draw.DirectionAngle(cVector2D(P1.x, P1.y), cVector2D(P2.x, P2.y));
        const double ca = CosDeg(a);
        const double sa = SinDeg(a);

        // The figure is laid out along the positive x axis from (x1, y1) in
        // whole pixels, then turned about (x1, y1); screen y points down, so a
        // positive angle turns counter-clockwise on screen.
        auto at = [&](double x, double y) -> PointD {
            const double dx = WideFigures::Trunc(x) - x1;
            const double dy = WideFigures::Trunc(y) - y1;
            return {WideFigures::Trunc(x1 + ca * dx + sa * dy), WideFigures::Trunc(y1 - sa * dx + ca * dy)};
        };
        const double X1 = x1;
        const double Y1 = y1;
        const double len = Lp;
        const double head = H;

        if (type == ObjArrow2D) {
            const PointD q1 = at(X1 + len, Y1);
            const PointD q2 = at(X1 + len - head, Y1 + head * 0.25);
            const PointD q3 = at(X1 + len - head, Y1 - head * 0.25);
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(Colors::Black);
            canvas.SetPenStyle(PenStyle::Clear);
            WideFigures::Polygon(canvas, cut, {q2, q1, q3});
            canvas.SetPenStyle(PenStyle::Solid);
            break;
        }

        const std::string label = NumberText::FormatFloat("0.00", L);
        const int w = canvas.TextWidth(label);
        const int h = canvas.TextHeight(label);
        const PointD p0 = at(X1 + len * 0.5 - w / 2, Y1 - h);
        const PointD p1 = at(X1, Y1);
        const PointD p2 = at(X1 + len, Y1);
        const PointD p3 = at(X1, Y1 + head);
        const PointD p4 = at(X1, Y1 - head);
        const PointD p5 = at(X1 + len, Y1 + head);
        const PointD p6 = at(X1 + len, Y1 - head);
        const PointD p7 = at(X1 + head, Y1 + head * 0.25);
        const PointD p8 = at(X1 + head, Y1 - head * 0.25);
        const PointD p9 = at(X1 + len - head, Y1 + head * 0.25);
        const PointD p10 = at(X1 + len - head, Y1 - head * 0.25);
        const PointD p11 = at(X1 + head, Y1);
        const PointD p12 = at(X1 + len - head, Y1);
        const PointD p13 = at(X1 + len * 0.5 + w / 2, Y1 + h);

        pen.MoveTo(p11);
        pen.LineTo(p12);
        pen.MoveTo(p3);
        pen.LineTo(p4);
        pen.MoveTo(p5);
        pen.LineTo(p6);

        // The label would flicker and smear under the inverting pen of a
        // rubber band or drag; it comes back with the next full redraw.
        if (!draw.ShapeInProgress && !draw.DragInProgress) {
            // Beyond these angles the label goes below the line, turned by a
            // half turn, so that it never reads upside down. A label whose
            // corner lies beyond the cut box by more than its own size
            // cannot reach the view.
            const bool upright = a <= 135 || a >= 315;
            const PointD corner = upright ? p0 : p13;
            const double reach = static_cast<double>(w) + h;
            const BoxD labelBox{cut.left - reach, cut.top - reach, cut.right + reach, cut.bottom + reach};
            if (WideFigures::FitsInt(corner) && labelBox.Contains(corner)) {
                const int cx = static_cast<int>(corner.x), cy = static_cast<int>(corner.y);
                if (upright)
                    canvas.TextOutRotated(cx, cy, label, a);
                else
                    canvas.TextOutRotated(cx, cy, label, a - 180);
            }
        }

        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(Colors::Black);
        canvas.SetPenStyle(PenStyle::Clear);
        WideFigures::Polygon(canvas, cut, {p7, p1, p8});
        WideFigures::Polygon(canvas, cut, {p9, p2, p10});
        canvas.SetPenStyle(PenStyle::Solid);
        break;
    }
    default:
        break;
    }

    if (selected) {
        // A handle whose centre lies outside the cut box cannot reach the
        // view (the box's margin is wider than any handle), and near the
        // ends of the int range its corners would not be representable.
        // A skipped handle still leaves the pen as a drawn one would.
        auto handle = [&](double x, double y, int kind) {
            if (cut.Contains({x, y})) {
                draw.DrawHandle(canvas, static_cast<int>(x), static_cast<int>(y), kind);
            } else {
                canvas.SetPenMode(PenMode::NotXor);
                canvas.SetPenColor(draw.Objects().SelectedCount() >= 2 ? Colors::Grey : Colors::Red);
            }
        };
        switch (handleMode) {
        case HandlesBox: {
            const double m = Mid(x1, x2);
            const double n = Mid(y1, y2);
            handle(x1, y1, HandleSquare);
            handle(x2, y2, HandleSquare);
            handle(x1, y2, HandleSquare);
            handle(x2, y1, HandleSquare);
            handle(m, y1, HandleSquare);
            handle(m, y2, HandleSquare);
            handle(x1, n, HandleSquare);
            handle(x2, n, HandleSquare);
            handle(m, n, HandleStar);
            break;
        }
        case HandlesP1:
            handle(x1, y1, HandleSquare);
            break;
        case HandlesP2:
            handle(x2, y2, HandleSquare);
            break;
        case HandlesEnds:
            handle(x1, y1, HandleSquare);
            handle(x2, y2, HandleSquare);
            break;
        case HandlesNone:
        default:
            break;
        }
    }
    canvas.SetPenWidth(1);
}

}  // namespace

void cDraw::DrawObjects(Canvas& canvas) {
    const std::optional<Visible> visible = VisibleOf(canvas);
    const std::vector<char> selected = SelectedFlags(Objects());
    // Index order: later objects paint over earlier ones.
    for (int i = 0; i < Objects().Count(); ++i)
        DrawObjectIn(*this, canvas, i, selected[static_cast<size_t>(i)] != 0, visible ? &*visible : nullptr);
}

void cDraw::DrawObject(Canvas& canvas, int index) {
    if (index < 0) return;
    const std::optional<Visible> visible = VisibleOf(canvas);
    DrawObjectIn(*this, canvas, index, Objects().IsIndexSelected(index), visible ? &*visible : nullptr);
}

void cDraw::DrawPrimitive(Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                          bool selected, int handleMode, int colour) {
    const std::optional<Visible> visible = VisibleOf(canvas);
    DrawPrimitiveIn(*this, canvas, type, P1, P2, mode, selected, handleMode, colour, visible ? &*visible : nullptr);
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
        const int y = PixelY(*this, static_cast<float>(text->GetY() + dy));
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

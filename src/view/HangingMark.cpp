#include "view/HangingMark.h"

#include "platform/Canvas.h"
#include "view/DrawingLayer.h"
#include "view/ShapeRender.h"
#include "view/WideFigures.h"

namespace {

PointD Pixel(const DrawingLayer& draw, const Vector2D& p) {
    return {ShapeRender::WideX(draw, static_cast<float>(p.x)), ShapeRender::WideY(draw, static_cast<float>(p.y))};
}

}  // namespace

void DrawHangingMark(Canvas& canvas, const DrawingLayer& draw, const HangingMark& mark) {
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kHangingColour);
    // The tip may lie far out of the view at a large zoom.
    WideFigures::Pen pen(canvas, WideFigures::CutBox(std::nullopt));
    pen.MoveTo(Pixel(draw, mark.ropeTop));
    pen.LineTo(Pixel(draw, mark.ropeBottom));
    if (!mark.load) return;
    const PointD a = Pixel(draw, mark.load->first), b = Pixel(draw, mark.load->second);
    // The outline as a closed path: LineTo leaves out only the last pixel,
    // which is the first corner, drawn already.
    pen.MoveTo(a);
    for (const PointD& p : {PointD{b.x, a.y}, b, PointD{a.x, b.y}, a}) pen.LineTo(p);
}

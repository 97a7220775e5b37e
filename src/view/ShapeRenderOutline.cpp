// Painters of the shapes that are only an outline between their two points.
#include "view/ShapeRender.h"

namespace ShapeRender {

bool PaintLine(Figure& f) {
    f.pen.MoveTo({f.x1, f.y1});
    f.pen.LineTo({f.x2, f.y2});
    return true;
}

bool PaintRectangle(Figure& f) {
    WideFigures::Rectangle(f.canvas, f.cut, f.x1, f.y1, f.x2, f.y2);
    return true;
}

bool PaintEllipse(Figure& f) {
    WideFigures::Ellipse(f.canvas, f.cut, f.x1, f.y1, f.x2, f.y2);
    return true;
}

// Base along P1's row, apex above the middle on P2's row.
bool PaintTriangle(Figure& f) {
    f.pen.MoveTo({f.x1, f.y1});
    f.pen.LineTo({f.x2, f.y1});
    f.pen.LineTo({Mid(f.x1, f.x2), f.y2});
    f.pen.LineTo({f.x1, f.y1});
    return true;
}

}  // namespace ShapeRender

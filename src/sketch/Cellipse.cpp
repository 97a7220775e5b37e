// Handles are tested before the outline, so a click near a corner resizes
// rather than moves; the inside of a closed shape is not a hit.
#include "sketch/Cellipse.h"

#include "geometry/Cmath2d.h"

cEllipse::cEllipse() {
    type = ObjEllipse;
    name = "Ellipse";
}

bool cEllipse::HitTest(const cVector2D& p, int& part, double tolerance) const {
    part = 0;
    if (HitTestBoxHandles(p, P1, P2, part, tolerance)) return true;
    if (IsNearEllipseOutline(p, P1, P2, tolerance)) {
        part = 1;
        return true;
    }
    return false;
}

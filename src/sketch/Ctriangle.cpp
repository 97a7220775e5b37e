// Handles are tested before the outline, so a click near a corner resizes
// rather than moves; the inside of a closed shape is not a hit.
#include "sketch/Ctriangle.h"

#include "geometry/Cmath2d.h"

cTriangle::cTriangle() {
    type = ObjTriangle;
    name = "Triangle";
}

bool cTriangle::HitTest(const cVector2D& p, int& part, double tolerance) const {
    part = 0;
    if (HitTestBoxHandles(p, P1, P2, part, tolerance)) return true;
    if (IsNearTriangleOutline(p, P1, P2, tolerance)) {
        part = 1;
        return true;
    }
    return false;
}

// Only the two end points can be dragged; there are no box handles, because
// the shape is a line and not a box.
#include "sketch/Cdimensioning.h"

#include "geometry/Cmath2d.h"

cDimensioning::cDimensioning() {
    type = ObjDimensioning;
    name = "Dimensioning";
}

bool cDimensioning::HitTest(const cVector2D& p, int& part, double tolerance) const {
    part = 0;
    if (!IsNearSegment(p, P1, P2, tolerance)) return false;
    if (P1.IsNear(p, tolerance))
        part = 2;
    else if (P2.IsNear(p, tolerance))
        part = 3;
    else
        part = 1;
    return true;
}

#pragma once
// The ellipse inscribed in the rectangle with opposite corners P1 and P2.
#include "sketch/Cbaseobject.h"

class cEllipse : public cObject2D_TwoPoint {
public:
    cEllipse();
    bool HitTest(const cVector2D& p, int& part, double tolerance) const override;
};

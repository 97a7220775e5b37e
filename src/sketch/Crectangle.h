#pragma once
// An axis-parallel rectangle with opposite corners P1 and P2.
#include "sketch/Cbaseobject.h"

class cRectangle : public cObject2D_TwoPoint {
public:
    cRectangle();
    bool HitTest(const cVector2D& p, int& part, double tolerance) const override;
};

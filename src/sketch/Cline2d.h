#pragma once
// A straight line from P1 to P2.
#include "sketch/Cbaseobject.h"

class cLine2D : public cObject2D_TwoPoint {
public:
    cLine2D();
    bool HitTest(const cVector2D& p, int& part, double tolerance) const override;
};

#pragma once
// A dimension line measuring the distance from P1 to P2; only its ends can be dragged.
#include "sketch/Cbaseobject.h"

class cDimensioning : public cObject2D_TwoPoint {
public:
    cDimensioning();
    bool HitTest(const cVector2D& p, int& part, double tolerance) const override;
};

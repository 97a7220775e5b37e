#pragma once
// A dimension line measuring the distance from P1 to P2; only its ends can be dragged.
#include "sketch/Cbaseobject.h"

class cDimensioning : public cObject2D_Segment {
public:
    cDimensioning();
    ObjectKind Kind() const override;
};

#pragma once
// An arrow from P1 to P2 with its head at P2; only its ends can be dragged.
#include "sketch/Cbaseobject.h"

class cArrow2D : public cObject2D_Segment {
public:
    cArrow2D();
    ObjectKind Kind() const override;
};

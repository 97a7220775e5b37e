// Picked like every line with ends: only the two end points are handles.
#include "sketch/Carrow2d.h"

cArrow2D::cArrow2D() { name = "Arrow2D"; }

ObjectKind cArrow2D::Kind() const { return ObjectKind::Arrow; }

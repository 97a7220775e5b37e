// Picked like every line with ends: only the two end points are handles.
#include "sketch/Cdimensioning.h"

cDimensioning::cDimensioning() { name = "Dimensioning"; }

ObjectKind cDimensioning::Kind() const { return ObjectKind::Dimension; }

#pragma once
// Proximity tests on which picking in the sketch rests. All tests take a
// tolerance in world units.
#include "geometry/Cvector2d.h"

// Distance from p to the segment a-b is at most t.
bool IsNearSegment(const cVector2D& p, const cVector2D& a, const cVector2D& b, double t);
// p lies on one of the nine handles of the box spanned by a and b; part gets
// the handle's code (0 when none).
bool HitTestBoxHandles(const cVector2D& p, const cVector2D& a, const cVector2D& b, int& part, double t);
// p is near one of the four sides of the axis-parallel rectangle a, b.
bool IsNearRectangleOutline(const cVector2D& p, const cVector2D& a, const cVector2D& b, double t);
// p is near one of the sides of the isosceles triangle with base a..(b.x, a.y)
// and apex at (centre x, b.y).
bool IsNearTriangleOutline(const cVector2D& p, const cVector2D& a, const cVector2D& b, double t);
// p lies in the band of width t just inside the ellipse inscribed in a, b.
bool IsNearEllipseOutline(const cVector2D& p, const cVector2D& a, const cVector2D& b, double t);
// p lies inside the ellipse inscribed in the rectangle a, b.
bool IsInsideEllipse(const cVector2D& p, const cVector2D& a, const cVector2D& b);

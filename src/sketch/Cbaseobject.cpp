// The common data of the drawing objects and the two-point shape behaviour
// shared by lines, rectangles, ellipses, triangles, arrows and dimensions.
#include "sketch/Cbaseobject.h"

cBaseObject::cBaseObject() = default;
cBaseObject::~cBaseObject() = default;

std::string cBaseObject::GetName() const { return name; }
int cBaseObject::GetType() const { return type; }
void cBaseObject::SetColor(const int& value) { colour.Set(value); }
int cBaseObject::GetColor() const { return colour.Get(); }
void cBaseObject::SetSelected(const bool& value) { selected = value; }
bool cBaseObject::IsSelected() const { return selected; }

// The whole bounding box must lie strictly inside, so an object touching the
// rubber band's border is not caught.
bool cObject2D_TwoPoint::IsInside(double x0, double y0, double x1, double y1) const {
    return x0 < GetMinX() && GetMaxX() < x1 && y0 < GetMinY() && GetMaxY() < y1;
}

void cObject2D_TwoPoint::SetP1(const cVector2D& point) { P1 = point; }
void cObject2D_TwoPoint::SetP1(const double& x, const double& y) { P1.Set(x, y); }
void cObject2D_TwoPoint::SetP2(const cVector2D& point) { P2 = point; }
void cObject2D_TwoPoint::SetP2(const double& x, const double& y) { P2.Set(x, y); }
cVector2D cObject2D_TwoPoint::GetP1() const { return P1; }
double cObject2D_TwoPoint::GetP1X() const { return P1.x; }
double cObject2D_TwoPoint::GetP1Y() const { return P1.y; }
cVector2D cObject2D_TwoPoint::GetP2() const { return P2; }
double cObject2D_TwoPoint::GetP2X() const { return P2.x; }
double cObject2D_TwoPoint::GetP2Y() const { return P2.y; }

void cObject2D_TwoPoint::Move(const cVector2D& d) {
    P1 += d;
    P2 += d;
}
void cObject2D_TwoPoint::MoveX(double dx) {
    P1.x += dx;
    P2.x += dx;
}
void cObject2D_TwoPoint::MoveY(double dy) {
    P1.y += dy;
    P2.y += dy;
}
void cObject2D_TwoPoint::MoveP1(const cVector2D& d) { P1 += d; }
void cObject2D_TwoPoint::MoveP1X(double dx) { P1.x += dx; }
void cObject2D_TwoPoint::MoveP1Y(double dy) { P1.y += dy; }
void cObject2D_TwoPoint::MoveP2(const cVector2D& d) { P2 += d; }
void cObject2D_TwoPoint::MoveP2X(double dx) { P2.x += dx; }
void cObject2D_TwoPoint::MoveP2Y(double dy) { P2.y += dy; }

double cObject2D_TwoPoint::GetMinX() const { return P2.x < P1.x ? P2.x : P1.x; }
double cObject2D_TwoPoint::GetMaxX() const { return P1.x < P2.x ? P2.x : P1.x; }
double cObject2D_TwoPoint::GetMinY() const { return P2.y < P1.y ? P2.y : P1.y; }
double cObject2D_TwoPoint::GetMaxY() const { return P1.y < P2.y ? P2.y : P1.y; }
double cObject2D_TwoPoint::GetCenterX() const { return (P1.x + P2.x) * 0.5; }
double cObject2D_TwoPoint::GetCenterY() const { return (P1.y + P2.y) * 0.5; }

#pragma once
// Root of the drawing objects of the sketch. Objects are passive data in world
// coordinates; the renderer tells them apart by their type code.
#include <string>

#include "geometry/Cvector2d.h"
#include "sketch/Ccolor.h"

// Type codes every other part of the sketch editor switches on.
enum : int {
    ObjLine2D = 1,
    ObjPolygone = 2,
    ObjRectangle = 3,
    ObjEllipse = 4,
    ObjTriangle = 6,
    ObjText = 7,
    ObjDimensioning = 8,
    ObjArrow2D = 9,
};

class cBaseObject {
public:
    cBaseObject();

    virtual std::string GetName() const;
    virtual int GetType() const;
    virtual void SetColor(const int& value);
    virtual int GetColor() const;
    virtual void SetSelected(const bool& value);
    virtual bool IsSelected() const;
    // Objects are destroyed through this base, so the whole object must go.
    virtual ~cBaseObject();

protected:
    bool selected = false;
    cColor colour;
    std::string name;
    int type = 0;
};

// A shape that can be picked and caught by a selection rectangle.
class cObject2D : public cBaseObject {
public:
    virtual bool HitTest(const cVector2D& p, int& part, double tolerance) const = 0;
    virtual bool IsInside(double x0, double y0, double x1, double y1) const = 0;
};

// A shape given by the point where the user started it (P1) and the point
// where it ended (P2). The points are kept as entered, never normalised.
class cObject2D_TwoPoint : public cObject2D {
public:
    bool IsInside(double x0, double y0, double x1, double y1) const override;

    virtual void SetP1(const cVector2D& point);
    virtual void SetP1(const double& x, const double& y);
    virtual void SetP2(const cVector2D& point);
    virtual void SetP2(const double& x, const double& y);
    virtual cVector2D GetP1() const;
    virtual double GetP1X() const;
    virtual double GetP1Y() const;
    virtual cVector2D GetP2() const;
    virtual double GetP2X() const;
    virtual double GetP2Y() const;
    virtual void Move(const cVector2D& d);
    virtual void MoveX(double dx);
    virtual void MoveY(double dy);
    virtual void MoveP1(const cVector2D& d);
    virtual void MoveP1X(double dx);
    virtual void MoveP1Y(double dy);
    virtual void MoveP2(const cVector2D& d);
    virtual void MoveP2X(double dx);
    virtual void MoveP2Y(double dy);
    virtual double GetMinX() const;
    virtual double GetMaxX() const;
    virtual double GetMinY() const;
    virtual double GetMaxY() const;
    virtual double GetCenterX() const;
    virtual double GetCenterY() const;

protected:
    cVector2D P1;
    cVector2D P2;
};

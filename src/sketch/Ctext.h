#pragma once
// A text placed with its top-left corner at a world point. Its size depends on
// the font of the canvas it is drawn on, so picking needs that canvas.
#include <string>

#include "sketch/Cbaseobject.h"

class Canvas;

class cText : public cBaseObject {
public:
    cText();

    void SetText(const std::string& value);  // UTF-8
    std::string GetText() const;
    void SetPosition(const cVector2D& point);
    void SetPosition(double x, double y);
    double GetX() const;
    double GetY() const;
    void Move(const cVector2D& d);
    // scale is pixels per world unit; yDown tells whether world y grows
    // downwards (it does not in the front view).
    bool HitTest(Canvas& canvas, const cVector2D& p, int& part, double scale, bool yDown) const;
    // Only the position is tested, strictly inside.
    bool IsInside(double x0, double y0, double x1, double y1) const;

protected:
    cVector2D position;
    std::string text;
};

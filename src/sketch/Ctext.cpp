// A positioned text. Its extent is measured on the canvas in the font it is
// drawn in and turned into world units with the scale.
#include "sketch/Ctext.h"

#include "platform/Canvas.h"

cText::cText() {
    type = ObjText;
    name = "Text";
}

void cText::SetText(const std::string& value) { text = value; }
std::string cText::GetText() const { return text; }
void cText::SetPosition(const cVector2D& point) { position = point; }
void cText::SetPosition(double x, double y) { position.Set(x, y); }
double cText::GetX() const { return position.x; }
double cText::GetY() const { return position.y; }
void cText::Move(const cVector2D& d) { position += d; }

bool cText::HitTest(Canvas& canvas, const cVector2D& p, int& part, double scale, bool yDown) const {
    part = 0;
    const double w = canvas.TextWidth(text);
    const double h = canvas.TextHeight(text);
    const bool inX = position.x < p.x && p.x < position.x + w / scale;
    // The text hangs below its position when world y grows upwards.
    const bool inY = yDown ? (position.y < p.y && p.y < position.y + h / scale)
                           : (position.y - h / scale < p.y && p.y < position.y);
    if (inX && inY) {
        part = 1;
        return true;
    }
    return false;
}

bool cText::IsInside(double x0, double y0, double x1, double y1) const {
    return x0 < position.x && position.x < x1 && y0 < position.y && position.y < y1;
}

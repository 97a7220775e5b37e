#pragma once
// What the planner core needs from the main window: the edit fields, the view
// span, the unit, the language texts and the watermark picture. The window
// implements it; tests implement it with plain members.
#include <string>

#include "crane/BoomForm.h"
#include "platform/RasterImage.h"

class cPlanerForm : public cBoomForm {
public:
    // The view span in metres (half the visible width of the drawing area).
    virtual int ViewSpan() const = 0;
    virtual std::string Lookup(const std::string& key) const = 0;
    // The watermark behind the grid; nullptr for none.
    virtual const RasterImage* Watermark() const = 0;
};

#pragma once
// What a plan's sheet holds: the title-block fields as the user typed them
// (an empty field is printed as an empty line to fill in by hand), the scale
// the drawing is printed at and whether the watermark is printed behind it.
#include <string>

#include "plan/SheetScale.h"

struct SheetFields {
    std::string title, reference, revision, site, client, date, preparedBy, checkedBy, approvedBy, notes;
    SheetScale scale;
    // The screen's view always shows the watermark; paper only when asked.
    bool watermark = true;

    bool operator==(const SheetFields&) const = default;
};

#pragma once
// The title-block fields of a plan sheet, as the user typed them. An empty
// field is printed as an empty line to fill in by hand.
#include <string>

struct SheetFields {
    std::string title, reference, revision, site, client, date, preparedBy, checkedBy, approvedBy, notes;

    bool operator==(const SheetFields&) const = default;
};

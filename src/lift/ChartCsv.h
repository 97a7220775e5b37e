#pragma once
// A load chart as a CSV file, the form suppliers' spreadsheets hand charts
// over in. The first row holds a unit cell ("t/m" or "lb/ft") and the boom
// lengths, each following row a radius and its capacities; an empty cell is
// "not rated". A line holding a semicolon is split at semicolons and takes
// ',' or '.' as its decimal mark; any other line is split at commas and
// takes '.' only. docs/chart-csv.md describes the format for users.
//
// Reading is reading untrusted input: the first offending cell is named by
// its row and column as a spreadsheet shows them, and nothing is returned
// but the error, so a caller keeps the chart it had.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lift/LiftUnits.h"
#include "lift/LoadChart.h"

namespace lift {

// The largest figure a chart may hold after conversion (kg or m), the bound
// the plan file sets for its numbers; beyond it a cell is a typing slip. A
// figure that converts to within eight units in the last place above it is
// read as the bound itself: the conversion's rounding, not a slip.
inline constexpr double kChartCsvMaxValue = 1e12;

enum class ChartCsvErrorKind {
    Unit,                  // the first cell is neither "t/m" nor "lb/ft"
    Quote,                 // a quoted cell not closed, or text after its closing quote
    Number,                // a cell that is no number
    Negative,              // a negative number
    OutOfRange,            // a number beyond kChartCsvMaxValue (or beyond a double)
    EmptyBoomLength,       // an empty cell among the boom lengths
    EmptyRadius,           // a row without its radius (an empty line among the rows too)
    BoomLengthsNotRising,  // a boom length not above the one before
    RadiiNotRising,        // a radius not above the one before
    ExtraCell,             // a filled cell right of the last boom length
    TooManyBoomLengths,    // more than kChartMaxSize boom lengths
    TooManyRadii,          // more than kChartMaxSize radius rows
    NoBoomLength,          // the first row has no boom length
    NoRadius,              // no radius row follows the first row
    Chart,                 // the chart read is refused by CheckChart (a last guard)
};

struct ChartCsvError {
    ChartCsvErrorKind kind;
    std::size_t row, column;  // 1-based, as a spreadsheet numbers them

    bool operator==(const ChartCsvError&) const = default;
};

// Exactly one of the two is set.
struct ChartCsvRead {
    std::optional<LoadChart> chart;
    std::optional<ChartCsvError> error;
};

// The chart in m and kg; its name and crane type are left empty, a CSV file
// holds neither.
ChartCsvRead ReadChartCsv(std::string_view text);

// A valid chart as CSV in the unit system's units ("t/m" or "lb/ft"):
// comma-separated, '.' as the decimal mark, lines ending in CRLF, each
// number the shortest text that reads back as the shown value, so reading
// the text again gives the stored values to within one unit in the last
// place. Every chart within kChartCsvMaxValue reads back, in either unit:
// a figure whose conversion would cross the bound, or meet the boom length
// or radius before it, is written a few units in the last place lower.
std::string WriteChartCsv(const LoadChart& chart, UnitSystem system);

// The language key of an error's message ("chart.csv.error.number", ...);
// each message takes the row as %1 and the column as %2.
const char* ChartCsvErrorKey(ChartCsvErrorKind kind);

}  // namespace lift

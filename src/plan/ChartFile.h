#pragma once
// A load chart as a file of its own, as the chart library keeps each of the
// user's charts: the JSON object a plan keeps as lift.chart, with its name
// required ({"name", "craneType", "boomLengths", "radii", "capacity"}; see
// docs/plan-format.md). It is read by the plan file's rules, so a chart the
// library hands to a plan is one the plan file takes: every value checked
// for its type and range, no member named twice, the first bad one named by
// its path ("radii[2]: not larger than the one before").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lift/LoadChart.h"

// A chart of 200 x 200 cells written with every digit takes about 1 MB.
inline constexpr std::size_t MaxChartFileBytes = std::size_t(16) << 20;

struct ChartFileRead {
    std::optional<lift::LoadChart> chart;  // the chart, when the bytes read
    std::string error;                     // otherwise why not

    explicit operator bool() const { return chart.has_value(); }
};

ChartFileRead ReadChartFile(std::string_view bytes);

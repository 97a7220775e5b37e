#pragma once
// A load chart as a JSON object, the shape the plan file keeps it in:
// {"name", "craneType", "boomLengths": [m], "radii": [m],
//  "capacity": [[kg or null per boom length] per radius]}. The chart
// library writes its files so; they are read back by the plan file's own
// rules (plan/ChartFile.h), so a chart means the same in both.
#include <QJsonObject>

#include "lift/LoadChart.h"

QJsonObject ChartToJson(const lift::LoadChart& chart);

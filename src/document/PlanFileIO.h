#pragma once
// Plan files on disk: reading with a message that names the file, and
// writing through a temporary file and an atomic rename, so a crash or a
// full disk never leaves half a plan behind and the old file stays whole.
#include <QString>

#include "plan/PlanFile.h"

// The error, when there is one, reads "<file>: <why>". At most
// PlanFileLimits::MaxFileBytes are read, whatever the file is ("not a
// regular file" for a device, "larger than ..." beyond the cap), and a
// failure to get memory is one such error too, never an exception.
PlanReadResult ReadPlanFile(const QString& path);
// false with the reason in error when the plan could not be written; the
// file at path is then as it was.
bool WritePlanFile(const QString& path, const PlanState& plan, QString* error);

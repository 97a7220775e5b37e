#pragma once
// --report: a plan's figures as one JSON object on standard output, read off
// a hidden main window that shows the plan, so they are the very texts the
// window would show.
#include <QString>

#include "plan/PlanFile.h"

// Needs a QApplication. read is the plan file at path as ReadPlanFile gave
// it. 0 after printing the report; 1 after printing the reason the plan
// could not be read (one line on standard error).
int PrintPlanReport(const QString& path, const PlanReadResult& read);

struct PageSetup;
// --export: the sheet of the plan read from a file into output (its type by
// the extension); nothing is left at output on failure. 0 on success, else 1
// after one line on standard error.
int ExportPlanSheet(const QString& output, const PlanReadResult& read, const PageSetup& setup);

#pragma once
// The folder a plan's file dialogs open in: a saved plan's own folder, an
// untitled plan's the user's documents folder (the home folder where there
// is none), never the folder the program happened to start in.
#include <QString>

QString PlanDialogFolder(const QString& planPath);

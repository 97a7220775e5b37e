// Languages, units of measure and the two stored settings.
#include "app/Unit_planer.h"

std::string TFormPlaner::UnitLabel() const { return Language->Lookup(Unit == 1 ? "_ft" : "_m"); }
void TFormPlaner::ApplyLanguage() {}
void TFormPlaner::LoadSettings() { Language->Load(1001); }
void TFormPlaner::SaveSettings() {}
void TFormPlaner::TntFormClose() { SaveSettings(); }
void TFormPlaner::tbGermanClick(QObject*) {}
void TFormPlaner::rbMetricClick(QObject*) {}

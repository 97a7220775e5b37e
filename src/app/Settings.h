#pragma once
// Where the two stored choices (language and unit of measure) live, and the
// language a first start picks.
#include <QLocale>

namespace StoredSettings {
inline constexpr const char* Organisation = "Liftora";
inline constexpr const char* Application = "Viva-Vizizav";
inline constexpr const char* LanguageKey = "Language";
inline constexpr const char* UnitKey = "Unit";

// German (1000) for a German-speaking user, English (1001) for everyone else.
int DefaultLanguageId(QLocale::Language userLanguage);
}  // namespace StoredSettings

#include "app/Settings.h"

#include "app/Clanguage.h"

int StoredSettings::DefaultLanguageId(QLocale::Language userLanguage) {
    return userLanguage == QLocale::German ? cLanguage::German : cLanguage::English;
}

#pragma once
// Points the user's settings at a new, empty folder for as long as it
// lives, so a window starts from no stored values and leaves nothing in the
// user's own.
#include <QSettings>
#include <QTemporaryDir>

class ScratchSettings {
public:
    ScratchSettings() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

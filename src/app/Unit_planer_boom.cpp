// The boom configuration: spin steps and limits, the key filter of the
// numeric edits, the angle clamp, crane type, chassis and outrigger toggles.
#include <QApplication>
#include <cmath>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolButton>

#include "app/Icons.h"
#include "app/NumberKeys.h"
#include "app/Unit_planer.h"
#include "geometry/Units.h"
#include "plan/PlanFile.h"
#include "platform/Util.h"
#include "platform/NumberText.h"
#include <QComboBox>
#include <QLabel>

void TFormPlaner::stepEdit(QLineEdit* edit, double delta, bool hasMin, double minValue, bool hasMax,
                           double maxValue) {
    double v = NumberText::StrToFloatDef(edit->text().toStdString(), 0) + delta;
    // The clamp puts the limit itself, not the stepped value (6.5 - 1 gives 6).
    if (hasMin && v < minValue) v = minValue;
    if (hasMax && v > maxValue) v = maxValue;
    if (!FitsPlan(edit, v)) return;
    edit->setText(QString::fromStdString(NumberText::FormatFloat("0.00", v)));
    RefreshView();
}

void TFormPlaner::sbMainBoomLengthTopClick() { stepEdit(edtMainBoomLength, +1, false, 0, false, 0); }
void TFormPlaner::sbMainBoomLengthBottomClick() { stepEdit(edtMainBoomLength, -1, true, 6, false, 0); }
void TFormPlaner::sbMainBoomAngleTopClick() { stepEdit(edtMainBoomAngle, +1, false, 0, true, 90); }
void TFormPlaner::sbMainBoomAngleBottomClick() { stepEdit(edtMainBoomAngle, -1, true, 0, false, 0); }
void TFormPlaner::sbExtensionLengthTopClick() { stepEdit(edtExtensionLength, +1, false, 0, false, 0); }
void TFormPlaner::sbExtensionLengthBottomClick() { stepEdit(edtExtensionLength, -1, true, 0, false, 0); }
// The extension angle is measured downwards from the main boom, so the upper
// half lowers it and raises the tip.
void TFormPlaner::sbExtensionAngleTopClick() { stepEdit(edtExtensionAngle, -1, true, 0, false, 0); }
void TFormPlaner::sbExtensionAngleBottomClick() { stepEdit(edtExtensionAngle, +1, false, 0, true, 90); }

// A plan file takes lengths and the pivot up to a bound no real crane comes
// near; a value beyond it would be saved into a plan that does not open.
bool TFormPlaner::FitsPlan(QLineEdit* edit, double value) const {
    double limit = PlanFileLimits::MaxLength;
    if (edit == edtRotateAxle || edit == edtRotationHeight)
        limit = PlanFileLimits::MaxCoordinate;
    else if (edit != edtMainBoomLength && edit != edtExtensionLength && edit != edtOutrigger)
        return true;  // the angles have a clamp of their own
    // In metres, as the plan reads the edit.
    return std::fabs(value * (Unit == 1 ? Units::MetresPerFoot : 1.0)) <= limit;
}

bool TFormPlaner::NumberKeyPress(QLineEdit* edit, QKeyEvent* e) {
    return FilterNumberKeyPress(edit, e, [&](std::string& key) {
        if (edit == edtRotateAxle || edit == edtRotationHeight)
            edtRotateAxleKeyPress(edit, key);
        else
            edtMainBoomLengthKeyPress(edit, key);
        if (key.empty() || key == "\b") return;
        QString after = edit->text();
        if (edit->hasSelectedText())
            after.replace(edit->selectionStart(), edit->selectedText().size(), QString::fromStdString(key));
        else
            after.insert(edit->cursorPosition(), QString::fromStdString(key));
        if (!FitsPlan(edit, NumberText::StrToFloatDef(after.toStdString(), 0))) key.clear();
    });
}

void TFormPlaner::edtMainBoomLengthKeyPress(QLineEdit* sender, std::string& key) { FilterEditKey(sender, key, false); }

void TFormPlaner::edtRotateAxleKeyPress(QLineEdit* sender, std::string& key) { FilterEditKey(sender, key, true); }

void TFormPlaner::edtMainBoomLengthKeyUp(QLineEdit* sender) {
    if (sender == edtMainBoomAngle || sender == edtExtensionAngle) {
        if (NumberText::StrToFloatDef(sender->text().toStdString(), 0) > 90) {
            sender->setText(QString::fromStdString(NumberText::FormatFloat("0.0", 90)));
            QApplication::beep();
        }
    }
    TypingChange = true;
    RefreshView();
}

void TFormPlaner::edtRotateAxleKeyUp() {
    TypingChange = true;
    RefreshView();
}

void TFormPlaner::cboCraneTypeChange() {
    PlanerCore->SelectCraneType(cboCraneType->currentIndex());
    RefreshView();
}

void TFormPlaner::sbChassisOrientationClick() {
    cKran& crane = *PlanerCore->Cranes->crane;
    if (ChassisOrientationTag != 0) {
        ChassisOrientationTag = 0;
        sbChassisOrientation->setIcon(AppIcon("chassis0"));
        crane.chassisAngle = 0;
        crane.superstructureAngle = 0;
    } else {
        ChassisOrientationTag = 90;
        sbChassisOrientation->setIcon(AppIcon("chassis90"));
        crane.chassisAngle = 90;
        crane.superstructureAngle = 270;
    }
    RefreshView();
}

void TFormPlaner::tbWithOutriggerClick() {
    if (WithOutriggerTag == 1) {
        WithOutriggerTag = 0;
        tbWithOutrigger->setIcon(AppIcon("yes"));
        edtOutrigger->setVisible(true);
        lblM3->setVisible(true);
        imgOutrigger->setVisible(true);
        edtOutrigger->setText(QString::fromStdString(SavedOutriggerText));
    } else {
        WithOutriggerTag = 1;
        tbWithOutrigger->setIcon(AppIcon("no"));
        SavedOutriggerText = edtOutrigger->text().toStdString();
        edtOutrigger->setVisible(false);
        lblM3->setVisible(false);
        imgOutrigger->setVisible(false);
        edtOutrigger->setText("-1");
    }
    RefreshView();
}

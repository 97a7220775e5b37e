// The boom configuration: spin steps and limits, the key filter of the
// numeric edits, the angle clamp, crane type, chassis and outrigger toggles.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolButton>

#include "app/Icons.h"
#include "app/Unit_planer.h"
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

bool TFormPlaner::NumberKeyPress(QLineEdit* edit, QKeyEvent* e) {
    // Tab and Shift+Tab move the focus on, as in any form; Qt does that
    // once the key gets past this filter.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    // Clipboard shortcuts would bypass the per-character filter.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy) ||
        e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::SelectAll))
        return true;
    const QString text = e->text();
    if (text.isEmpty() || e->key() == Qt::Key_Delete) return false;  // navigation and editing keys
    if (text.size() != 1) return true;  // one character at a time
    std::string key = e->key() == Qt::Key_Backspace ? std::string("\b") : text.toStdString();
    const std::string typed = key;
    if (edit == edtRotateAxle || edit == edtRotationHeight)
        edtRotateAxleKeyPress(edit, key);
    else
        edtMainBoomLengthKeyPress(edit, key);
    if (key.empty()) return true;
    if (key == "\b") return false;
    if (key != typed) {
        // The separator typed as the other one: insert the locale's instead.
        edit->insert(QString::fromStdString(key));
        return true;
    }
    return false;
}

namespace {
void FilterEditKey(QLineEdit* edit, std::string& key, bool allowMinus) {
    const std::string text = edit->text().toStdString();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
    FilterNumberKey(key, text, start, length, allowMinus);
    // The minus stays in front: nothing is typed before it unless it is
    // being typed over.
    if (!key.empty() && key != "\b" && key != "-" && start == 0 && length == 0 && !text.empty() && text[0] == '-')
        key.clear();
}
}  // namespace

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

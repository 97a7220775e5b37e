#include "window/NumberFieldEditing.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The window's undo and redo keys, whatever the desktop's key scheme says.
bool IsUndoKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::Undo) || e->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

bool IsRedoKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::Redo) ||
           e->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           e->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

// Keys that only take text out, as Backspace and Delete do.
bool IsDeletingKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteStartOfWord) ||
           e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteCompleteLine);
}

// Each character as if typed where the caret (or the selection) is.
void PasteFiltered(QLineEdit* edit, const QString& text, const std::function<void(std::string& key)>& filter) {
    for (const QChar c : text) {
        if (c.isNull()) continue;
        std::string key = QString(c).toStdString();
        if (key == "\b") continue;  // a backspace in the clipboard deletes nothing
        filter(key);
        if (key.empty() || key == "\b") continue;
        edit->insert(QString::fromStdString(key));
    }
}

}  // namespace

bool IsEditingKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) ||
           e->matches(QKeySequence::Paste) || IsUndoKey(e) || IsRedoKey(e) || IsDeletingKey(e);
}

bool RunEditingKey(QLineEdit* edit, const QKeyEvent* e, const std::function<void(std::string& key)>& filter) {
    if (IsUndoKey(e)) {
        if (edit->isUndoAvailable() && !edit->isReadOnly()) edit->undo();
        return true;
    }
    if (IsRedoKey(e)) {
        if (edit->isRedoAvailable() && !edit->isReadOnly()) edit->redo();
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (!edit->isReadOnly()) PasteFiltered(edit, QApplication::clipboard()->text(), filter);
        return true;
    }
    return false;  // select all, copy, cut and the deleting keys: the field's own
}

bool LeavesKeyToPlan(const QLineEdit* edit, const QKeyEvent* e) {
    if (IsUndoKey(e)) return !edit->isUndoAvailable();
    if (IsRedoKey(e)) return !edit->isRedoAvailable();
    return false;
}

void ForgetOwnTyping(QLineEdit* edit) {
    if (!edit->isUndoAvailable() && !edit->isRedoAvailable()) return;
    // Setting the text clears the history; the text is the same, so nothing
    // needs to hear of it.
    const QSignalBlocker quiet(edit);
    edit->setText(edit->text());
}

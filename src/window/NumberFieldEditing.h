#pragma once
// The standard editing keys of a number field. Select all, copy and cut
// work as in any field; a paste is typed character by character through the
// field's key filter, so it can bring in nothing a key could not. Undo and
// redo belong to the field while it has typing of its own to take back, and
// to the plan's history once it has none.
#include <functional>
#include <string>

class QKeyEvent;
class QLineEdit;

// Whether the key is one of the editing keys handled here.
bool IsEditingKey(const QKeyEvent* e);

// Runs an editing key on the field; true when the key is eaten. filter is
// the field's own key filter (it may change a key, or clear it to refuse it).
bool RunEditingKey(QLineEdit* edit, const QKeyEvent* e, const std::function<void(std::string& key)>& filter);

// For the shortcut check Qt makes before a key press: true when an undo or
// redo key finds nothing left to take back in the field, so the window's own
// undo or redo key takes it. The event is then to be eaten without being
// accepted.
bool LeavesKeyToPlan(const QLineEdit* edit, const QKeyEvent* e);

// Drops the field's own typing history, keeping its text: once the plan's
// history has moved, the field's undo would take back typing the plan has
// already stepped over.
void ForgetOwnTyping(QLineEdit* edit);

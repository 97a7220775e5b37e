#pragma once
// The key filter of the numeric edits, shared by the crane's edits and the
// lift check's: one character at a time through FilterNumberKey, a paste
// through the same filter, Tab moving on as in any form.
#include <functional>
#include <string>

class QEvent;
class QKeyEvent;
class QLineEdit;

// Runs a key press through filter (which may change the key, or clear it to
// refuse it); true when the key is eaten.
bool FilterNumberKeyPress(QLineEdit* edit, QKeyEvent* e, const std::function<void(std::string& key)>& filter);

// The filter of one edit: digits, one separator and, where allowMinus, a
// leading minus.
void FilterEditKey(QLineEdit* edit, std::string& key, bool allowMinus);

// Text that would reach an edit around the key filter: an input method's
// commit, and the middle button's paste of the X11 selection.
bool BypassesKeyFilter(QEvent* e);

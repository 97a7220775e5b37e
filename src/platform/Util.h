#pragma once
// Degree trigonometry and number-text helpers shared by the crane model, the
// drawing layer and the edit fields.
#include <string>

// The degree factor is the single-precision 0.017453292: a turn by 360
// degrees is therefore not the identity (sin 360 is about -4.87e-8), which the
// crane drawing relies on to match its reference pictures pixel for pixel.
float SinDeg(float degrees);
float CosDeg(float degrees);
float AtanDeg(float value);     // result in degrees
float SqrtOrZero(float value);  // 0 for arguments <= 0

// Truncation toward zero that stays defined outside the int range: values
// beyond it are clamped and NaN gives 0 (a huge boom or a tiny scale must
// not turn into undefined behaviour).
int TruncToInt(double value);

// -value, computed by flipping the sign of its 15-digit decimal text.
double NegateViaText(double value);

// Empty text gives ""; otherwise blanks are trimmed, "." becomes the locale's
// separator, and the number is reformatted with pattern ("" when no number).
std::string NormalizeNumberText(const std::string& text, const std::string& pattern);

// Vets one typed character of a numeric edit field. key is the character in
// UTF-8 ("\b" for backspace); it becomes what is to be inserted: itself, the
// locale's separator for '.', ',' or the separator itself, or "" when
// rejected. text is the field's current text (UTF-8), selStart/selLength its
// selection counted in characters, as the edit counts them.
void FilterNumberKey(std::string& key, const std::string& text, int selStart, int selLength, bool allowMinus);
// The same for a one-byte key; a separator that does not fit one byte
// rejects the key ('\0'), so only callers with '.' or ',' locales use it.
void FilterNumberKey(char& key, const std::string& text, int selStart, int selLength, bool allowMinus);

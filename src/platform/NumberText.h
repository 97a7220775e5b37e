#pragma once
// Number <-> text conversions with the user's decimal separator, with the
// behaviour the planner's users see in every edit field and label:
// - FormatNumber understands the fixed patterns the program uses
//   ("0.00", "0.0", "0.0#", "0.00#", "0.000", "-0") and rounds half away
//   from zero on the decimal value (39.372 -> "39.37", 19.686 -> "19.7").
// - ParseNumber fails on empty or malformed text; ParseNumberOr gives a default.
// The separator is read once from the system at start and can be changed in
// tests. It is a UTF-8 string, not a byte: some locales separate with a
// character beyond ASCII (Persian uses U+066B, two bytes).
#include <string>
#include <string_view>

namespace NumberText {

const std::string& DecimalSeparator();
// Text that could be mistaken for part of a number (empty, digits, signs,
// blanks, an exponent letter) is refused and '.' is used instead.
void SetDecimalSeparator(std::string_view separator);
void SetDecimalSeparator(char separator);

std::string FormatNumber(const std::string& pattern, double value);

// Strict conversion: surrounding blanks are allowed, otherwise the whole text
// must be a decimal number written with the current separator (optional sign,
// optional exponent). Returns false and leaves value alone on failure.
bool ParseNumber(const std::string& text, double& value);
double ParseNumberOr(const std::string& text, double fallback);

bool ParseInt(const std::string& text, int& value);
int ParseIntOr(const std::string& text, int fallback);

// General format with up to 15 significant digits ("12.5", "-0.1", "1E-20").
std::string FormatShortest(double value);

// The shortest fixed text with at least minDecimals decimals that reads back
// as the value to fifteen significant digits, the most any text of the
// program holds (12 -> "12.00", 11.9994 -> "11.9994" with 2); the general
// format where no fixed text does (1E-20). A value re-shown with it keeps the
// number every figure is computed from.
std::string FormatReadingBack(double value, int minDecimals);

}  // namespace NumberText

#include "plan/SheetScale.h"

#include <charconv>

namespace {

// Digits only, no sign: from_chars would take "-5", and "2.5" would read as 2.
std::optional<int> WholeNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 7) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (n < MinSheetScale || n > MaxSheetScale) return std::nullopt;
    return n;
}

}  // namespace

std::optional<SheetScale> ParseSheetScale(std::string_view text) {
    if (text == "view") return SheetScale::View();
    if (text == "fit") return SheetScale::Fit();
    if (text.substr(0, 2) == "1:") text.remove_prefix(2);
    if (const std::optional<int> n = WholeNumber(text)) return SheetScale::Fixed(*n);
    return std::nullopt;
}

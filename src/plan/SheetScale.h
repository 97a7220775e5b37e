#pragma once
// The scale the sheet draws the site at: the view's own (whatever it comes
// to on the paper), the smallest round scale at which the crane and the
// sketch fit the drawing area, or a scale the user fixed. The plan keeps the
// choice; the command line can name one for a single export.
#include <optional>
#include <string>
#include <string_view>

struct SheetScale {
    enum class Kind { View, Fit, Fixed };
    Kind kind = Kind::View;
    int denominator = 0;  // 1:denominator; only for Fixed

    static SheetScale View() { return {}; }
    static SheetScale Fit() { return {Kind::Fit, 0}; }
    static SheetScale Fixed(int denominator) { return {Kind::Fixed, denominator}; }

    bool operator==(const SheetScale&) const = default;
};

// The range of a fixed scale: 1:1 up to 1:1,000,000.
inline constexpr int MinSheetScale = 1;
inline constexpr int MaxSheetScale = 1'000'000;

// "view", "fit", a whole number N ("200") or "1:N", N from 1 to 1,000,000;
// nothing for any other text (a sign, a fraction, blanks inside, 1:0).
std::optional<SheetScale> ParseSheetScale(std::string_view text);

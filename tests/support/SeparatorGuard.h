#pragma once
// Sets the decimal separator for one test and puts the previous one back.
#include <string>
#include <string_view>

#include "platform/NumberText.h"

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : saved_(NumberText::DecimalSeparator()) {
        NumberText::SetDecimalSeparator(separator);
    }
    explicit SeparatorGuard(std::string_view separator) : saved_(NumberText::DecimalSeparator()) {
        NumberText::SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { NumberText::SetDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    std::string saved_;
};

#pragma once
// Sets the decimal separator for one test and puts the previous one back.
#include "platform/NumberText.h"

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : saved_(NumberText::DecimalSeparator()) {
        NumberText::SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { NumberText::SetDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved_;
};

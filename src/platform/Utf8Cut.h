#pragma once
// Cutting UTF-8 text to a number of bytes without splitting a character:
// the plan file holds each text up to a byte limit, and a text cut in the
// middle of a character would be refused as invalid UTF-8 when the plan
// opens again.
#include <string>

inline std::string CutUtf8(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

#include "plan/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace JsonText {

void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void AppendInteger(std::string& out, long long v) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void AppendString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

namespace {

// from_chars leaves its target alone when the number is beyond a double;
// strtod says whether that is an overflow (infinity) or an underflow (zero),
// in the C locale whatever the program's own is.
double BeyondDouble(const char* text, rapidjson::SizeType length) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text, length);
    return strtod_l(copy.c_str(), nullptr, c);
}

// Hands rapidjson's reader events on to the document, turning each number
// (delivered as its text) into the exact double.
struct ExactNumbers {
    rapidjson::Document& doc;

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        double v = 0;
        const auto result = std::from_chars(text, text + length, v);
        if (result.ec != std::errc()) v = BeyondDouble(text, length);
        return doc.Double(v);
    }
    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool StartObject() { return doc.StartObject(); }
    bool EndObject(rapidjson::SizeType n) { return doc.EndObject(n); }
    bool StartArray() { return doc.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { return doc.EndArray(n); }
    // Never called: every number arrives as text.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
};

}  // namespace

std::string Parse(std::string_view bytes, rapidjson::Document& doc) {
    // Iterative, so deep nesting cannot exhaust the stack.
    constexpr unsigned flags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document& target) {
        ExactNumbers handler{target};
        rapidjson::Reader reader;
        result = reader.Parse<flags>(stream, handler);
        return !result.IsError();
    };
    doc.Populate(generate);
    if (result.IsError()) {
        return "not valid JSON at byte " + std::to_string(result.Offset()) + ": " +
               rapidjson::GetParseError_En(result.Code());
    }
    // The stream reports its end as a NUL byte, so a NUL inside the bytes
    // would end the text early and hide what follows.
    if (stream.Tell() != bytes.size())
        return "not valid JSON at byte " + std::to_string(stream.Tell()) + ": a NUL byte";
    return {};
}

}  // namespace JsonText

#pragma once
// JSON text in and out for the plan file, with numbers that survive the trip:
// a double written here reads back as the same double. rapidjson's default
// number reading is off in the last bit for many numbers and its writer
// does not promise the shortest form, so numbers go through std::to_chars /
// std::from_chars, which are exact by definition and as fast as rapidjson's
// own exact mode.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace JsonText {

// The shortest text that reads back to v; null for NaN and infinities, which
// JSON cannot hold (the reader then reports the member as not a number).
void AppendNumber(std::string& out, double v);
void AppendInteger(std::string& out, long long v);
// A JSON string literal with quotes; the bytes are kept as they are apart
// from the escapes JSON requires.
void AppendString(std::string& out, std::string_view s);

// Parses bytes into doc, every number as a double (out-of-range exponents
// give an infinity or zero, as a double would hold them). Returns an empty
// string on success, otherwise what is wrong and at which byte offset.
std::string Parse(std::string_view bytes, rapidjson::Document& doc);

}  // namespace JsonText

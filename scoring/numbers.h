#pragma once
// Numbers as the operator types them, and numbers as the screens show them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scoring {

// The most characters a text of the match holds; joined texts are cut there.
inline constexpr std::size_t maxTextLength = 255;

// The outcome of reading a number from a text: the value, or why it was refused.
template <typename Int>
struct Reading
{
    std::optional<Int> value;
    std::string error; // empty when value holds a number

    bool ok() const { return value.has_value(); }
};

// Reads a signed 32-bit integer: spaces before it, one optional sign, then
// decimal digits or "$" and one to eight hexadecimal digits, and nothing after.
// A refusal says "'<text>' is not a valid integer value".
Reading<std::int32_t> strtoint(std::string_view text);

// Every number the operator enters: the conversion above, and the value must
// also fit a field of the match (-32768 to 32767).
Reading<std::int16_t> readnumber(std::string_view text);

// Plain decimal: a leading "-" when negative, no leading zeros, no separators.
std::string inttostr(long long value);

// The first 255 characters (Unicode code points of UTF-8 text) of a text.
std::string cut255(std::string_view text);

} // namespace scoring

/*
 * Turns typed text into numbers and back, and cuts texts to a length in characters. strtoint reads
 * a 32-bit value and readnumber narrows it to 16 bits. A failure comes back as a Reading with no
 * value and a message that quotes the text.
 */
#include "numbers.h"

namespace scoring {

namespace {

std::string notAnInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

Reading<std::int32_t> strtoint(std::string_view text)
{
    const auto refuse = [&] { return Reading<std::int32_t>{std::nullopt, notAnInteger(text)}; };

    std::size_t at = 0;
    // Only leading spaces are skipped; any other stray character, trailing spaces included, is
    // refused below.
    while (at < text.size() && text[at] == ' ')
        ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    if (at < text.size() && text[at] == '$') {
        ++at;
        const std::size_t digits = text.size() - at;
        // A '$' takes 1 to 8 hex digits, and a minus negates the 32 bits, so "-$1" gives -1.
        if (digits == 0 || digits > 8)
            return refuse();
        std::uint32_t bits = 0;
        for (; at < text.size(); ++at) {
            const int d = hexDigit(text[at]);
            if (d < 0)
                return refuse();
            bits = bits * 16 + static_cast<std::uint32_t>(d);
        }
        // Eight hex digits are taken as the 32 bits of the number: $FFFFFFFF is -1.
        if (negative)
            bits = 0u - bits;
        return {static_cast<std::int32_t>(bits), {}};
    }

    if (at == text.size())
        return refuse();
    long long magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            return refuse();
        magnitude = magnitude * 10 + (c - '0');
        // The cap stops the sum from growing without bound, and it admits 2147483648 only so that
        // "-2147483648" reads; without a minus that value is refused below.
        if (magnitude > 2147483648LL)
            return refuse();
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return refuse();
    return {static_cast<std::int32_t>(value), {}};
}

Reading<std::int16_t> readnumber(std::string_view text)
{
    const Reading<std::int32_t> wide = strtoint(text);
    if (!wide.ok())
        return {std::nullopt, wide.error};
    // "40000" reads as 32 bits but is refused here as outside the 16-bit range.
    if (*wide.value < INT16_MIN || *wide.value > INT16_MAX)
        return {std::nullopt, "'" + std::string(text) + "' is out of range (-32768 to 32767)"};
    return {static_cast<std::int16_t>(*wide.value), {}};
}

std::string inttostr(long long value)
{
    return std::to_string(value);
}

std::string cut255(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            // Cutting at the byte where the next character starts never splits a multi-byte UTF-8
            // character.
            if (characters == maxTextLength)
                return std::string(text.substr(0, at));
            ++characters;
        }
    }
    return std::string(text);
}

} // namespace scoring

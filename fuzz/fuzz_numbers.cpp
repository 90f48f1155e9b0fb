// Fuzzes the reading of the operator's numbers: strtoint and readnumber must
// never crash, and for every text they must agree with the plain model below,
// written separately from them with string checks and wide arithmetic: the
// same number, or a refusal with the right message.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "numbers.h"

namespace {

// The rule for a number as the operator types it: spaces (only ' ') before
// it, one optional sign, then decimal digits or '$' and one to eight hex
// digits, and nothing after. Decimal must fit 32 bits; hex is taken as the 32
// bits of the number, negated for '-'.
std::optional<long long> modelInteger(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }

    constexpr long long twoTo32 = 1LL << 32;
    if (!text.empty() && text[0] == '$') {
        const std::string hex = text.substr(1);
        if (hex.empty() || hex.size() > 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        long long bits = std::stoll(hex, nullptr, 16);
        if (negative)
            bits = (twoTo32 - bits) % twoTo32;
        return bits >= twoTo32 / 2 ? bits - twoTo32 : bits;
    }

    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    text.erase(0, text.find_first_not_of('0'));
    if (text.size() > 10)
        return std::nullopt;
    const long long magnitude = text.empty() ? 0 : std::stoll(text);
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

std::string printable(const std::string &text)
{
    std::string shown;
    for (unsigned char c : text) {
        char escaped[8];
        if (c >= 0x20 && c < 0x7f && c != '\\')
            shown += static_cast<char>(c);
        else {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return shown;
}

template <typename Int>
std::string describe(const scoring::Reading<Int> &reading)
{
    if (reading.ok())
        return "value " + std::to_string(*reading.value) + (reading.error.empty() ? "" : " with an error");
    return "refusal \"" + printable(reading.error) + "\"";
}

[[noreturn]] void disagree(const char *what, const std::string &text, const std::string &got,
                           const std::string &expected)
{
    std::fprintf(stderr, "%s(\"%s\") gave %s; expected %s\n", what, printable(text).c_str(), got.c_str(),
                 expected.c_str());
    std::abort();
}

template <typename Int>
void expectValue(const char *what, const std::string &text, const scoring::Reading<Int> &reading, long long value)
{
    if (!reading.ok() || *reading.value != value || !reading.error.empty())
        disagree(what, text, describe(reading), "value " + std::to_string(value));
}

template <typename Int>
void expectRefusal(const char *what, const std::string &text, const scoring::Reading<Int> &reading,
                   const std::string &message)
{
    if (reading.ok() || reading.error != message)
        disagree(what, text, describe(reading), "refusal \"" + printable(message) + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<long long> expected = modelInteger(text);
    const std::string notInteger = "'" + text + "' is not a valid integer value";
    const std::string outOfRange = "'" + text + "' is out of range (-32768 to 32767)";

    const scoring::Reading<std::int32_t> wide = scoring::strtoint(text);
    const scoring::Reading<std::int16_t> narrow = scoring::readnumber(text);
    if (!expected) {
        expectRefusal("strtoint", text, wide, notInteger);
        expectRefusal("readnumber", text, narrow, notInteger);
        return 0;
    }

    expectValue("strtoint", text, wide, *expected);
    if (*expected < INT16_MIN || *expected > INT16_MAX)
        expectRefusal("readnumber", text, narrow, outOfRange);
    else
        expectValue("readnumber", text, narrow, *expected);

    // A number shown in a box reads back as itself.
    const std::string shown = scoring::inttostr(*expected);
    expectValue("strtoint", shown, scoring::strtoint(shown), *expected);
    return 0;
}

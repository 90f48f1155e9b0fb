#pragma once
// Every number of the match is a signed 16-bit integer. Sums and products are
// worked out wide and then held at the 16-bit limits, so a score can never
// wrap round from 32767 to -32768.

#include <algorithm>
#include <cstdint>

namespace scoring {

inline std::int16_t clamp16(long long value)
{
    return static_cast<std::int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

inline std::int16_t add16(std::int16_t a, long long b)
{
    return clamp16(static_cast<long long>(a) + b);
}

} // namespace scoring

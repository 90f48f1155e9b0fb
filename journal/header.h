#pragma once
// The header of an SQLite database file, its first 100 bytes, read without
// SQLite: to know a file for one of this program's before opening it, and to
// read back the one the journal keeps while it runs.

#include <cstdint>
#include <cstring>

namespace journal::header {

inline constexpr int size = 100;

inline std::uint32_t bigEndian(const unsigned char *bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// Whether it begins as every SQLite database does.
inline bool isDatabase(const unsigned char *header)
{
    static const char magic[] = "SQLite format 3";
    return std::memcmp(header, magic, sizeof magic) == 0;
}

// The number its program marks it with (PRAGMA application_id).
inline std::int32_t markOf(const unsigned char *header)
{
    return static_cast<std::int32_t>(bigEndian(header + 68, 4));
}

} // namespace journal::header

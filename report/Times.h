#pragma once
// The times of a game as every window, chart and export for people writes
// them: a length as "2 min 12 s", a time of day on a 24-hour clock, "19:06",
// and a span between two times as "19:06–19:08". Files for machines keep
// their own forms (ISO 8601, seconds, milliseconds).

#include <cstdint>

#include <QString>

namespace report {

// Milliseconds, in whole units of the two largest that it holds: "0 s",
// "45 s", "2 min 05 s", "1 h 05 min" (the seconds left off from an hour on).
// A unit that comes out 0 after the first is left off: "1 min", "2 h". A
// negative length reads as 0 s.
QString duration(std::int64_t milliseconds);

// A moment, milliseconds since 1970, as a time of day in local time: "04:06".
QString timeOfDay(std::int64_t milliseconds);

// A moment's day in local time: "Sat 12 Dec 2026".
QString day(std::int64_t milliseconds);

// From one moment to another, as times of day with an en dash between:
// "04:06–04:08"; when the second falls on a later day, the days later
// follow: "23:58–00:03 (+1 day)".
QString span(std::int64_t from, std::int64_t to);

} // namespace report

#pragma once
// The words the report and the list of past games use for a game: its
// players, its result, its times and lengths, in the system's formats.

#include <cstdint>

#include <QString>

#include "journal.h"
#include "record.h"

namespace gametexts {

// "Ann Carter v Bea Lindqvist".
QString players(const std::string &player1, const std::string &player2);

// "3–1": two figures with an en dash between.
QString pair(long long first, long long second);

// A moment, milliseconds since 1970, as a short date with the time of day,
// and as a long one: "12/12/26 7:00 pm", "Saturday, 12 December 2026, 7:00 pm"
// (with no regional settings).
QString dateAndTime(std::int64_t milliseconds);
QString longDateAndTime(std::int64_t milliseconds);
// The time of day alone.
QString timeOfDay(std::int64_t milliseconds);

// The result of a game as listed: "Ann Carter won 3–1", or where an
// unfinished game stands, "2–1, frame 4 at 34–12".
QString result(const journal::GameSummary &game);
QString result(const record::Game &game);

} // namespace gametexts

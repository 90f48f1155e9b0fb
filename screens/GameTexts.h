#pragma once
// The words the report and the list of past games use for a game: its
// players, its result, and its dates, in the language in use (the dates in
// the system's formats while it is English), with its
// times written as everywhere else (Times.h). They are words for people: the
// names in them are set apart from the words and figures around them
// (Isolated.h).

#include <cstdint>

#include <QString>

#include "PlayedAt.h"
#include "board.h"
#include "journal.h"
#include "record.h"

namespace gametexts {

// "Ann Carter v Bea Lindqvist".
QString players(const std::string &player1, const std::string &player2);

// Where a game collected from a venue was played: "Hall, table 3", or
// "Table 3" on the collecting broker's own; empty for a game played here.
using report::playedAt;

// "3–1": two figures with an en dash between.
QString pair(long long first, long long second);

// A moment, milliseconds since 1970, as a short date in the system's format
// with the time of day: "12/12/26 19:00" (with no regional settings).
QString dateAndTime(std::int64_t milliseconds);
// The long date of one moment, with the times of day from it to another:
// "Saturday, 12 December 2026, 19:00–20:21".
QString dayAndSpan(std::int64_t from, std::int64_t to);

// The result of a game as listed: "Ann Carter won 3–1", or where an
// unfinished game stands, "2–1, frame 4 at 34–12".
QString result(const journal::GameSummary &game);
// What a game with no frame shows in place of its result.
QString noFramePlayed();
QString result(const record::Game &game);
QString result(const scoring::Board &board);

} // namespace gametexts

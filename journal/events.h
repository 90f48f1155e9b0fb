#pragma once
// How an event of a game is kept in a row of the journal: a kind, up to
// three numbers, and its time. A game's start keeps its setup in the row of
// the game instead, and in its own row what came to the setup later: the
// rules it is kept under (0, in games started before the rules were
// written, for the simplified rules), 10 more when player 2 broke off, and
// each player's start. A row written before these were kept holds 0 for
// them: player 1 broke off, and nobody had a start.

#include <cstdint>
#include <optional>
#include <string>

#include "history.h"

namespace journal {

struct Row
{
    std::string kind;
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
    std::int64_t time = 0;
};

Row toRow(const history::Event &event);

// The row of a game's start with this setup, its time left at 0.
Row startRow(const scoring::GameSetup &setup);

// The event a row holds, or nothing when the row holds no event this program
// could have written. `setup` is the game's, for its start.
std::optional<history::Event> fromRow(const Row &row, const scoring::GameSetup &setup);

} // namespace journal

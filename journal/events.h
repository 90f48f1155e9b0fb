#pragma once
// How an event of a game is kept in a row of the journal: a kind, up to
// three numbers, and its time. A game's start keeps its setup in the row of
// the game instead, and in its own row the rules it is kept under (0, in
// games started before the rules were written, for the simplified rules).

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

// The event a row holds, or nothing when the row holds no event this program
// could have written. `setup` is the game's, for its start.
std::optional<history::Event> fromRow(const Row &row, const scoring::GameSetup &setup);

} // namespace journal

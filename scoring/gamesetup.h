#pragma once
// The numbers a game can be set up with. The setup window reads its boxes in
// the order the game starts from (the starts, the scores, the frames to win,
// the frames won, the reds), so a range may depend on a number read before
// it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "matchstate.h"
#include "numbers.h"

namespace scoring {

struct SetupRange
{
    std::int16_t low = 0;
    std::int16_t high = 0;
};

// The range of a number of the setup, given the numbers read before it: the
// frames to win 1 to 32767; each player's frames won 0 to one fewer than the
// frames to win; the reds 0 to 15. The scores and the starts have none beyond
// a field's: a handicap may start below 0.
std::optional<SetupRange> setuprange(std::int16_t GameSetup::*field, const GameSetup &readSoFar);

// Reads a number typed at the setup: it must read as a number (readnumber),
// and then lie in its range, or it is refused with "'<text>' is out of range
// (<low> to <high>)", the text as typed.
Reading<std::int16_t> readsetupnumber(std::string_view typed, std::int16_t GameSetup::*field,
                                      const GameSetup &readSoFar);

} // namespace scoring

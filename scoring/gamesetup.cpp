/*
 * Gives each setup number its range, and refuses a typed number that lies outside it once the text
 * has read as a number at all.
 */
#include "gamesetup.h"

#include <algorithm>

namespace scoring {

namespace {

constexpr std::int16_t mostReds = 15;

} // namespace

std::optional<SetupRange> setuprange(std::int16_t GameSetup::*field, const GameSetup &readSoFar)
{
    if (field == &GameSetup::firstto)
        return SetupRange{1, INT16_MAX};
    // This range depends on the firstto read before it: firstto 3 allows 0 to 2, and the max keeps
    // the high end at 0 or more.
    if (field == &GameSetup::p1frameswon || field == &GameSetup::p2frameswon)
        return SetupRange{0, static_cast<std::int16_t>(std::max(0, readSoFar.firstto - 1))};
    if (field == &GameSetup::redsontable)
        return SetupRange{0, mostReds};
    return std::nullopt;
}

Reading<std::int16_t> readsetupnumber(std::string_view typed, std::int16_t GameSetup::*field,
                                      const GameSetup &readSoFar)
{
    Reading<std::int16_t> reading = readnumber(typed);
    const std::optional<SetupRange> range = setuprange(field, readSoFar);
    // A failed reading keeps its own error; "20" typed for the reds is refused as "'20' is out of
    // range (0 to 15)".
    if (reading.ok() && range && (*reading.value < range->low || *reading.value > range->high))
        return {std::nullopt, "'" + std::string(typed) + "' is out of range (" + inttostr(range->low) + " to "
                                  + inttostr(range->high) + ")"};
    return reading;
}

} // namespace scoring

#pragma once
// The figures the scoreboard shows beside the raw scores.

#include <cstdint>
#include <string>

#include "matchstate.h"

namespace scoring {

// Points still on the table for the player at the table: seven for each red
// and the red itself, seven more for the colour owed after a red just potted,
// and the colours still on. Nothing is known while nobody is at the table.
std::int16_t pointsremaining(const MatchState &state);

// The most a player's break can reach from here.
std::int16_t possiblebreak(std::int16_t brk, std::int16_t remaining);

// The number of frames the game is the best of.
std::int16_t bestof(std::int16_t firstto);

// What a snooker is worth to the player who lays it: the foul it forces, the
// value of the ball on and at least 4.
std::int16_t snookervalue(BallOn on);

// The snookers the player behind needs: how many fouls of the given value
// close the gap beyond the points remaining, rounded up; 0 while the points
// left suffice.
std::int16_t snookersrequired(std::int16_t ownScore, std::int16_t opponentScore, std::int16_t remaining,
                              std::int16_t snooker);

// "Scores Equal", or "<name> leading by <n>" / "<name> trailing by <n>".
std::string leadtext(const std::string &name, std::int16_t own, std::int16_t opponent);

} // namespace scoring

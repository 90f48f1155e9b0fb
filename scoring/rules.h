#pragma once
// The rules of play: pots, free balls, the end of a break, fouls, the highest
// breaks, and the outcome of a frame and of the game. Every rule acts for the
// player at the table when it begins.

#include <cstdint>

#include "matchstate.h"
#include "table.h"

namespace scoring {

// Whether a pot of a red would score now: somebody is at the table, reds are
// left, and that player is on a red or on a colour after one.
bool redison(const MatchState &state);

// Whether a pot of the colour would score now: any colour after a red, or the
// colour on in the clearance.
bool colourison(const MatchState &state, Colour colour);

// A red potted. Accepted while reds are left and the player is on the red or a
// colour; the player is then on a colour.
void potred(MatchState &state);

// A colour potted. On a colour (after a red) it scores and stays on the table;
// in the clearance only the colour on is taken, leaves the table and moves both
// players on to the next colour. True when it ends the frame: the black
// potted on the black.
bool potcolour(MatchState &state, Colour colour);

// A free ball nominated as the ball on: worth what the ball on is worth.
void freeball(MatchState &state);

// The player at the table has missed: the turn passes, the break ends.
void endofbreak(MatchState &state);

// A foul by the player at the table, worth the given points to the opponent.
// It ends the fouling player's break, as a miss does. Points of 0 or less
// cancel the foul.
void applyfoul(MatchState &state, std::int32_t points);

// Raises the frame and game records of both players to their current breaks.
void checkhighestbreaks(MatchState &state);

enum class FrameOutcome { player1won, player2won, drawn };

// The frame goes to the higher score, who comes to the table; level scores are
// left for the operator to settle.
FrameOutcome decideframe(MatchState &state);

// A drawn frame settled on the black: the frame goes to the given player.
void awardframe(MatchState &state, int player);

// True once a player has won the frames the game needs.
bool checkgameover(const MatchState &state);

} // namespace scoring

#pragma once
// Everything the scoreboard knows about the game in play. One record for the
// whole run, shared by every window.

#include <cstdint>
#include <string>

#include "table.h"

namespace scoring {

// The texts of the ball a player is on. Compared as whole, exact texts.
namespace ballon {
inline const std::string red = "Red";
inline const std::string colour = "Colour"; // just potted a red: any colour may follow
inline const std::string yellow = "Yellow";
inline const std::string green = "Green";
inline const std::string brown = "Brown";
inline const std::string blue = "Blue";
inline const std::string pink = "Pink";
inline const std::string black = "Black";
} // namespace ballon

struct MatchState
{
    std::string player1name;
    std::string player2name;
    std::int16_t p1score = 0;
    std::int16_t p2score = 0;
    std::int16_t firstto = 0;
    std::int16_t p1frameswon = 0;
    std::int16_t p2frameswon = 0;
    std::int16_t p1break = 0;
    std::int16_t p2break = 0;
    std::int16_t p1framehighestbreak = 0;
    std::int16_t p1gamehighestbreak = 0;
    std::int16_t p2framehighestbreak = 0;
    std::int16_t p2gamehighestbreak = 0;
    std::int16_t p1framefouls = 0;
    std::int16_t p1gamefouls = 0;
    std::int16_t p2framefouls = 0;
    std::int16_t p2gamefouls = 0;
    std::int16_t redsontable = 0;
    std::int16_t yellowontable = 0;
    std::int16_t greenontable = 0;
    std::int16_t brownontable = 0;
    std::int16_t blueontable = 0;
    std::int16_t pinkontable = 0;
    std::int16_t blackontable = 0;
    std::int16_t atthetable = 0;
    std::int16_t p1framefoulpoints = 0;
    std::int16_t p2framefoulpoints = 0;
    std::int16_t p1gamefoulpoints = 0;
    std::int16_t p2gamefoulpoints = 0;
    // Each player's start, the handicap every frame after the first begins
    // from (the first begins from the scores set up).
    std::int16_t p1start = 0;
    std::int16_t p2start = 0;
    std::string p1ballon;
    std::string p2ballon;

    bool operator==(const MatchState &) const = default;
};

// The rules a game is kept under. A game is replayed, resumed and reported
// under the rules it was kept under, so a game kept before the referee's
// rules came in comes out as it was scored.
enum class Rulebook : std::int16_t {
    // The winner of a frame breaks off the next; a free ball may be taken at
    // any time; a foul on the last black leaves the frame in play.
    simplified = 1,
    // Break-off in turn; a free ball only as the first stroke after the
    // opponent's foul; a foul on the last black ends the frame; a level
    // frame's re-spotted black counts 7 to its winner.
    referee = 2,
};

// What the operator sets up before the first frame, numbers already read.
struct GameSetup
{
    std::string player1name = "Player 1";
    std::string player2name = "Player 2";
    std::int16_t p1score = 0;
    std::int16_t p2score = 0;
    std::int16_t firstto = 3;
    std::int16_t p1frameswon = 0;
    std::int16_t p2frameswon = 0;
    std::int16_t redsontable = 15;
    // The points each player begins every later frame with: a handicap.
    std::int16_t p1start = 0;
    std::int16_t p2start = 0;
    // Who broke off the frame the game starts in, 1 or 2: at the table as it
    // starts, the players breaking off in turn from there.
    int brokeoff = 1;
    Rulebook rules = Rulebook::referee;

    bool operator==(const GameSetup &) const = default;
};

// Starts the game from the setup, the player who broke off at the table. A
// game set up with no reds begins in the clearance, on the yellow.
void startgame(MatchState &state, const GameSetup &setup);

// Clears the frame: the scores back to the players' starts, breaks, frame
// records and fouls to 0, fifteen reds and all six colours back. Names,
// starts, frames won, the player at the table and the game records stay.
void newframe(MatchState &state);

// One player's side of the record: player 1's fields for 1, player 2's for 2.
template <typename Text, typename Number>
struct SideOf
{
    Text &name;
    Number &score;
    Number &brk;
    Number &framehighestbreak;
    Number &gamehighestbreak;
    Number &framefouls;
    Number &gamefouls;
    Number &framefoulpoints;
    Number &gamefoulpoints;
    Number &frameswon;
    Text &ballon;
};
using Side = SideOf<std::string, std::int16_t>;
using ConstSide = SideOf<const std::string, const std::int16_t>;

// Player 1's side for 1; player 2's for any other number.
Side side(MatchState &state, int player);
ConstSide side(const MatchState &state, int player);

} // namespace scoring

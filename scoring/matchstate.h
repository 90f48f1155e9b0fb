#pragma once
// Everything the scoreboard knows about the game in play. One record for the
// whole run, shared by every window.

#include <array>
#include <cstdint>
#include <string>

#include "table.h"

namespace scoring {

// One player's part of the match.
struct PlayerState
{
    std::string name;
    std::int16_t score = 0;
    std::int16_t frameswon = 0;
    std::int16_t brk = 0; // the current break
    std::int16_t framehighestbreak = 0;
    std::int16_t gamehighestbreak = 0;
    std::int16_t framefouls = 0;
    std::int16_t gamefouls = 0;
    std::int16_t framefoulpoints = 0;
    std::int16_t gamefoulpoints = 0;
    BallOn ballon = BallOn::red;

    bool operator==(const PlayerState &) const = default;
};

struct MatchState
{
    std::array<PlayerState, 2> players;
    std::int16_t firstto = 0;
    std::int16_t redsontable = 0;
    std::int16_t yellowontable = 0;
    std::int16_t greenontable = 0;
    std::int16_t brownontable = 0;
    std::int16_t blueontable = 0;
    std::int16_t pinkontable = 0;
    std::int16_t blackontable = 0;
    std::int16_t atthetable = 0;

    // Player 1 for 1; player 2 for any other number, as the player at the
    // table is counted by the rules.
    PlayerState &player(int number) { return players[number == 1 ? 0 : 1]; }
    const PlayerState &player(int number) const { return players[number == 1 ? 0 : 1]; }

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
    Rulebook rules = Rulebook::referee;

    bool operator==(const GameSetup &) const = default;
};

// Starts the game from the setup. Player 1 breaks off. A game set up with no
// reds begins in the clearance, on the yellow.
void startgame(MatchState &state, const GameSetup &setup);

// Clears the frame: scores, breaks, frame records and fouls to 0, fifteen reds
// and all six colours back. Names, frames won, the player at the table and the
// game records stay.
void newframe(MatchState &state);

} // namespace scoring

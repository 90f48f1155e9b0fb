#pragma once
// Everything any view shows of the game, worked out once per change: both
// players' names, scores, frames won and records, the lead and possible
// break of each, who is at the table with what break and which ball on, the
// balls on the table and which of them are on, what is left on the table and
// the snookers needed, the frame and when it began, the result and the
// misses. The main screen, the audience display, the live feed, the venue's
// broker and the report all show this one board; none works a figure out of
// the match on its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "actions.h"

namespace scoring {

struct PlayerBoard
{
    std::string name;
    std::int16_t score = 0;
    std::int16_t frameswon = 0;
    std::int16_t brk = 0;
    std::int16_t framehighestbreak = 0;
    std::int16_t gamehighestbreak = 0;
    std::int16_t framefouls = 0;
    std::int16_t framefoulpoints = 0;
    std::int16_t gamefouls = 0;
    std::int16_t gamefoulpoints = 0;
    std::int16_t missesinarow = 0;
    // While somebody is at the table: the most this player's break could
    // reach, and "Scores Equal", "<name> leading by <n>" or "<name> trailing
    // by <n>" as this player stands; 0 and empty before the game.
    std::int16_t possiblebreak = 0;
    std::string lead;

    bool operator==(const PlayerBoard &) const = default;
};

struct Board
{
    std::array<PlayerBoard, 2> players;
    int atthetable = 0; // 1 or 2; 0 before the game
    std::int16_t firstto = 0;
    std::int16_t bestof = 0;
    BallOn ballon = BallOn::red;   // of the player at the table; red before the game
    std::int16_t currentbreak = 0; // of the player at the table
    std::int16_t redsontable = 0;
    BallsOnTable balls;
    BallsOnTable ballson;              // of those, the ones on: none while no frame is in play
    std::int16_t remaining = 0;        // points remaining on the table
    std::int16_t snookersrequired = 0; // by the player behind, while a frame is in play; 0: none
    std::int16_t frame = 0;
    std::int64_t framestarted = 0; // milliseconds since 1970
    Phase phase = Phase::nogame;
    int brokeoff = 0; // who broke off the frame: 1 or 2; 0 before the game
    bool freeballopen = false;
    bool playagainopen = false;
    // "Ann Carter: 2 misses — a third loses the frame" once a player has
    // two misses in a row; empty otherwise.
    std::string misswarning;
    // The frame's result while the End of Frame window is open ("Ann Carter
    // wins the frame 74–67"), the game's once it is won ("Ann Carter wins
    // 3–2"); empty while a frame is in play. It begins with the name of the
    // player `resultwinner` (0 for a level frame still to be settled).
    std::string result;
    int resultwinner = 0;
    std::optional<FrameResult> lastframe; // the frame over, or the last one finished

    bool operator==(const Board &) const = default;
};

Board board(const GameState &state);

} // namespace scoring

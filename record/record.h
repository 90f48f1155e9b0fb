#pragma once
// The record of a game, read from its actions: each frame's result, times,
// breaks and fouls, and the game's result and its best breaks, as a league's
// secretary wants them. Only the actions that stand count: a step taken back
// is no part of the record. Plain C++, no Qt.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history.h"

namespace record {

// One visit to the table that scored: from its first pot until End of
// Break, a foul or the frame's end.
struct Break
{
    int frame = 0;  // the frame's number
    int player = 0; // 1 or 2
    std::int16_t points = 0;
    std::int64_t started = 0; // the time of its first pot
    std::int64_t ended = 0;   // the time of the step that ended it, or of its last pot while it runs

    bool operator==(const Break &) const = default;
};

// The scores after a step of a frame, for the course of the frame.
struct ScoreAt
{
    std::int64_t time = 0;
    std::int16_t p1score = 0;
    std::int16_t p2score = 0;

    bool operator==(const ScoreAt &) const = default;
};

struct PlayerFrame
{
    std::int16_t score = 0;
    std::int16_t highestBreak = 0;
    std::int16_t fouls = 0;
    std::int16_t foulPoints = 0;
    std::int16_t misses = 0;      // fouls the referee called a miss
    std::int16_t playedAgain = 0; // times put back in after a foul of theirs

    bool operator==(const PlayerFrame &) const = default;
};

struct Frame
{
    int number = 0;
    bool finished = false;  // the End of Frame window has closed on it
    int winner = 0;         // 1 or 2 once finished
    int brokeoff = 0;       // who broke off: 1 or 2
    bool awarded = false;   // conceded or awarded, whatever the scores
    bool respotted = false; // won on the re-spotted black, its 7 in the winner's score
    std::array<PlayerFrame, 2> players;
    std::int64_t started = 0;
    std::int64_t ended = 0; // when it was over (the black, or End Frame); 0 while in play
    std::vector<Break> breaks;
    std::vector<ScoreAt> course; // from its start, after every step that changed a score
    // The scores it began from: the players' starts, or for the game's first
    // frame the scores it was set up with.
    std::array<std::int16_t, 2> startScores{};

    std::int64_t length() const { return ended > started ? ended - started : 0; }
    bool operator==(const Frame &) const = default;
};

struct Game
{
    std::array<std::string, 2> names;
    std::int16_t firstto = 0;
    std::int16_t bestof = 0;
    // Each player's start, the points every frame after the first began
    // with: a handicap.
    std::array<std::int16_t, 2> starts{};
    std::array<std::int16_t, 2> framesWon{};
    bool finished = false;
    int winner = 0; // 1 or 2 once finished
    std::int64_t started = 0;
    std::int64_t lastPlayed = 0;
    std::vector<Frame> frames; // the frames played, the one in play last
    // The frames' scores added up, each frame's start among them.
    std::array<std::int32_t, 2> totalPoints{};
    std::array<std::int16_t, 2> highestBreak{};
    std::array<std::int16_t, 2> fouls{};
    std::array<std::int16_t, 2> foulPoints{};
    std::array<std::int16_t, 2> misses{};
    std::array<std::int16_t, 2> playedAgain{};

    // Every break of the game, in the order they were made.
    std::vector<Break> breaks() const;
    // The breaks of at least the given points, in the order they were made.
    std::vector<Break> breaksOf(int atLeast) const;
    // The average length of the finished frames; 0 when none is finished.
    std::int64_t averageFrameLength() const;
    // Whether either player had a start.
    bool handicapped() const { return starts[0] != 0 || starts[1] != 0; }

    bool operator==(const Game &) const = default;
};

// The record of a game from its actions, the game's start first.
Game read(const std::vector<history::Step> &steps);

} // namespace record

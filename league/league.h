#pragma once
// Players and leagues from the games on record: each game summed up once
// (figuresOf), then every player's record, a player's page and a
// competition's table put together from those sums. Plain C++, no Qt: the
// games are read and the keys set by the caller (game/Leagues). What each
// figure counts is written in docs/record.md, "Players and leagues".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record.h"

namespace league {

// The points a competition gives for a game won, drawn (frames level) and lost.
struct Points
{
    int win = 2;
    int draw = 1;
    int loss = 0;
    bool operator==(const Points &) const = default;
};

// One player's side of one game, as the figures need it.
struct Side
{
    std::string name; // as typed at the setup
    // The player it counts for (merges applied); empty for a side left with
    // the setup's own name for it, which is no one's and counts for no one.
    std::string key;
    // The game's frames as it ended, those it was set up with included.
    std::int16_t framesWon = 0;
    std::int16_t framesLost = 0;
    std::int32_t points = 0; // points scored in the game's frames, their starts left out
    std::int16_t highestBreak = 0;
    std::int16_t breaks50 = 0;       // breaks of 50 to 99
    std::int16_t breaks100 = 0;      // breaks of 100 or more
    std::int32_t breaks10 = 0;       // breaks of 10 or more: how many
    std::int32_t breaks10Points = 0; //   and their points, for the average
    std::int16_t fouls = 0;
    std::int16_t foulPoints = 0;
    // Whether the name is the player's own spelling rather than one merged
    // into it: the player is called by their own. Set by the caller.
    bool ownSpelling = true;
    // The name the player was given when spellings were merged into them,
    // which they are called by rather than any spelling; empty: none given.
    // Set by the caller.
    std::string calledBy = {};
    bool operator==(const Side &) const = default;
};

// A game on record, summed up for the players' figures and the league.
struct GameFigures
{
    std::int64_t game = 0;    // its number on record
    std::string competition;  // empty: none
    std::int64_t started = 0; // ms since 1970
    std::int64_t lastPlayed = 0;
    bool finished = false;
    int winner = 0;                  // 1 or 2 once finished, else 0
    std::int16_t framesFinished = 0; // on record, not those it was set up with
    std::int64_t framesTime = 0;     // the finished frames' lengths, summed (ms)
    std::array<Side, 2> sides;
    std::vector<record::Break> breaks50; // breaks of 50+, in order
    // Being played now, here or by another program: not yet stopped, however
    // its frames stand. Not kept with the figures: the caller sets it.
    bool inPlay = false;
    bool operator==(const GameFigures &) const = default;
};

// Sums up one game's record (the steps that stand). Keys are left empty: the caller sets them.
// A side whose key stays empty is no player: it has no record, page or
// standing, and its breaks are not listed, while the game counts for the
// player on the other side as any other.
GameFigures figuresOf(const record::Game &game, std::int64_t number);

// A game's figures as a line of numbers to keep beside the game, and read
// back: its number, names, keys and competition are not in it, as they are
// kept with the game or set by the caller. None when the text is not such
// a line (one kept by another version, say): the figures are then remade.
std::string stored(const GameFigures &figures);
std::optional<GameFigures> fromStored(const std::string &text);

// One player over every game given.
struct PlayerRecord
{
    std::string key;
    std::string name;                   // the name given them, else their own spelling used last
    std::vector<std::string> spellings; // every spelling counted, as typed
    int played = 0;                     // games finished
    int won = 0;
    int framesWon = 0;
    int framesLost = 0;
    std::int64_t points = 0;
    int highestBreak = 0;
    int breaks50 = 0; // 50+ (100+ included)
    int breaks100 = 0;
    double averageBreak = 0; // of breaks of 10+; 0 when none
    double foulsPerFrame = 0;
    double foulPointsPerFrame = 0;
    std::int64_t averageFrameTime = 0; // ms, over the finished frames of their games
    std::int64_t lastGame = 0;         // the number of their last played game
    std::int64_t lastPlayed = 0;       // its time
};
std::vector<PlayerRecord> players(const std::vector<GameFigures> &games);

// A player's page: their record and their games, last played first.
struct PlayedGame
{
    std::int64_t game = 0;
    std::int64_t started = 0;
    std::string opponent;
    int framesFor = 0;
    int framesAgainst = 0;
    bool finished = false;
    bool won = false;
    int highestBreak = 0;
    std::string competition;
};
struct PlayerPage
{
    PlayerRecord record;
    std::vector<PlayedGame> games;
};
std::optional<PlayerPage> page(const std::vector<GameFigures> &games, const std::string &key);

// A competition's standings over the games given (already chosen by name and dates).
struct Standing
{
    std::string key;
    std::string name;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int framesFor = 0;
    int framesAgainst = 0;
    int frameDifference() const { return framesFor - framesAgainst; }
    int points = 0;
    int highestBreak = 0;
};
struct Result
{
    std::int64_t game = 0;
    std::int64_t started = 0;
    std::array<std::string, 2> names;
    std::array<int, 2> frames{};
    bool finished = false;
    bool drawn = false;
};
struct BigBreak
{
    std::string name;
    int points = 0;
    std::int64_t game = 0;
    int frame = 0;
    std::int64_t time = 0;
};
struct Table
{
    std::string competition;
    Points points;
    std::vector<Standing> standings;
    std::vector<Result> results;
    std::vector<BigBreak> breaks50;
};
// Ordered by points, then frame difference, then the result between the tied players (their games against each
// other only), then frames for; then by name.
Table table(const std::string &competition, const Points &points, const std::vector<GameFigures> &games);

} // namespace league

#include "league.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace league {

namespace {

std::size_t seat(int player)
{
    return static_cast<std::size_t>(player - 1);
}

std::int16_t plus(std::int16_t count, int more)
{
    return static_cast<std::int16_t>(count + more);
}

// A game's sums for one player. Its frames are the game's as it ended,
// those it was set up with (a game taken up mid-match) among them:
// the result stands whoever scored it. Everything else is what was scored
// on record: the points scored in its frames (not the score a frame began
// with: a score it was set up with, nor a start), every break, the one
// running in a frame in play included, and fouls only in the frames that
// are over, as the frames they are divided by.
void sumUp(const record::Game &game, std::size_t side, Side &sums)
{
    sums.name = game.names[side];
    sums.framesWon = game.framesWon[side];
    sums.framesLost = game.framesWon[1 - side];
    sums.points = game.totalPoints[side];
    // What each frame began with was given, not scored: the scores of a
    // frame taken up midway, and a start.
    for (const record::Frame &frame : game.frames)
        sums.points -= frame.startScores[side];
    sums.highestBreak = game.highestBreak[side];
    for (const record::Frame &frame : game.frames) {
        if (frame.finished) {
            sums.fouls = plus(sums.fouls, frame.players[side].fouls);
            sums.foulPoints = plus(sums.foulPoints, frame.players[side].foulPoints);
        }
        for (const record::Break &made : frame.breaks) {
            if (seat(made.player) != side)
                continue;
            if (made.points >= 100)
                ++sums.breaks100;
            else if (made.points >= 50)
                ++sums.breaks50;
            if (made.points >= 10) {
                ++sums.breaks10;
                sums.breaks10Points += made.points;
            }
        }
    }
}

// The games a player's figures come from, with the side they sat on.
struct Seat
{
    const GameFigures *game;
    std::size_t side;
};

std::map<std::string, std::vector<Seat>> seatsByPlayer(const std::vector<GameFigures> &games)
{
    std::map<std::string, std::vector<Seat>> seats;
    for (const GameFigures &game : games)
        for (std::size_t side = 0; side < 2; ++side)
            if (!game.sides[side].key.empty())
                seats[game.sides[side].key].push_back({&game, side});
    return seats;
}

// Later first: by the last step, then by the number on record.
bool playedLater(const GameFigures &a, const GameFigures &b)
{
    return std::tie(a.lastPlayed, a.game) > std::tie(b.lastPlayed, b.game);
}

double ratio(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}

PlayerRecord recordOf(const std::string &key, const std::vector<Seat> &seats)
{
    PlayerRecord player;
    player.key = key;
    std::int64_t framesFinished = 0;
    std::int64_t framesTime = 0;
    std::int64_t fouls = 0;
    std::int64_t foulPoints = 0;
    std::int64_t breaks10 = 0;
    std::int64_t breaks10Points = 0;
    const Seat *last = nullptr;
    const Seat *lastOwn = nullptr; // of their own spelling
    std::set<std::string> spellings;
    for (const Seat &seat : seats) {
        const GameFigures &game = *seat.game;
        const Side &side = game.sides[seat.side];
        if (spellings.insert(side.name).second)
            player.spellings.push_back(side.name);
        if (!side.calledBy.empty())
            player.name = side.calledBy;
        if (!last || playedLater(game, *last->game))
            last = &seat;
        if (side.ownSpelling && (!lastOwn || playedLater(game, *lastOwn->game)))
            lastOwn = &seat;
        if (game.finished) {
            ++player.played;
            if (game.winner == static_cast<int>(seat.side) + 1)
                ++player.won;
        }
        player.framesWon += side.framesWon;
        player.framesLost += side.framesLost;
        player.points += side.points;
        player.highestBreak = std::max<int>(player.highestBreak, side.highestBreak);
        player.breaks50 += side.breaks50 + side.breaks100;
        player.breaks100 += side.breaks100;
        breaks10 += side.breaks10;
        breaks10Points += side.breaks10Points;
        fouls += side.fouls;
        foulPoints += side.foulPoints;
        framesFinished += game.framesFinished;
        framesTime += game.framesTime;
    }
    std::sort(player.spellings.begin(), player.spellings.end());
    if (last) {
        // Called by the name given them, else by their own name as last
        // typed, not by a spelling merged into it, whichever was typed since.
        const Seat *named = lastOwn ? lastOwn : last;
        if (player.name.empty())
            player.name = named->game->sides[named->side].name;
        player.lastGame = last->game->game;
        player.lastPlayed = last->game->lastPlayed;
    }
    player.averageBreak = ratio(breaks10Points, breaks10);
    player.foulsPerFrame = ratio(fouls, framesFinished);
    player.foulPointsPerFrame = ratio(foulPoints, framesFinished);
    player.averageFrameTime = framesFinished > 0 ? framesTime / framesFinished : 0;
    return player;
}

} // namespace

GameFigures figuresOf(const record::Game &game, std::int64_t number)
{
    GameFigures figures;
    figures.game = number;
    figures.started = game.started;
    figures.lastPlayed = game.lastPlayed;
    figures.finished = game.finished;
    figures.winner = game.winner;
    for (const record::Frame &frame : game.frames) {
        if (!frame.finished)
            continue;
        ++figures.framesFinished;
        figures.framesTime += frame.length();
    }
    for (std::size_t side = 0; side < 2; ++side)
        sumUp(game, side, figures.sides[side]);
    figures.breaks50 = game.breaksOf(50);
    return figures;
}

std::vector<PlayerRecord> players(const std::vector<GameFigures> &games)
{
    std::vector<PlayerRecord> all;
    for (const auto &[key, seats] : seatsByPlayer(games))
        all.push_back(recordOf(key, seats));
    return all;
}

std::optional<PlayerPage> page(const std::vector<GameFigures> &games, const std::string &key)
{
    if (key.empty())
        return std::nullopt;
    std::vector<Seat> seats;
    for (const GameFigures &game : games)
        for (std::size_t side = 0; side < 2; ++side)
            if (game.sides[side].key == key)
                seats.push_back({&game, side});
    if (seats.empty())
        return std::nullopt;
    PlayerPage page{recordOf(key, seats), {}};
    std::sort(seats.begin(), seats.end(), [](const Seat &a, const Seat &b) { return playedLater(*a.game, *b.game); });
    for (const Seat &seat : seats) {
        const GameFigures &game = *seat.game;
        const Side &side = game.sides[seat.side];
        PlayedGame played;
        played.game = game.game;
        played.started = game.started;
        played.opponent = game.sides[1 - seat.side].name;
        played.framesFor = side.framesWon;
        played.framesAgainst = side.framesLost;
        played.finished = game.finished;
        played.won = game.finished && game.winner == static_cast<int>(seat.side) + 1;
        played.highestBreak = side.highestBreak;
        played.competition = game.competition;
        page.games.push_back(played);
    }
    return page;
}

} // namespace league

// A competition's table: who counts for what in each game, and the order of
// the standings with its tie-breaks.
#include <algorithm>
#include <map>
#include <tuple>

#include "league.h"

namespace league {

namespace {

// How a game counts in the standings.
enum class Outcome { uncounted, won, drawn };

// A finished game counts for its winner; an unfinished one that stopped
// counts as a draw where the competition gives points for one, its frames
// are level and at least one has been won (before it was taken up, or
// since); any other, and a game still being played, is listed but not
// counted.
Outcome outcomeOf(const GameFigures &game, const Points &points)
{
    if (game.finished)
        return Outcome::won;
    const int won = game.sides[0].framesWon;
    const bool level = won == game.sides[1].framesWon;
    if (points.draw > 0 && level && won > 0 && !game.inPlay)
        return Outcome::drawn;
    return Outcome::uncounted;
}

// What a player's standing is tied on: points, then frame difference.
using TiedOn = std::pair<int, int>;

TiedOn tiedOn(const Standing &standing)
{
    return {standing.points, standing.frameDifference()};
}

// The points and frame difference a player took from the games against
// the players tied with them.
struct HeadToHead
{
    int points = 0;
    int frameDifference = 0;
};

class Standings
{
public:
    explicit Standings(const Points &points) : m_points(points) {}

    void count(const GameFigures &game, Outcome outcome)
    {
        for (std::size_t side = 0; side < 2; ++side) {
            const Side &mine = game.sides[side];
            if (mine.key.empty())
                continue;
            Standing &standing = standingOf(mine);
            ++standing.played;
            standing.framesFor += mine.framesWon;
            standing.framesAgainst += mine.framesLost;
            standing.highestBreak = std::max<int>(standing.highestBreak, mine.highestBreak);
            if (outcome == Outcome::drawn) {
                ++standing.drawn;
                standing.points += m_points.draw;
            } else if (game.winner == static_cast<int>(side) + 1) {
                ++standing.won;
                standing.points += m_points.win;
            } else {
                ++standing.lost;
                standing.points += m_points.loss;
            }
        }
        m_counted.push_back({&game, outcome});
    }

    std::vector<Standing> ordered() const
    {
        const std::map<std::string, HeadToHead> headToHead = headToHeads();
        std::vector<Standing> all;
        for (const auto &[key, standing] : m_standings)
            all.push_back(standing);
        const auto order = [&](const Standing &s) {
            const HeadToHead &between = headToHead.at(s.key);
            return std::make_tuple(s.points, s.frameDifference(), between.points, between.frameDifference, s.framesFor);
        };
        std::sort(all.begin(), all.end(), [&](const Standing &a, const Standing &b) {
            const auto first = order(a);
            const auto second = order(b);
            if (first != second)
                return first > second;
            return std::tie(a.name, a.key) < std::tie(b.name, b.key);
        });
        return all;
    }

private:
    Standing &standingOf(const Side &side)
    {
        const bool made = !m_standings.contains(side.key);
        Standing &standing = m_standings[side.key];
        standing.key = side.key;
        // The name given them, else their own name as last typed (games are
        // counted in the order they were started), before any spelling
        // merged into it.
        if (!side.calledBy.empty())
            standing.name = side.calledBy;
        else if (made || side.ownSpelling)
            standing.name = side.name;
        return standing;
    }

    // A mini-table of the games between players level on points and frame
    // difference, for each player.
    std::map<std::string, HeadToHead> headToHeads() const
    {
        std::map<std::string, HeadToHead> between;
        for (const auto &[key, standing] : m_standings)
            between[key];
        for (const auto &[game, outcome] : m_counted) {
            const Side &one = game->sides[0];
            const Side &two = game->sides[1];
            if (one.key.empty() || two.key.empty() || one.key == two.key
                || tiedOn(m_standings.at(one.key)) != tiedOn(m_standings.at(two.key)))
                continue;
            for (std::size_t side = 0; side < 2; ++side) {
                HeadToHead &mine = between[game->sides[side].key];
                mine.frameDifference += game->sides[side].framesWon - game->sides[side].framesLost;
                if (outcome == Outcome::drawn)
                    mine.points += m_points.draw;
                else
                    mine.points += game->winner == static_cast<int>(side) + 1 ? m_points.win : m_points.loss;
            }
        }
        return between;
    }

    Points m_points;
    std::map<std::string, Standing> m_standings;
    std::vector<std::pair<const GameFigures *, Outcome>> m_counted;
};

} // namespace

Table table(const std::string &competition, const Points &points, const std::vector<GameFigures> &games)
{
    Table table{competition, points, {}, {}, {}};
    std::vector<const GameFigures *> inOrder;
    for (const GameFigures &game : games)
        inOrder.push_back(&game);
    std::sort(inOrder.begin(), inOrder.end(), [](const GameFigures *a, const GameFigures *b) {
        return std::tie(a->started, a->game) < std::tie(b->started, b->game);
    });
    Standings standings(points);
    for (const GameFigures *game : inOrder) {
        const Outcome outcome = outcomeOf(*game, points);
        if (outcome != Outcome::uncounted)
            standings.count(*game, outcome);
        Result result;
        result.game = game->game;
        result.started = game->started;
        result.finished = game->finished;
        result.drawn = outcome == Outcome::drawn;
        for (std::size_t side = 0; side < 2; ++side) {
            result.names[side] = game->sides[side].name;
            result.frames[side] = game->sides[side].framesWon;
        }
        table.results.push_back(result);
        for (const record::Break &made : game->breaks50) {
            const std::size_t side = static_cast<std::size_t>(made.player - 1);
            if (game->sides[side].key.empty())
                continue;
            table.breaks50.push_back({game->sides[side].name, made.points, game->game, made.frame, made.started});
        }
    }
    table.standings = standings.ordered();
    std::stable_sort(table.breaks50.begin(), table.breaks50.end(),
                     [](const BigBreak &a, const BigBreak &b) { return a.points > b.points; });
    return table;
}

} // namespace league

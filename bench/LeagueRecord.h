#pragma once
// Games of a competition put on record at once, written straight into a
// games file in one transaction, as the program would have written them
// step by step: for the league's benchmark (10,000 games) and its process
// test (a few known ones). Each frame is won by a break of reds and blacks
// made by its winner, who comes to the table by the other's miss.

#include <cstdint>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "events.h"
#include "journal.h"

namespace leaguerecord {

struct Played
{
    std::string one;
    std::string two;
    int framesOne = 0;
    int framesTwo = 0;
    bool finished = true; // unfinished: the game is one of a frame more
    std::int64_t start = 0;
    std::string competition; // empty: none
    // The pairs of a red and a black in each frame's winning break, in
    // turn; 1 when none is given.
    std::vector<int> breakPairs;
};

namespace detail {

using namespace scoring::action;

// The steps of a game: the loser's frames first, each winner's break, 30
// seconds a step.
inline std::vector<history::Event> eventsOf(const Played &game)
{
    scoring::GameSetup setup;
    setup.player1name = game.one;
    setup.player2name = game.two;
    const int most = std::max(game.framesOne, game.framesTwo);
    setup.firstto = static_cast<std::int16_t>(game.finished ? most : most + 1);
    std::int64_t time = game.start;
    std::vector<history::Event> events{{history::Event::Kind::action, {StartGame{setup}, time}}};
    history::History played;
    played.play(events.front());
    const auto take = [&](const scoring::Action &action) {
        const history::Event event{history::Event::Kind::action, {action, time += 30'000}};
        if (played.play(event))
            events.push_back(event);
    };
    const int loser = game.framesOne < game.framesTwo ? 1 : 2;
    const int lost = loser == 1 ? game.framesOne : game.framesTwo;
    for (int frame = 0; frame < game.framesOne + game.framesTwo; ++frame) {
        const int winner = frame < lost ? loser : 3 - loser;
        if (played.state().match.atthetable != winner)
            take(EndOfBreak{});
        const std::size_t at = static_cast<std::size_t>(frame);
        const int pairs = at < game.breakPairs.size() ? game.breakPairs[at] : 1;
        for (int pair = 0; pair < pairs; ++pair) {
            take(PotRed{});
            take(PotColour{scoring::Colour::black});
        }
        take(EndFrame{});
        take(CloseFrame{});
    }
    return events;
}

} // namespace detail

// Short games, first to 2, between players drawn in turn by a fixed seed,
// `apart` milliseconds apart from `start`, one in `oneIn` of them in the
// competition. Each frame is won by a break of 8 to 112,
// so that some are of 50 and of 100 or more. The players are members
// ("Member 7"): the setup's own "Player 1" and "Player 2" are no one.
inline std::vector<Played> clubGames(int count, int players, int oneIn, const std::string &competition,
                                     std::int64_t start, std::int64_t apart)
{
    std::vector<Played> games;
    std::uint32_t seed = 2026;
    const auto next = [&seed](int below) {
        seed = seed * 1'103'515'245u + 12'345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(below));
    };
    for (int at = 0; at < count; ++at) {
        const int one = next(players);
        const int two = (one + 1 + next(players - 1)) % players;
        const bool oneWins = next(2) == 0;
        Played game{"Member " + std::to_string(one + 1),
                    "Member " + std::to_string(two + 1),
                    oneWins ? 2 : next(2),
                    oneWins ? next(2) : 2,
                    true,
                    start + at * apart,
                    at % oneIn == 0 ? competition : std::string(),
                    {}};
        for (int frame = 0; frame < 3; ++frame)
            game.breakPairs.push_back(1 + next(14));
        games.push_back(game);
    }
    return games;
}

// Writes the games into the folder's games file, making it when missing.
inline bool write(const std::string &folder, const std::vector<Played> &games, std::string &error)
{
    // Made, or brought to this layout, by the journal itself.
    if (!journal::Journal::open(folder, error))
        return false;
    sqlite3 *db = nullptr;
    const std::string file = folder + "/" + journal::fileName;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *game = nullptr;
    sqlite3_stmt *event = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO games (player1, player2, first_to, setup_p1_score, setup_p2_score, "
                       "setup_p1_frames, setup_p2_frames, setup_reds, started, finished, competition) "
                       "VALUES (?, ?, ?, 0, 0, 0, 0, 15, ?, ?, ?)",
                       -1, &game, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO events (game, seq, time, kind, a, b, c, p1_frames, p2_frames, p1_score, "
                       "p2_score) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &event, nullptr);
    bool ok = true;
    for (const Played &each : games) {
        const std::vector<history::Event> events = detail::eventsOf(each);
        history::History played;
        const scoring::GameSetup &setup = std::get<scoring::action::StartGame>(events.front().step.action).setup;
        sqlite3_bind_text(game, 1, each.one.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(game, 2, each.two.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(game, 3, setup.firstto);
        sqlite3_bind_int64(game, 4, each.start);
        sqlite3_bind_int(game, 5, each.finished ? 1 : 0);
        if (each.competition.empty())
            sqlite3_bind_null(game, 6);
        else
            sqlite3_bind_text(game, 6, each.competition.c_str(), -1, SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(game) == SQLITE_DONE;
        sqlite3_reset(game);
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        std::int64_t seq = 0;
        for (const history::Event &step : events) {
            played.play(step);
            const journal::Row row = journal::toRow(step);
            const scoring::MatchState &match = played.state().match;
            sqlite3_bind_int64(event, 1, id);
            sqlite3_bind_int64(event, 2, seq++);
            sqlite3_bind_int64(event, 3, row.time);
            sqlite3_bind_text(event, 4, row.kind.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(event, 5, row.a);
            sqlite3_bind_int64(event, 6, row.b);
            sqlite3_bind_int64(event, 7, row.c);
            sqlite3_bind_int(event, 8, match.p1frameswon);
            sqlite3_bind_int(event, 9, match.p2frameswon);
            sqlite3_bind_int(event, 10, match.p1score);
            sqlite3_bind_int(event, 11, match.p2score);
            ok = ok && sqlite3_step(event) == SQLITE_DONE;
            sqlite3_reset(event);
        }
    }
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(game);
    sqlite3_finalize(event);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

} // namespace leaguerecord

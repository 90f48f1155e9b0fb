// Writes games of a league to a journal at once: the games given as
// results, or so many games among so many players, one in so many of them
// in the competition (as the benchmark's record is made).
//
// Usage: bench_makeleague FOLDER COMPETITION RESULT...   RESULT: "Ann 2-1 Bea", "Ann 1-1 Bea?" unfinished
//        bench_makeleague FOLDER COMPETITION --random GAMES PLAYERS ONE_IN
// Results are a day apart from 1 December 2026, 19:00 UTC; each frame is won
// by a break of 56 in the first game, 8 in the others.

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "LeagueRecord.h"

namespace {

constexpr std::int64_t december = 1'796'151'600'000; // 2026-12-01 19:00 UTC
constexpr std::int64_t day = 86'400'000;

bool results(int count, char *given[], const std::string &competition, std::vector<leaguerecord::Played> &games)
{
    static const std::regex pattern(R"((.+) (\d+)-(\d+) (.+?)(\??))");
    for (int at = 0; at < count; ++at) {
        std::cmatch parts;
        if (!std::regex_match(given[at], parts, pattern))
            return false;
        leaguerecord::Played game{
            parts[1],    parts[4], std::stoi(parts[2]), std::stoi(parts[3]), parts[5] != "?", december + at * day,
            competition, {}};
        if (at == 0)
            game.breakPairs.assign(8, 7);
        games.push_back(game);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<leaguerecord::Played> games;
    const bool randomly = argc == 7 && std::string(argv[3]) == "--random";
    if (randomly)
        games = leaguerecord::clubGames(std::atoi(argv[4]), std::max(2, std::atoi(argv[5])),
                                        std::max(1, std::atoi(argv[6])), argv[2], december, day / 10);
    if (argc < 4 || (!randomly && !results(argc - 3, argv + 3, argv[2], games))) {
        std::fputs("usage: bench_makeleague FOLDER COMPETITION RESULT...\n"
                   "       bench_makeleague FOLDER COMPETITION --random GAMES PLAYERS ONE_IN\n",
                   stderr);
        return 2;
    }
    std::string error;
    if (!leaguerecord::write(argv[1], games, error)) {
        std::fprintf(stderr, "bench_makeleague: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

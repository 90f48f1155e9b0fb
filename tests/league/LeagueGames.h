#pragma once
// Games for the league's figures, read from their steps as the record reads
// them: steps a minute apart from a known start, and whole games told as
// their result ("Ann 2-1 Bea"), each frame settled on the scores.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league.h"
#include "record.h"

namespace leaguegames {

using namespace scoring::action;

inline constexpr std::int64_t minute = 60'000;
inline constexpr std::int64_t start = 1'765'540'800'000;

inline scoring::GameSetup setup(const std::string &one, const std::string &two, std::int16_t firstto)
{
    scoring::GameSetup made;
    made.player1name = one;
    made.player2name = two;
    made.firstto = firstto;
    return made;
}

// The steps of a game, a minute apart, from its start.
inline std::vector<history::Step> steps(const std::vector<scoring::Action> &actions, const scoring::GameSetup &setup,
                                        std::int64_t from = start)
{
    std::vector<history::Step> made{{StartGame{setup}, from}};
    std::int64_t time = from;
    for (const scoring::Action &action : actions)
        made.push_back({action, time += minute});
    return made;
}

// A frame won by the player, 1 to 0 on the scores.
inline void frameTo(int player, std::vector<scoring::Action> &actions)
{
    actions.push_back(ChangeScores{std::int16_t(player == 1 ? 1 : 0), std::int16_t(player == 2 ? 1 : 0), 15});
    actions.push_back(EndFrame{});
    actions.push_back(CloseFrame{});
}

// The figures of a game between two players, its keys their names in lower
// case: the frames each has won, the loser's first; unfinished, the game
// is one of a frame more than either has. A game taken up mid-match
// is set up with the frames each had won by then (setUp), and plays the rest.
inline league::GameFigures result(std::int64_t number, const std::string &one, int framesOne, const std::string &two,
                                  int framesTwo, bool finished = true, std::array<int, 2> setUp = {})
{
    const int most = std::max(framesOne, framesTwo);
    scoring::GameSetup made = setup(one, two, static_cast<std::int16_t>(finished ? most : most + 1));
    made.p1frameswon = static_cast<std::int16_t>(setUp[0]);
    made.p2frameswon = static_cast<std::int16_t>(setUp[1]);
    std::vector<scoring::Action> actions;
    const int loser = framesOne < framesTwo ? 1 : 2;
    const int lost = (loser == 1 ? framesOne : framesTwo) - setUp[std::size_t(loser - 1)];
    for (int frame = 0; frame < framesOne + framesTwo - setUp[0] - setUp[1]; ++frame)
        frameTo(frame < lost ? loser : 3 - loser, actions);
    league::GameFigures figures =
        league::figuresOf(record::read(steps(actions, made, start + number * 60 * minute)), number);
    for (league::Side &side : figures.sides) {
        side.key = side.name;
        for (char &c : side.key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return figures;
}

} // namespace leaguegames

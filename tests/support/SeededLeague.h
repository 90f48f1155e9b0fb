#pragma once
// Games put on record for the Players and league table tests, beside
// seeded::threeFrames() (Ann Carter beats Bea Lindqvist 2-1 on 5 December
// 2026), each a first to 1 with figures known, and a competition to put
// them in.

#include "Game.h"
#include "SeededGames.h"

namespace seeded {

// Monday 7 December 2026, from 18:00: Cara Dunne 7 (a red and the pink),
// then A. Carter (Ann Carter, typed otherwise) 56, seven reds and blacks;
// End Frame, 7-56: A. Carter wins 1-0.
inline Steps fiftyBreak()
{
    Steps steps(setup("Cara Dunne", "A. Carter", 1), QDateTime(QDate(2026, 12, 7), QTime(18, 0)));
    steps.then(1, {red, pink, miss});
    for (int pot = 0; pot < 7; ++pot)
        steps.then(1, {red, black});
    steps.then(1, {endFrame, closeFrame});
    return steps;
}

// Wednesday 9 December 2026, from 20:00: Bea Lindqvist beats Cara Dunne
// 1-0, on a red and the black.
inline Steps beaBeatsCara()
{
    Steps steps(setup("Bea Lindqvist", "Cara Dunne", 1), QDateTime(QDate(2026, 12, 9), QTime(20, 0)));
    steps.then(1, {red, black, miss, endFrame, closeFrame});
    return steps;
}

// Puts a game on record in a competition.
inline std::int64_t inCompetition(const Steps &steps, const QString &competition)
{
    const std::int64_t game = onRecord(steps);
    QString error;
    if (!Scoreboard::game().leagues().setCompetition(game, competition, error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return game;
}

} // namespace seeded

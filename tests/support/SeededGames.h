#pragma once
// Games put on record for the report and Past Games tests, with the times
// their steps were taken: a game of three frames whose every figure is
// known, an unfinished one, and games of any number of short frames.

#include <QTest>

#include "Game.h"
#include "Scoreboard.h"
#include "SeededSteps.h"

namespace seeded {

// Puts the game on record in the journal of the game in play.
inline std::int64_t onRecord(const Steps &steps)
{
    QString error;
    const std::optional<std::int64_t> id = Scoreboard::game().onRecord().add(steps.events(), error);
    if (!id)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return id.value_or(0);
}

// Saturday 5 December 2026, from 19:00: Ann Carter beats Bea Lindqvist 2-1,
// breaking off in turn.
//   Frame 1, a minute a step: Ann 24 (three reds and blacks), Bea 7;
//     End Frame at 19:11, 24-7 to Ann, closed at 19:12.
//   Frame 2, two minutes a step: Bea makes 32 (four reds and blacks), Ann
//     fouls (4); End Frame at 19:34, 0-36 to Bea, closed at 19:36.
//   Frame 3, three minutes a step: Ann 40 (five reds and blacks), Bea 6 (a
//     red and the blue); End Frame at 20:18, 40-6 to Ann, closed at 20:21.
inline Steps threeFrames()
{
    Steps steps(setup("Ann Carter", "Bea Lindqvist", 2), QDateTime(QDate(2026, 12, 5), QTime(19, 0)));
    steps.then(1, {red, black, red, black, red, black, miss, red, pink, miss, endFrame, closeFrame});
    steps.then(2, {red, black, red, black, red, black, red, black, miss, Foul{4}, endFrame, closeFrame});
    steps.then(3, {red, black, red, black, red, black, red, black, red, black, miss, red, blue, endFrame, closeFrame});
    return steps;
}

// Tuesday 8 December 2026, from 18:00: Cara Dunne and Dee Moss, 1-0 in a
// first to 2, the second frame, broken off by Dee, left at 0-8.
inline Steps unfinished()
{
    Steps steps(setup("Cara Dunne", "Dee Moss", 2), QDateTime(QDate(2026, 12, 8), QTime(18, 0)));
    steps.then(1, {red, black, endFrame, closeFrame, red, black});
    return steps;
}

// A finished game of so many frames, each a red and the black to player 1
// and End Frame, five minutes a step, from 1 December 2026; player 2 misses
// the break-off of every other frame.
inline Steps framesOf(int frames)
{
    Steps steps(setup("Ann Carter", "Bea Lindqvist", std::int16_t(frames)),
                QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 2 == 1)
            steps.then(5, {miss});
        steps.then(5, {red, black, endFrame, closeFrame});
    }
    return steps;
}

} // namespace seeded

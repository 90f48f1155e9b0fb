#pragma once
// Pots clicked on the main screen as an operator clicks them, a red and the
// black in turn, each timed from the press until the new score has been
// painted: what the benchmarks of the program run inside a test measure a
// change against.

#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QTest>
#include <QWindow>

#include "ColourLabel.h"
#include "Main.h"
#include "Paints.h"
#include "Scoreboard.h"

namespace bench {

// The first player's score, which every pot of the first player's changes.
inline ColourLabel *firstScore()
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(QStringLiteral("MainScreen"), QStringLiteral("p1name")));
}

// A red and the black in turn, as the pots go: where each is clicked on the
// main screen.
inline QPoint nextPot(int pot)
{
    return Scoreboard::clientArea()->mapTo(MainScreen, pot % 2 ? QPoint(310, 298) : QPoint(310, 256));
}

// A press on the pot's ball until the new score has been painted, in ms.
inline double pressToPaint(int pot)
{
    const int paints = Paints::of(firstScore());
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, nextPot(pot));
    while (Paints::of(firstScore()) == paints && clock.elapsed() < 1000)
        QCoreApplication::processEvents();
    const double elapsed = clock.nsecsElapsed() / 1e6;
    QTest::mouseRelease(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, nextPot(pot));
    return elapsed;
}

// Turns of the event loop for the given time: the pause between two pots.
inline void turnFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents();
}

// Pots from the given one on, one every apartMs as at a table, the event
// loop turning in between; each timed from its press to its paint.
inline std::vector<double> potsAsAtATable(int first, int count, int apartMs = 100)
{
    std::vector<double> latencies;
    while (int(latencies.size()) < count) {
        turnFor(apartMs);
        latencies.push_back(pressToPaint(first + int(latencies.size())));
    }
    return latencies;
}

} // namespace bench

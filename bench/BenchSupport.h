#pragma once
// What the benchmarks that run the whole program inside a test share: the
// screen's timers held, the event loop let run until the screen is still,
// and the median of a run of figures.

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "MainScreen.h"
#include "Scoreboard.h"

namespace bench {

// The timers of the screen held, so that only what a benchmark does runs.
inline void holdTimers()
{
    for (QTimer *timer : Scoreboard::mainScreen()->findChildren<QTimer *>())
        timer->stop();
}

// Turns of the event loop until what was asked of the screen is done, and
// then, if asked, a pause for the window system.
inline void settle(int pauseMs = 0)
{
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    if (pauseMs > 0)
        QTest::qWait(pauseMs);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace bench

// The cost of the main screen's refresh and how fast a pot reaches the
// screen, measured in the whole program run inside a test:
//   - the time of one refresh (Timer2Timer) when nothing has changed;
//   - the repaints such a refresh causes (none is the aim);
//   - the time from a press on a ball until the new score has been painted,
//     and the passes of the event loop that took (the press's own pass is
//     the first); the black that ends the frame, which also opens the End of
//     Frame window, is reported apart;
//   - the same three with the audience display open: a refresh of both
//     windows, their repaints, and a press until both have painted.
// Each figure is printed as a "figure:" line for bench/run.sh to collect.

#include <algorithm>
#include <vector>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Audience.h"
#include "BenchSupport.h"
#include "ColourLabel.h"
#include "FitLabel.h"
#include "Main.h"
#include "Paints.h"
#include "Panel.h"
#include "Scoreboard.h"

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

int allPaints()
{
    int paints = 0;
    for (const ColourLabel *label : MainScreen->findChildren<ColourLabel *>())
        paints += Paints::of(label);
    for (const Panel *panel : MainScreen->findChildren<Panel *>())
        paints += Paints::of(panel);
    if (audienceScreen())
        for (const FitLabel *label : audienceScreen()->findChildren<FitLabel *>())
            paints += Paints::of(label);
    return paints;
}

void holdTimers()
{
    bench::holdTimers();
}

// The paints of the window system land too.
void settle()
{
    bench::settle(50);
}

} // namespace

class BenchRefresh : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace(); // its clock stands still
        m_board->startGame();
        holdTimers();
        MainScreen->Timer2Timer();
        settle();
    }
    void cleanup() { m_board.reset(); }

    void refreshWhenNothingChanged();
    void repaintsOfAnUnchangedRefresh();
    void fromPressToPaintedScore();
    void withTheAudienceDisplayOpen();

private:
    std::optional<Scoreboard> m_board;
};

void BenchRefresh::refreshWhenNothingChanged()
{
    QBENCHMARK {
        MainScreen->Timer2Timer();
    }

    // The same, timed by hand over many calls, for the table.
    const int calls = 20000;
    QElapsedTimer clock;
    clock.start();
    for (int call = 0; call < calls; ++call)
        MainScreen->Timer2Timer();
    std::printf("figure: refresh_us=%.3f\n", clock.nsecsElapsed() / 1000.0 / calls);
}

void BenchRefresh::repaintsOfAnUnchangedRefresh()
{
    const int before = allPaints();
    const int ticks = 100;
    for (int tick = 0; tick < ticks; ++tick) {
        MainScreen->Timer2Timer();
        QCoreApplication::processEvents();
    }
    settle();
    std::printf("figure: refresh_repaints=%d ticks=%d\n", allPaints() - before, ticks);
}

void BenchRefresh::fromPressToPaintedScore()
{
    // Red and black in turn, then the colours in order: every press scores.
    const QPoint red{310, 256};
    const QPoint colours[] = {{270, 111}, {350, 112}, {310, 112}, {309, 180}, {310, 235}, {310, 298}};
    std::vector<QPoint> presses;
    for (int reds = 0; reds < 15; ++reds)
        presses.insert(presses.end(), {red, colours[5]});
    presses.insert(presses.end(), std::begin(colours), std::end(colours));

    auto *score =
        qobject_cast<ColourLabel *>(Scoreboard::control(QStringLiteral("MainScreen"), QStringLiteral("p1name")));
    QVERIFY(score);
    std::vector<double> latencies;
    double frameEnd = 0;
    int mostPasses = 0;
    for (const QPoint &onBoard : presses) {
        // Points of the scoreboard, under the menu bar.
        const QPoint where = Scoreboard::clientArea()->mapTo(MainScreen, onBoard);
        const QString scoreBefore = score->text();
        const int paintsBefore = Paints::of(score);
        QElapsedTimer clock;
        clock.start();
        // The press is delivered and then the event loop makes one pass.
        QTest::mousePress(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        int passes = 1;
        while (Paints::of(score) == paintsBefore && clock.elapsed() < 1000) {
            QCoreApplication::processEvents();
            ++passes;
        }
        const double milliseconds = clock.nsecsElapsed() / 1e6;
        mostPasses = std::max(mostPasses, passes);
        QTest::mouseRelease(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        QVERIFY2(score->text() != scoreBefore,
                 qPrintable(QStringLiteral("no pot at %1,%2").arg(onBoard.x()).arg(onBoard.y())));
        if (Scoreboard::window(QStringLiteral("Form1"))->isVisible()) {
            frameEnd = milliseconds; // the black has ended the frame
            break;
        }
        latencies.push_back(milliseconds);
        settle();
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("figure: press_to_paint_ms_median=%.3f press_to_paint_ms_max=%.3f presses=%zu "
                "frame_end_press_ms=%.3f press_to_paint_passes_max=%d\n",
                latencies[latencies.size() / 2], latencies.back(), latencies.size(), frameEnd, mostPasses);
}

void BenchRefresh::withTheAudienceDisplayOpen()
{
    QTest::keyClick(MainScreen->windowHandle(), Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowExposed(audienceScreen()));
    audienceScreen()->resize(1280, 720);
    settle();

    const int calls = 20000;
    QElapsedTimer clock;
    clock.start();
    for (int call = 0; call < calls; ++call)
        MainScreen->Timer2Timer();
    const double refreshUs = clock.nsecsElapsed() / 1000.0 / calls;

    const int before = allPaints();
    for (int tick = 0; tick < 100; ++tick) {
        MainScreen->Timer2Timer();
        QCoreApplication::processEvents();
    }
    settle();
    const int repaints = allPaints() - before;

    // A red and the black in turn, until both windows have painted the score.
    auto *score =
        qobject_cast<ColourLabel *>(Scoreboard::control(QStringLiteral("MainScreen"), QStringLiteral("p1name")));
    auto *audienceScore = audienceScreen()->findChild<FitLabel *>(QStringLiteral("audiencep1score"));
    std::vector<double> latencies;
    for (int pot = 0; pot < 30; ++pot) {
        const QPoint where = Scoreboard::clientArea()->mapTo(MainScreen, pot % 2 ? QPoint(310, 298) : QPoint(310, 256));
        const int paints = Paints::of(score);
        const int audiencePaints = Paints::of(audienceScore);
        QElapsedTimer press;
        press.start();
        QTest::mousePress(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        while ((Paints::of(score) == paints || Paints::of(audienceScore) == audiencePaints) && press.elapsed() < 1000)
            QCoreApplication::processEvents();
        latencies.push_back(press.nsecsElapsed() / 1e6);
        QTest::mouseRelease(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        settle();
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("figure: audience_refresh_us=%.3f audience_repaints=%d audience_press_ms_median=%.3f "
                "audience_press_ms_max=%.3f\n",
                refreshUs, repaints, latencies[latencies.size() / 2], latencies.back());
}

QTEST_MAIN(BenchRefresh)
#include "bench_refresh.moc"

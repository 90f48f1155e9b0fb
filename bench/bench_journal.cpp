// What keeping every step on disk costs the operator, measured in the whole
// program run inside a test, side by side in one run:
//   - a press on a ball until the new score is painted, with the journal
//     and without it, in turns;
//   - Ctrl+Z and Ctrl+Y until the score is painted, after 20,000 actions of
//     history and after 20;
//   - "Resume" on a game of 20,000 actions until its score is painted.
// Each figure is printed as a "figure:" line for bench/run.sh to collect.

#include <algorithm>
#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "BenchSupport.h"
#include "Clock.h"
#include "ColourLabel.h"
#include "Game.h"
#include "LongGame.h"
#include "MainScreen.h"
#include "Paints.h"
#include "Scoreboard.h"

namespace {

using bench::holdTimers;
using bench::median;
using bench::settle;

ColourLabel *scoreLabel()
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(QStringLiteral("MainScreen"), QStringLiteral("p1name")));
}

// Milliseconds from the input until the score has been painted anew.
double untilScorePainted(const std::function<void()> &input)
{
    ColourLabel *score = scoreLabel();
    const int paintsBefore = Paints::of(score);
    QElapsedTimer clock;
    clock.start();
    input();
    while (Paints::of(score) == paintsBefore && clock.elapsed() < 2000)
        QCoreApplication::processEvents();
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    settle();
    return milliseconds;
}

void pressOnBoard(QPoint onBoard)
{
    const QPoint where = Scoreboard::clientArea()->mapTo(Scoreboard::mainScreen(), onBoard);
    QTest::mousePress(Scoreboard::mainScreen()->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseRelease(Scoreboard::mainScreen()->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
}

} // namespace

class BenchJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        wallclock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 12), QTime(12, 0, 0)); });
    }

    void potWithAndWithoutTheJournal();
    void undoAndRedoWithLongAndShortHistory();
    void resumeALongGame();
};

void BenchJournal::potWithAndWithoutTheJournal()
{
    const QPoint red{310, 256};
    const QPoint black{310, 298};
    std::vector<double> saved;
    std::vector<double> unsaved;
    // In turns, so that a drift of the machine's speed touches both.
    for (int round = 0; round < 6; ++round) {
        for (const bool journal : {true, false}) {
            Scoreboard board(Scoreboard::Start{{}, false, {}, journal});
            board.startGame();
            holdTimers();
            settle();
            for (int pair = 0; pair < 5; ++pair)
                for (const QPoint where : {red, black})
                    (journal ? saved : unsaved).push_back(untilScorePainted([&] { pressOnBoard(where); }));
        }
    }
    std::printf("figure: pot_journal_ms=%.3f pot_unsaved_ms=%.3f pot_journal_max_ms=%.3f pots=%zu\n", median(saved),
                median(unsaved), *std::max_element(saved.begin(), saved.end()), saved.size());
}

void BenchJournal::undoAndRedoWithLongAndShortHistory()
{
    for (const int actions : {20000, 21}) {
        QTemporaryDir folder;
        std::string error;
        QVERIFY2(longgame::write(folder.path().toStdString(), actions, 10, error), error.c_str());
        Scoreboard board(Scoreboard::Start{folder.path(), true, {}, true});
        Scoreboard::waitForTheMainScreen();
        holdTimers();
        settle();
        std::vector<double> steps;
        const auto key = [](Qt::Key key) {
            return [key] { QTest::keyClick(Scoreboard::mainScreen()->windowHandle(), key, Qt::ControlModifier); };
        };
        for (int step = 0; step < 20; ++step)
            steps.push_back(untilScorePainted(key(Qt::Key_Z)));
        for (int step = 0; step < 20; ++step)
            steps.push_back(untilScorePainted(key(Qt::Key_Y)));
        std::printf("figure: undo_redo_%d_ms=%.3f undo_redo_%d_max_ms=%.3f history_%d=%zu\n", actions, median(steps),
                    actions, *std::max_element(steps.begin(), steps.end()), actions,
                    Scoreboard::game().history().doneCount());
    }
}

void BenchJournal::resumeALongGame()
{
    QTemporaryDir folder;
    std::string error;
    QVERIFY2(longgame::write(folder.path().toStdString(), 20000, 10, error), error.c_str());
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        Scoreboard board(Scoreboard::Start{folder.path(), false, {}, true});
        QWidget *resume = Scoreboard::control(QStringLiteral("SetupForm"), QStringLiteral("resumebutton"));
        QVERIFY(resume->isVisible());
        holdTimers();
        settle();
        // The press, the hand-off that the start-up poll makes, and the paint.
        times.push_back(untilScorePainted([&] {
            QTest::mouseClick(resume, Qt::LeftButton);
            Scoreboard::mainScreen()->findChild<QTimer *>(QStringLiteral("Timer1"))->start(0);
        }));
        QVERIFY(scoreLabel()->text().endsWith(QStringLiteral("Ann")));
    }
    std::printf("figure: resume_20000_ms=%.3f\n", median(times));
}

QTEST_MAIN(BenchJournal)
#include "bench_journal.moc"

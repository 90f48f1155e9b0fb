// What the windows over the whole record cost with a club's record of
// 10,000 short games among 40 players, 1,000 of them in one competition
// (LeagueRecord.h), measured in the whole program run inside a test and
// opened as a person opens them:
//   - Game > Players… until the list has been painted;
//   - League Table… with the competition of 1,000 games chosen until its
//     standings have been painted;
//   - a player's page, by Enter on the Players list, until its games and
//     its chart have been painted;
// each with the figures kept from a reading before (as on a club's second
// opening of a window), and cold: just after a change to the record, which
// has every game's figures read again from the games file. And a pot,
// press to paint, with those 10,000 games on record beside an empty record,
// in turn. Each window is closed and opened again for every run.
//
// Prints its rows of bench/run.sh's table. BENCH_RECORD_ROUNDS: runs of
// each (7 by default).

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "BenchSupport.h"
#include "DesktopPots.h"
#include "Game.h"
#include "LeagueRecord.h"
#include "Leagues.h"
#include "Main.h"
#include "Paints.h"
#include "Scoreboard.h"

namespace {

const QString competition = QStringLiteral("Club League");
constexpr int potsEachStart = 10;

int rounds()
{
    const int given = qEnvironmentVariableIntValue("BENCH_RECORD_ROUNDS");
    return given > 0 ? given : 7;
}

struct Runs
{
    std::vector<double> kept;
    std::vector<double> cold;
};

QAbstractItemView *view(const char *window, const char *name)
{
    return qobject_cast<QAbstractItemView *>(
        Scoreboard::control(QString::fromLatin1(window), QString::fromLatin1(name)));
}

// Milliseconds from the input until every widget given has been painted
// again and the view has rows.
double untilPainted(const std::vector<QWidget *> &widgets, QAbstractItemView *rowsIn,
                    const std::function<void()> &input)
{
    std::vector<int> before;
    for (QWidget *widget : widgets)
        before.push_back(Paints::of(widget));
    const auto painted = [&] {
        for (std::size_t at = 0; at < widgets.size(); ++at)
            if (Paints::of(widgets[at]) == before[at])
                return false;
        return rowsIn->model()->rowCount() > 0;
    };
    QElapsedTimer clock;
    clock.start();
    input();
    while (!painted() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    bench::settle(20);
    return milliseconds;
}

// A change to the record that has every game's figures read again: the
// points of another competition.
void changeTheRecord()
{
    static int change = 0;
    QString why;
    QVERIFY2(Scoreboard::game().leagues().setPoints(QStringLiteral("Other"), {2, 1, ++change}, why), qPrintable(why));
}

// The runs of an opening, kept and cold in turn.
Runs timedRuns(const std::function<double()> &opening)
{
    Runs runs;
    for (int round = 0; round < rounds(); ++round) {
        runs.kept.push_back(opening());
        changeTheRecord();
        runs.cold.push_back(opening());
    }
    return runs;
}

void trigger(const char *action)
{
    MainScreen->findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

const char *verdict(bool met)
{
    return met ? "met" : "**over**";
}

// The two rows of an opening: kept, then cold.
void printRows(const char *what, const Runs &runs, double goalMs)
{
    const double kept = bench::median(runs.kept);
    const double cold = bench::median(runs.cold);
    std::printf("| %s, 10,000 games on record, the figures kept from a reading before | %.1f ms median, %.1f ms "
                "worst | | | < %g ms | %s | |\n",
                what, kept, *std::max_element(runs.kept.begin(), runs.kept.end()), goalMs, verdict(kept < goalMs));
    std::printf("| The same just after a change to the record (every game's figures read again) | %.1f ms median, "
                "%.1f ms worst | | | < %g ms | %s | |\n",
                cold, *std::max_element(runs.cold.begin(), runs.cold.end()), goalMs, verdict(cold < goalMs));
}

} // namespace

class BenchRecordWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_board.reset(); }

    void players();
    void leagueTable();
    void playersPage();
    void potBesideAnEmptyRecord();

private:
    // The program on the club's record, a game started; the windows over
    // the record opened once, so that the figures are kept.
    void startOnTheClub();

    QTemporaryDir m_club;
    std::optional<Scoreboard> m_board;
};

void BenchRecordWindows::initTestCase()
{
    std::string error;
    // 2025-01-01 12:00 UTC on, an hour apart; one game in ten in the competition.
    const auto club = leaguerecord::clubGames(10'000, 40, 10, competition.toStdString(), 1'735'732'800'000, 3'600'000);
    QVERIFY2(leaguerecord::write(m_club.path().toStdString(), club, error), error.c_str());
}

void BenchRecordWindows::startOnTheClub()
{
    m_board.emplace(Scoreboard::Start{m_club.path(), false, {}, true});
    m_board->startGame();
    bench::holdTimers();
    trigger("actionPlayers");
    QTRY_VERIFY_WITH_TIMEOUT(view("PlayersScreen", "playersList")->model()->rowCount() == 40, 30'000);
    Scoreboard::window(QStringLiteral("PlayersScreen"))->close();
    bench::settle();
}

void BenchRecordWindows::players()
{
    startOnTheClub();
    QWidget *window = Scoreboard::window(QStringLiteral("PlayersScreen"));
    QAbstractItemView *list = view("PlayersScreen", "playersList");
    const Runs runs = timedRuns([&] {
        const double took = untilPainted({list->viewport()}, list, [] { trigger("actionPlayers"); });
        window->close();
        return took;
    });
    QCOMPARE(list->model()->rowCount(), 40);
    printRows("Game > Players… to the list painted", runs, 200);
}

void BenchRecordWindows::leagueTable()
{
    startOnTheClub();
    trigger("actionLeagueTable");
    QWidget *window = Scoreboard::window(QStringLiteral("LeagueScreen"));
    QAbstractItemView *standings = view("LeagueScreen", "standingsTable");
    window->close();
    const Runs runs = timedRuns([&] {
        const double took = untilPainted({standings->viewport()}, standings, [] { trigger("actionLeagueTable"); });
        window->close();
        return took;
    });
    QCOMPARE(
        qobject_cast<QComboBox *>(Scoreboard::control(QStringLiteral("LeagueScreen"), QStringLiteral("competitionBox")))
            ->currentText(),
        competition);
    QCOMPARE(standings->model()->rowCount(), 40);
    printRows("League Table… of the 1,000 games of a competition to its standings painted", runs, 100);
}

void BenchRecordWindows::playersPage()
{
    startOnTheClub();
    trigger("actionPlayers");
    // The first player's page, once, so that the page is made.
    Scoreboard::key(QStringLiteral("PlayersScreen"), Qt::Key_Return);
    QTRY_VERIFY(Scoreboard::findWindow(QStringLiteral("PlayerPage")));
    QWidget *page = Scoreboard::window(QStringLiteral("PlayerPage"));
    QAbstractItemView *games = view("PlayerPage", "playergames");
    QWidget *chart = Scoreboard::control(QStringLiteral("PlayerPage"), QStringLiteral("breakchart"));
    page->close();
    bench::settle();
    bool everyPageShown = true;
    const Runs runs = timedRuns([&] {
        const double took = untilPainted({games->viewport(), chart}, games,
                                         [] { Scoreboard::key(QStringLiteral("PlayersScreen"), Qt::Key_Return); });
        everyPageShown = everyPageShown && page->isVisible();
        page->close();
        bench::settle();
        return took;
    });
    QVERIFY(everyPageShown);
    QVERIFY(games->model()->rowCount() > 100);
    printRows("A player's page, Enter on the Players list to its games and chart painted", runs, 50);
}

void BenchRecordWindows::potBesideAnEmptyRecord()
{
    std::vector<double> withClub;
    std::vector<double> withNone;
    // In turn, so that a drift of the machine's speed touches both.
    for (int round = 0; round < rounds(); ++round) {
        for (const bool club : {true, false}) {
            // A copy of the club's record, so that each start finds the same.
            QTemporaryDir folder;
            if (club)
                QVERIFY(QFile::copy(m_club.filePath(QStringLiteral("games.db")),
                                    folder.filePath(QStringLiteral("games.db"))));
            m_board.emplace(Scoreboard::Start{folder.path(), false, {}, true});
            m_board->startGame();
            bench::holdTimers();
            bench::settle(50);
            // A red and the black first, uncounted: the first paints warm up.
            bench::potsAsAtATable(0, 2);
            const std::vector<double> pots = bench::potsAsAtATable(2, potsEachStart);
            (club ? withClub : withNone).insert((club ? withClub : withNone).end(), pots.begin(), pots.end());
            m_board.reset();
        }
    }
    const double club = bench::median(withClub);
    const double none = bench::median(withNone);
    std::printf("| A pot, press to paint, 10,000 games on record | %.2f ms median, %.2f ms worst of %zu | %.2f ms "
                "(empty record) | %.2f | <= 1.2x empty | %s | |\n",
                club, *std::max_element(withClub.begin(), withClub.end()), withClub.size(), none, club / none,
                verdict(club <= none * 1.2));
    std::printf("| A pot, press to paint, empty record | %.2f ms median, %.2f ms worst of %zu | | | | | |\n", none,
                *std::max_element(withNone.begin(), withNone.end()), withNone.size());
}

QTEST_MAIN(BenchRecordWindows)
#include "bench_recordwindows.moc"

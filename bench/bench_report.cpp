// What the report and the list of past games cost, measured in the whole
// program run inside a test, each beside a reference in the same run:
//   - "Report..." in Past Games on a finished game of 35 frames (about
//     20,000 actions) until its chart has been painted; beside it, a game
//     of one frame;
//   - Ctrl+R on such a game in play (taken up from the record) until the
//     chart has been painted;
//   - Game > Past Games... until the list has been painted, with 1,000
//     games on record; beside it, with 10;
//   - a pot on the main screen until the new score is painted, with the
//     report of the long game in play open and closed; and the reading of
//     the game that the open report does a moment after each step.
// Each figure is printed as a "figure:" line for bench/run.sh to collect.

#include <algorithm>
#include <functional>
#include <vector>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Clock.h"
#include "Game.h"
#include "LongGame.h"
#include "MainScreen.h"
#include "Scoreboard.h"
#include "record.h"

namespace {

constexpr int rounds = 5;
constexpr int longGameFrames = 35;
constexpr int longGameActions = 20000;

// Sees a widget of one of the given names, or the viewport of one, painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QStringList &names) : m_names(names) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint
            && (m_names.contains(watched->objectName())
                || (watched->parent() && m_names.contains(watched->parent()->objectName()))))
            m_painted = true;
        return false;
    }

private:
    QStringList m_names;
    bool m_painted = false;
};

void settle()
{
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
}

// The timers of the main screen held, so that only what the bench does runs.
void holdTimers()
{
    for (QTimer *timer : Scoreboard::mainScreen()->findChildren<QTimer *>())
        timer->stop();
}

// Milliseconds from the input until one of the named widgets has been painted.
double untilPainted(const QStringList &names, const std::function<void()> &input)
{
    PaintWatch watch(names);
    QElapsedTimer clock;
    clock.start();
    input();
    while (!watch.painted() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    settle();
    return milliseconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void trigger(const char *action)
{
    Scoreboard::mainScreen()->findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

void click(const QString &window, const char *button)
{
    QTest::mouseClick(Scoreboard::control(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// Games of one frame each, a day apart, put on record at once.
bool addShortGames(const QString &folder, int games, std::string &error)
{
    using namespace scoring::action;
    auto journal = journal::Journal::open(folder.toStdString(), error);
    if (!journal)
        return false;
    const std::int64_t day = 86'400'000;
    for (int game = 0; game < games; ++game) {
        std::int64_t time = 1'700'000'000'000 + game * day;
        scoring::GameSetup setup = longgame::annAndBea(1);
        setup.player2name = "Bea " + std::to_string(game);
        std::vector<history::Event> events;
        for (const scoring::Action &action : std::vector<scoring::Action>{
                 StartGame{setup}, PotRed{}, PotColour{scoring::Colour::black}, EndFrame{}, CloseFrame{}})
            events.push_back({history::Event::Kind::action, {action, time += 60'000}});
        if (!journal->addGame(events, error))
            return false;
    }
    return true;
}

// The program on a copy of the games on record in the folder, so that each
// round starts from the same record: with a new game started on it, or with
// the latest unfinished game taken up at once.
void startOn(std::optional<Scoreboard> &board, std::optional<QTemporaryDir> &copy, const QString &folder,
             bool resume = false)
{
    board.reset();
    copy.emplace();
    QVERIFY(QFile::copy(folder + "/games.db", copy->path() + "/games.db"));
    board.emplace(Scoreboard::Start{copy->path(), resume, {}, true});
    if (resume)
        QTRY_VERIFY(Scoreboard::mainScreen()->isEnabled());
    else
        board->startGame();
    holdTimers();
    settle();
}

// A press on a ball of the main screen until the new score is painted
// beside either name, for either player may be at the table.
double pot(const char *ball)
{
    return untilPainted({"p1name", "p2name"}, [ball] {
        QWidget *shape = Scoreboard::control("MainScreen", QString::fromLatin1(ball));
        const QPoint where = shape->mapTo(Scoreboard::mainScreen(), shape->rect().center());
        QTest::mousePress(Scoreboard::mainScreen()->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        QTest::mouseRelease(Scoreboard::mainScreen()->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    });
}

// The frames the report lists, one a row.
int framesListed()
{
    return qobject_cast<QTableWidget *>(Scoreboard::control("ReportScreen", "reportframes"))->rowCount();
}

} // namespace

class BenchReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        wallclock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 12), QTime(12, 0, 0)); });
    }

    void reportOfAGameOnRecord();
    void reportOfTheGameInPlay();
    void pastGames();
};

void BenchReport::reportOfAGameOnRecord()
{
    QTemporaryDir longGame;
    QTemporaryDir shortGame;
    std::string error;
    QVERIFY2(longgame::writeFrames(longGame.path().toStdString(), longGameFrames, longGameActions, true, error),
             error.c_str());
    QVERIFY2(longgame::writeFrames(shortGame.path().toStdString(), 1, 60, true, error), error.c_str());
    std::vector<double> longTimes;
    std::vector<double> shortTimes;
    // In turns, so that a drift of the machine's speed touches both.
    for (int round = 0; round < rounds; ++round) {
        for (QTemporaryDir *folder : {&longGame, &shortGame}) {
            // The copy outlives the program on it.
            std::optional<QTemporaryDir> copy;
            std::optional<Scoreboard> board;
            startOn(board, copy, folder->path());
            trigger("actionPastGames");
            settle();
            // The game on record is listed under the new game in play.
            auto *list = qobject_cast<QTableView *>(Scoreboard::control("PastGamesScreen", "pastgameslist"));
            list->setCurrentIndex(list->model()->index(1, 0));
            const double took = untilPainted({"reportchart"}, [] { click("PastGamesScreen", "reportbutton"); });
            (folder == &longGame ? longTimes : shortTimes).push_back(took);
            QCOMPARE(framesListed(), folder == &longGame ? longGameFrames : 1);
        }
    }
    std::printf("figure: report_open_ms=%.3f report_open_max_ms=%.3f report_open_one_frame_ms=%.3f\n",
                median(longTimes), *std::max_element(longTimes.begin(), longTimes.end()), median(shortTimes));
}

void BenchReport::reportOfTheGameInPlay()
{
    QTemporaryDir folder;
    std::string error;
    QVERIFY2(longgame::writeFrames(folder.path().toStdString(), longGameFrames, longGameActions, false, error),
             error.c_str());
    std::vector<double> opens;
    std::vector<double> potsOpen;
    std::vector<double> potsClosed;
    std::vector<double> reads;
    std::size_t actions = 0;
    for (int round = 0; round < rounds; ++round) {
        std::optional<QTemporaryDir> copy;
        std::optional<Scoreboard> board;
        startOn(board, copy, folder.path(), true);
        // A red and the black first, uncounted: the first paints warm up.
        pot("redball");
        pot("blackball");
        potsClosed.push_back(pot("redball"));
        potsClosed.push_back(pot("blackball"));
        opens.push_back(untilPainted({"reportchart"}, [] {
            QTest::keyClick(Scoreboard::mainScreen()->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        }));
        Scoreboard::mainScreen()->activateWindow();
        settle();
        potsOpen.push_back(pot("redball"));
        potsOpen.push_back(pot("blackball"));
        QElapsedTimer clock;
        clock.start();
        const record::Game read = record::read(Scoreboard::game().history().done());
        reads.push_back(clock.nsecsElapsed() / 1e6);
        QCOMPARE(read.frames.size(), std::size_t(longGameFrames));
        QCOMPARE(framesListed(), longGameFrames);
        actions = Scoreboard::game().history().doneCount();
    }
    std::printf("figure: report_in_play_ms=%.3f pot_report_open_ms=%.3f pot_report_closed_ms=%.3f "
                "report_read_again_ms=%.3f actions=%zu\n",
                median(opens), median(potsOpen), median(potsClosed), median(reads), actions);
}

void BenchReport::pastGames()
{
    QTemporaryDir many;
    QTemporaryDir few;
    std::string error;
    QVERIFY2(addShortGames(many.path(), 1000, error), error.c_str());
    QVERIFY2(addShortGames(few.path(), 10, error), error.c_str());
    std::vector<double> manyTimes;
    std::vector<double> fewTimes;
    for (int round = 0; round < rounds; ++round) {
        for (QTemporaryDir *folder : {&many, &few}) {
            // The copy outlives the program on it.
            std::optional<QTemporaryDir> copy;
            std::optional<Scoreboard> board;
            startOn(board, copy, folder->path());
            const double took = untilPainted({"pastgameslist"}, [] { trigger("actionPastGames"); });
            QCOMPARE(qobject_cast<QTableView *>(Scoreboard::control("PastGamesScreen", "pastgameslist"))
                         ->model()
                         ->rowCount(),
                     folder == &many ? 1001 : 11);
            (folder == &many ? manyTimes : fewTimes).push_back(took);
        }
    }
    std::printf("figure: past_games_1000_ms=%.3f past_games_1000_max_ms=%.3f past_games_10_ms=%.3f\n",
                median(manyTimes), *std::max_element(manyTimes.begin(), manyTimes.end()), median(fewTimes));
}

QTEST_MAIN(BenchReport)
#include "bench_report.moc"

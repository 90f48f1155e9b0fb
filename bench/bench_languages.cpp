// What a change of language costs the windows open, measured in the whole
// program run inside a test: from the choice of a language in View >
// Language until every open window has taken the new words, been laid out
// again and painted, and nothing is left to paint. Two sets of windows:
//   - the main screen mid-game (a game of 7 frames taken up from the
//     record) with the audience display open;
//   - the same with the record's windows open beside them: Past Games, with
//     a club's 1,000 games on record, and the report of the game in play.
// The languages are chosen in turn, en, de, th, zh_CN, pl and back to en, over
// and over. The first round is reported apart: it is the first time each
// language's translations and fonts are loaded, which happens once a run.
//
// Prints "figure:" lines for bench/run.sh, and the rows of its table.
// BENCH_LANGUAGE_ROUNDS: rounds of the five languages after the first (10 by
// default).

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "BenchSupport.h"
#include "Clock.h"
#include "Languages.h"
#include "LeagueRecord.h"
#include "LongGame.h"
#include "Main.h"
#include "Scoreboard.h"

namespace {

const QStringList inTurn{"de", "th", "zh_CN", "pl", "en"};

int rounds()
{
    const int given = qEnvironmentVariableIntValue("BENCH_LANGUAGE_ROUNDS");
    return given > 0 ? given : 10;
}

// Sees each window told of the new language and painted after it, and the
// last time anything was painted or laid out.
class Relayout : public QObject
{
public:
    explicit Relayout(const QList<QWidget *> &windows) : m_windows(windows) { qApp->installEventFilter(this); }
    ~Relayout() override { qApp->removeEventFilter(this); }

    void restart()
    {
        m_told.clear();
        m_painted.clear();
        m_busy = false;
    }
    bool everyWindowPainted() const { return m_painted.size() == std::size_t(m_windows.size()); }
    // Whether anything was painted or laid out since the last call.
    bool takeBusy() { return std::exchange(m_busy, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::LanguageChange && type != QEvent::Paint && type != QEvent::LayoutRequest)
            || !watched->isWidgetType())
            return false;
        m_busy = true;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!m_windows.contains(window))
            return false;
        if (type == QEvent::LanguageChange && watched == window)
            m_told.insert(window);
        else if (type == QEvent::Paint && m_told.count(window))
            m_painted.insert(window);
        return false;
    }

private:
    QList<QWidget *> m_windows;
    std::set<QWidget *> m_told;
    std::set<QWidget *> m_painted;
    bool m_busy = false;
};

// Milliseconds from the choice in View > Language until the last paint of
// the windows after it: every window painted in the new language, and then
// nothing painted or laid out for a while.
double switchTo(const QString &code, Relayout &watch)
{
    QAction *choice = MainScreen->findChild<QAction *>(QStringLiteral("actionLanguage_") + code);
    if (!choice)
        qFatal("no choice of %s in View > Language", qPrintable(code));
    watch.restart();
    QElapsedTimer clock;
    clock.start();
    choice->trigger();
    double lastPaint = double(clock.nsecsElapsed()) / 1e6;
    double quietSince = lastPaint;
    for (;;) {
        QCoreApplication::processEvents();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (watch.takeBusy())
            lastPaint = quietSince = now;
        if ((watch.everyWindowPainted() && now - quietSince > 100) || now > 5000)
            break;
    }
    if (!watch.everyWindowPainted() || languages::inUse() != code)
        qFatal("the windows did not all take %s", qPrintable(code));
    return lastPaint;
}

struct Figures
{
    std::vector<double> first; // the first round: each language loaded for the first time
    std::vector<double> later;
    std::map<QString, std::vector<double>> byLanguage;
};

Figures switches(const QList<QWidget *> &windows)
{
    Relayout watch(windows);
    Figures figures;
    for (int round = 0; round <= rounds(); ++round)
        for (const QString &code : inTurn) {
            const double took = switchTo(code, watch);
            (round == 0 ? figures.first : figures.later).push_back(took);
            if (round > 0)
                figures.byLanguage[code].push_back(took);
        }
    return figures;
}

void print(const char *name, const char *what, const Figures &figures)
{
    const double median = bench::median(figures.later);
    const double worst = *std::max_element(figures.later.begin(), figures.later.end());
    const double firstWorst = *std::max_element(figures.first.begin(), figures.first.end());
    std::printf("figure: %s_switch_ms=%.2f %s_switch_max_ms=%.2f %s_switch_first_max_ms=%.2f switches=%zu\n", name,
                median, name, worst, name, firstWorst, figures.later.size());
    for (const auto &[code, times] : figures.byLanguage)
        std::printf("figure: %s_switch_to_%s_ms=%.2f\n", name, qPrintable(code), bench::median(times));
    std::printf("| A change of language, %s, choice to the last paint | %.1f ms median, %.1f ms worst of %zu "
                "(the first to each language: %.1f ms worst) | | | < 100 ms | %s | |\n",
                what, median, worst, figures.later.size(), firstWorst, worst < 100 ? "met" : "**over**");
}

} // namespace

class BenchLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        wallclock::setNowForTesting([] { return Scoreboard::fixedMoment; });
        std::string error;
        // A club's 1,000 games on record for Past Games to list, an hour
        // apart, and a game of seven frames in play to take up.
        QVERIFY2(leaguerecord::write(m_record.path().toStdString(),
                                     leaguerecord::clubGames(1000, 40, 10, "Club League", 1'700'000'000'000, 3'600'000),
                                     error),
                 error.c_str());
        QVERIFY2(longgame::writeFrames(m_record.path().toStdString(), 7, 2000, false, error), error.c_str());
    }
    void init()
    {
        m_board.emplace(Scoreboard::Start{m_record.path(), true, {}, true});
        QTRY_VERIFY(MainScreen->isEnabled());
        bench::holdTimers();
        QTest::keyClick(MainScreen->windowHandle(), Qt::Key_F2);
        QTRY_VERIFY(Scoreboard::findWindow(QStringLiteral("AudienceScreen"))
                    && Scoreboard::findWindow(QStringLiteral("AudienceScreen"))->isVisible());
        bench::settle(100);
    }
    void cleanup()
    {
        languages::use(languages::english());
        m_board.reset();
    }

    void mainScreenAndAudienceDisplay();
    void withTheRecordsWindows();

private:
    QTemporaryDir m_record;
    std::optional<Scoreboard> m_board;
};

void BenchLanguages::mainScreenAndAudienceDisplay()
{
    print("play", "main screen mid-game and audience display",
          switches({MainScreen, Scoreboard::window(QStringLiteral("AudienceScreen"))}));
}

void BenchLanguages::withTheRecordsWindows()
{
    // The report of the game in play by its key, then Past Games from the menu.
    QTest::keyClick(MainScreen->windowHandle(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(Scoreboard::findWindow(QStringLiteral("ReportScreen"))
                && Scoreboard::findWindow(QStringLiteral("ReportScreen"))->isVisible());
    MainScreen->findChild<QAction *>(QStringLiteral("actionPastGames"))->trigger();
    QTRY_VERIFY(Scoreboard::findWindow(QStringLiteral("PastGamesScreen"))
                && Scoreboard::findWindow(QStringLiteral("PastGamesScreen"))->isVisible());
    bench::settle(100);
    print("record", "the same with Past Games and the report open",
          switches({MainScreen, Scoreboard::window(QStringLiteral("AudienceScreen")),
                    Scoreboard::window(QStringLiteral("PastGamesScreen")),
                    Scoreboard::window(QStringLiteral("ReportScreen"))}));
}

QTEST_MAIN(BenchLanguages)
#include "bench_languages.moc"

// What the program keeps from one run to the next, each run here a fresh
// scoreboard on the same folder of settings (XDG_CONFIG_HOME) of the test's
// own: where the main screen stood (centred when that is on no screen now),
// the audience display left open, and the port the live feed was served on,
// which a port given at the start (--feed PORT) overrides.

#include <QAction>
#include <QFileInfo>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>

#include "ApplicationTesting.h"
#include "Audience.h"
#include "Feed.h"
#include "Kept.h"
#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

void triggerLiveFeed()
{
    MainScreen->findChild<QAction *>(QStringLiteral("actionLiveFeed"))->trigger();
}

quint16 feedPort()
{
    return MainScreen->feedServer() && MainScreen->feedServer()->listening() ? MainScreen->feedServer()->port() : 0;
}

} // namespace

class TestKeptSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMainScreenStandsWhereItWasLeft();
    void aPlaceOnNoScreenIsCentred_data();
    void aPlaceOnNoScreenIsCentred();
    void theAudienceDisplayOpensAsItWasLeft();
    void theFeedComesBackOnItsPort();
    void aPortGivenAtTheStartWins();

private:
    // The program run again on the same settings, and its games.
    void restart();

    std::optional<QTemporaryDir> m_settings;
    std::optional<QTemporaryDir> m_games;
    std::optional<Scoreboard> m_board;
    int m_questions = 0;
};

void TestKeptSettings::init()
{
    m_settings.emplace();
    m_games.emplace();
    m_questions = 0;
    restart();
}

void TestKeptSettings::cleanup()
{
    application::setQuestionHook({});
    m_board.reset();
}

void TestKeptSettings::restart()
{
    m_board.reset();
    Scoreboard::Start start;
    start.dataFolder = m_games->path();
    start.configFolder = m_settings->path();
    m_board.emplace(start);
    application::setQuestionHook([this](const QString &) -> std::optional<int> {
        ++m_questions;
        return std::nullopt;
    });
}

void TestKeptSettings::theMainScreenStandsWhereItWasLeft()
{
    m_board->startGame();
    const QRect free = MainScreen->screen()->availableGeometry();
    const QPoint left = free.topLeft() + QPoint(20, 30);
    MainScreen->move(left);
    restart();
    QCOMPARE(MainScreen->pos(), left);
    // The game starts where it stands, not centred.
    m_board->startGame();
    QCOMPARE(MainScreen->pos(), left);
    // In the desktop's usual place for settings.
    QCOMPARE(kept::file(), m_settings->filePath(QStringLiteral("cuetally/cuetally.conf")));
    QVERIFY(QFileInfo::exists(kept::file()));
}

void TestKeptSettings::aPlaceOnNoScreenIsCentred_data()
{
    QTest::addColumn<QPoint>("away");
    QTest::newRow("on a screen unplugged since") << QPoint(5000, 4000);
    QTest::newRow("half off the screen's left edge") << QPoint(-300, 20);
}

void TestKeptSettings::aPlaceOnNoScreenIsCentred()
{
    QFETCH(QPoint, away);
    // Where it stands with nothing kept.
    const QPoint centred = MainScreen->pos();
    m_board->startGame();
    const QPoint centredForTheGame = MainScreen->pos();
    MainScreen->move(away);
    restart();
    QCOMPARE(MainScreen->pos(), centred);
    m_board->startGame();
    QCOMPARE(MainScreen->pos(), centredForTheGame);
}

void TestKeptSettings::theAudienceDisplayOpensAsItWasLeft()
{
    m_board->startGame();
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen() && audienceScreen()->isVisible());
    restart();
    // Open again from the start, the setup window in front of the main screen.
    QVERIFY(audienceScreen());
    QVERIFY(QTest::qWaitForWindowExposed(audienceScreen()));
    QVERIFY(MainScreen->findChild<QAction *>(QStringLiteral("actionAudienceDisplay"))->isChecked());
    QVERIFY(shown(setup));
    m_board->startGame();

    // Closed by its window's close box, it stays closed.
    audienceScreen()->close();
    restart();
    QVERIFY(!audienceScreen());
    QVERIFY(!MainScreen->findChild<QAction *>(QStringLiteral("actionAudienceDisplay"))->isChecked());
}

void TestKeptSettings::theFeedComesBackOnItsPort()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    application::setQuestionHook([&](const QString &) -> std::optional<int> {
        ++m_questions;
        return port;
    });
    triggerLiveFeed();
    QCOMPARE(m_questions, 1);
    QCOMPARE(feedPort(), port);

    // Turned on again in the next run, it asks nothing.
    restart();
    QCOMPARE(feedPort(), 0);
    triggerLiveFeed();
    QCOMPARE(m_questions, 1);
    QCOMPARE(feedPort(), port);
}

void TestKeptSettings::aPortGivenAtTheStartWins()
{
    const quint16 kept = freePort();
    application::setQuestionHook([&](const QString &) -> std::optional<int> { return kept; });
    triggerLiveFeed();
    QCOMPARE(feedPort(), kept);

    // The next run is given another port, as --feed PORT starts it.
    restart();
    const quint16 given = freePort();
    QVERIFY(given != 0 && given != kept);
    QString why;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), given, why), qPrintable(why));
    QCOMPARE(feedPort(), given);
    // It is the port kept from then on.
    restart();
    triggerLiveFeed();
    QCOMPARE(m_questions, 0);
    QCOMPARE(feedPort(), given);
}

QTEST_MAIN(TestKeptSettings)
#include "tst_keptsettings.moc"

// League > Collect Results…: the league's collector inside the desktop
// program, on a real mosquitto. It files what the tables file while the
// operator scores a game of their own, lists each arrival (filed or refused,
// and why), goes on with its window closed, says so in the menu bar, and
// says why the broker has not got it.

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include "Broker.h"
#include "FiledGames.h"
#include "Game.h"
#include "Play.h"

using namespace filed;
using namespace play;

namespace {

const QString collectWindow = QStringLiteral("CollectResultsScreen");
constexpr int reachedWithin = 30000; // ms

// The broker says who subscribes, so that a test knows when the collector
// is there to hear.
const QString sayingSubscriptions = QStringLiteral("log_type all\n");
const QByteArray subscribed = "cuetally-collector 1 cuetally/+/games/+";

QTableWidget *arrivals()
{
    return Scoreboard::window(collectWindow)->findChild<QTableWidget *>(QStringLiteral("arrivalsTable"));
}

// A row of the list of arrivals, its cells joined by '|': newest first.
QString arrival(int row)
{
    QStringList cells;
    for (int column = 0; column < arrivals()->columnCount(); ++column)
        cells << arrivals()->item(row, column)->text();
    return cells.join(QLatin1Char('|'));
}

QString note()
{
    return Scoreboard::text(collectWindow, QStringLiteral("collectnote"));
}

QString barNote()
{
    return Scoreboard::mainText(QStringLiteral("collectingnote"));
}

void openCollectResults()
{
    fromMenu(Qt::Key_L, "actionCollectResults", Qt::Key_C);
    QTRY_VERIFY(shown(collectWindow));
}

void collectFrom(const Broker &broker)
{
    Scoreboard::type(collectWindow, QStringLiteral("brokerEdit"), broker.address());
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
}

} // namespace

class TestCollectResults : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void filesWhatArrivesWhileTheGameGoesOn();
    void anotherProgramOnTheGamesFileLeavesItWhole();
    void saysWhyTheBrokerHasNotGotIt();
    void settingsThatCannotBeUsedAreSaidAtOnce_data();
    void settingsThatCannotBeUsedAreSaidAtOnce();

private:
    std::optional<Scoreboard> m_board;
};

void TestCollectResults::filesWhatArrivesWhileTheGameGoesOn()
{
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    m_board->startGame({{"p1nameeditbox", "Cy"}, {"p2nameeditbox", "Dee"}});
    actions({"red"});

    openCollectResults();
    QCOMPARE(note(), QStringLiteral("Not collecting"));
    QCOMPARE(barNote(), QString());
    collectFrom(league);
    QTRY_COMPARE_WITH_TIMEOUT(note(), "Collecting from the league's broker at " + league.address(), reachedWithin);
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed), reachedWithin);
    QCOMPARE(barNote(), QStringLiteral("Collecting results"));
    auto *painted = qobject_cast<QLabel *>(Scoreboard::control(mainScreen, QStringLiteral("collectingnote")));
    QTRY_VERIFY(painted->isVisible() && painted->width() >= painted->sizeHint().width());
    // The settings are out of reach while they are in use.
    QVERIFY(!Scoreboard::control(collectWindow, QStringLiteral("brokerEdit"))->isEnabled());

    // A venue's game, and garbage, arrive as the operator scores on.
    const std::vector<std::string> fromHall = fileGames(league, QStringLiteral("venues/Hall/cuetally/3/games/"), 1);
    QCOMPARE(fromHall.size(), std::size_t(1));
    actions({"blackball"});
    QVERIFY(publish(league, "cuetally/7/games/" + QString::fromStdString(newGameId()), "{\"format\": \"x\"}"));
    actions({"red"});
    QTRY_COMPARE_WITH_TIMEOUT(arrivals()->rowCount(), 2, reachedWithin);
    QCOMPARE(arrival(1), QStringLiteral("12/12/26 12:00|Hall, table 3|Ann v Bea, 1–0|Filed"));
    QVERIFY2(arrival(0).startsWith(QStringLiteral("12/12/26 12:00|Table 7||Refused: it is not a game's record")),
             qPrintable(arrival(0)));
    QCOMPARE(Scoreboard::text(collectWindow, QStringLiteral("collectcounts")),
             QStringLiteral("Filed: 1    Refused: 1"));
    QCOMPARE(match().p1score, std::int16_t(9));

    // Closed, the window collects on; the same record again is on record already.
    Scoreboard::click(collectWindow, QStringLiteral("closeButton"));
    QTRY_VERIFY(!shown(collectWindow));
    QVERIFY(
        publish(league, "venues/Hall/cuetally/3/games/" + QString::fromStdString(fromHall[0]), wonRecord(fromHall[0])));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals()->rowCount(), 3, reachedWithin);
    QCOMPARE(arrival(0), QStringLiteral("12/12/26 12:00|Hall, table 3|Ann v Bea, 1–0|On record already"));
    QCOMPARE(barNote(), QStringLiteral("Collecting results"));

    // Past Games lists the game collected where it was played, beside the
    // game in play, whose every step is on record.
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(QStringLiteral("PastGamesScreen")));
    QTRY_COMPARE(Scoreboard::text(QStringLiteral("PastGamesScreen"), QStringLiteral("pastgamesnote")),
                 QStringLiteral("2 games on record"));
    Scoreboard::click(QStringLiteral("PastGamesScreen"), QStringLiteral("closebutton"));
    QTRY_VERIFY(!shown(QStringLiteral("PastGamesScreen")));

    // Stopped, it leaves the broker; started again, it has what came meanwhile.
    openCollectResults();
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
    QTRY_COMPARE(note(), QStringLiteral("Not collecting"));
    QCOMPARE(barNote(), QString());
    const std::vector<std::string> meanwhile = fileGames(league, QStringLiteral("venues/Park/cuetally/1/games/"), 1);
    QCOMPARE(meanwhile.size(), std::size_t(1));
    // What was typed is kept, the password aside.
    QCOMPARE(entry(collectWindow, QStringLiteral("brokerEdit"))->text(), league.address());
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals()->rowCount(), 4, reachedWithin);
    QCOMPARE(arrival(0), QStringLiteral("12/12/26 12:00|Park, table 1|Ann v Bea, 1–0|Filed"));
    QVERIFY(m_board->takeFailures().isEmpty());
}

void TestCollectResults::anotherProgramOnTheGamesFileLeavesItWhole()
{
    // The collector's journal beside the game's, in one program: another
    // program that opens the games file and closes it (the secretary's
    // --league or --export) finds it kept open, and leaves its log alone.
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    m_board->startGame();
    openCollectResults();
    collectFrom(league);
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed), reachedWithin);
    QProcess listing;
    listing.start(QStringLiteral(CUETALLY_PROGRAM), {"--data-dir", m_board->dataFolder(), "--list-games"});
    QVERIFY(listing.waitForFinished(10000) && listing.exitCode() == 0);

    actions({"red"});
    const std::vector<std::string> fromHall = fileGames(league, QStringLiteral("venues/Hall/cuetally/3/games/"), 1);
    QCOMPARE(fromHall.size(), std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals()->rowCount(), 1, reachedWithin);
    QVERIFY2(arrival(0).endsWith(QStringLiteral("|Filed")), qPrintable(arrival(0)));
    actions({"blackball"});
    QCOMPARE(note(), "Collecting from the league's broker at " + league.address());
    QVERIFY(Scoreboard::game().saved());
    QCOMPARE(Scoreboard::mainText(QStringLiteral("savingnote")), QString());
    QCOMPARE(m_board->takeNotices(), QStringList());
    QCOMPARE(m_board->stepsOnRecord(1).size(), Scoreboard::game().history().doneCount());
}

void TestCollectResults::saysWhyTheBrokerHasNotGotIt()
{
    m_board->startGame();
    // A broker that takes the league's secretary alone.
    // Run by root, as CI is, the broker stays root to read the test's file.
    Broker league;
    const QString passwords = league.filePath(QStringLiteral("passwords"));
    QProcess made;
    made.start(QStringLiteral("mosquitto_passwd"), {"-c", "-b", passwords, "secretary", "right"});
    QVERIFY(made.waitForFinished(10000) && made.exitStatus() == QProcess::NormalExit && made.exitCode() == 0);
    league.configure("user root\nallow_anonymous false\npassword_file " + passwords + u'\n', QString());
    QVERIFY(league.start());
    league.stop();

    openCollectResults();
    Scoreboard::type(collectWindow, QStringLiteral("userEdit"), QStringLiteral("secretary"));
    Scoreboard::type(collectWindow, QStringLiteral("passwordEdit"), QStringLiteral("wrong"));
    collectFrom(league);
    const QString at = "The league's broker at " + league.address() + ": ";
    QTRY_VERIFY2_WITH_TIMEOUT(note().startsWith(at + "it cannot be reached"), qPrintable(note()), reachedWithin);
    QVERIFY(league.start());
    // Said in the window's words: the command line's advice is not for it.
    QTRY_VERIFY2_WITH_TIMEOUT(note().startsWith(at + "it refused the"), qPrintable(note()), reachedWithin);
    QVERIFY2(!note().contains(QStringLiteral("--mqtt")), qPrintable(note()));

    // Made right, it collects.
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
    QTRY_COMPARE(note(), QStringLiteral("Not collecting"));
    QVERIFY(entry(collectWindow, QStringLiteral("passwordEdit"))->isEnabled());
    Scoreboard::type(collectWindow, QStringLiteral("passwordEdit"), QStringLiteral("right"));
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
    QTRY_COMPARE_WITH_TIMEOUT(note(), "Collecting from the league's broker at " + league.address(), reachedWithin);
}

void TestCollectResults::settingsThatCannotBeUsedAreSaidAtOnce_data()
{
    QTest::addColumn<QString>("broker");
    QTest::addColumn<QString>("certificates");
    QTest::addColumn<QString>("said");
    QTest::newRow("an address of another kind")
        << "ftp://league" << QString() << "The league's broker cannot be read: ";
    QTest::newRow("certificates without TLS")
        << "league:1883" << QStringLiteral(CUETALLY_SOURCE "/README.md") << "Certificates go with a broker in TLS";
    QTest::newRow("certificates that cannot be read") << "mqtts://league"
                                                      << "/no/such/file.pem"
                                                      << "/no/such/file.pem";
}

void TestCollectResults::settingsThatCannotBeUsedAreSaidAtOnce()
{
    QFETCH(QString, broker);
    QFETCH(QString, certificates);
    QFETCH(QString, said);
    m_board->startGame();
    openCollectResults();
    Scoreboard::type(collectWindow, QStringLiteral("brokerEdit"), broker);
    Scoreboard::type(collectWindow, QStringLiteral("certificatesEdit"), certificates);
    Scoreboard::click(collectWindow, QStringLiteral("collectButton"));
    const QStringList failures = m_board->takeFailures();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].contains(said), qPrintable(failures[0]));
    QCOMPARE(note(), QStringLiteral("Not collecting"));
    QCOMPARE(barNote(), QString());
}

QTEST_MAIN(TestCollectResults)
#include "tst_collectresults.moc"

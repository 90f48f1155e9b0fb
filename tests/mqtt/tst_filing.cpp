// Each game filed on a real broker as its record, the one --export writes,
// on cuetally/TABLE/games/ID at QoS 1: as it is won, again as an undo takes
// the win back, and as it is left unfinished for another game; once each.
// A record the broker has not acknowledged waits in the games file: it
// arrives once the broker is back, and once the program is started again.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Broker.h"
#include "Collector.h"
#include "CommandLine.h"
#include "Document.h"
#include "Game.h"
#include "Languages.h"
#include "Play.h"
#include "Publisher.h"

namespace {

using Steps = std::function<void(Game &)>;

const std::string table = "Table 3";
const QString stateTopic = QStringLiteral("cuetally/Table 3/state");
const QString filedTopics = QStringLiteral("cuetally/Table 3/games/#");
const QString topicPrefix = QStringLiteral("cuetally/Table 3/games/");
const QList<QPair<QString, QString>> oneFrameOfAnnAndBea{
    {"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"firsttoeditbox", "1"}};

// Attempts come a second apart: time for many, even under the sanitizers.
constexpr int reachedWithin = 20; // s

void winByAnn(Game &game)
{
    game.take(scoring::action::PotRed{});
    game.take(scoring::action::AwardFrame{1});
    game.take(scoring::action::CloseFrame{});
}

const QString markTopic = QStringLiteral("cuetally/Table 3/games/mark");

bool publishMark(const Broker &broker)
{
    QProcess publisher;
    publisher.start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", QString::number(broker.port()), "-q",
                                                      "1", "-t", markTopic, "-m", "mark"});
    return publisher.waitForFinished(10000) && publisher.exitStatus() == QProcess::NormalExit
        && publisher.exitCode() == 0;
}

// The record of a game as --export writes it now.
QByteArray exported(const QString &folder, std::int64_t game)
{
    QTemporaryDir into;
    report::ExportFiles files;
    files.json = into.filePath(QStringLiteral("game.json")).toStdString();
    char program[] = "tst_filing";
    if (report::exportGame(folder.toStdString(), game, files, program) != 0)
        return {};
    QFile file(QString::fromStdString(files.json));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject json(const QByteArray &record)
{
    return QJsonDocument::fromJson(record).object();
}

// The state the table publishes now.
QJsonObject live()
{
    return json(feed::document(Scoreboard::game().board(), languages::inUse()));
}

} // namespace

class TestFiling : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_games.emplace();
        m_broker.emplace();
        QVERIFY(m_broker->start());
        m_board.emplace(Scoreboard::Start{m_games->path(), false, {}});
    }
    void cleanup()
    {
        m_publisher.reset();
        m_board.reset();
        m_broker.reset();
        m_games.reset();
    }

    void aGameIsFiledOnceForEachVersion_data();
    void aGameIsFiledOnceForEachVersion();
    void aRecordWaitsUntilTheBrokerHasIt_data();
    void aRecordWaitsUntilTheBrokerHasIt();
    void aRecordTooLargeForTheBrokerWaitsAndTheTableStaysLive();

private:
    void attachPublisher(int port)
    {
        const mqtt::Settings settings{{"127.0.0.1", port}, table, 1, 1};
        m_publisher = std::make_unique<mqtt::Publisher>(settings, Scoreboard::game().asSource());
    }
    // The games the broker has not acknowledged yet, as the games file keeps them.
    static bool noneWaiting() { return Scoreboard::game().filings().empty(); }

    std::optional<QTemporaryDir> m_games;
    std::optional<Broker> m_broker;
    std::optional<Scoreboard> m_board;
    std::unique_ptr<mqtt::Publisher> m_publisher;
};

void TestFiling::aGameIsFiledOnceForEachVersion_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("versions");  // of the first game, filed one after the other
    QTest::addColumn<bool>("finished"); // the last one filed

    QTest::newRow("won") << Steps(winByAnn) << 1 << true;
    QTest::newRow("won, then taken back") << Steps([](Game &game) {
        winByAnn(game);
        game.undo();
    }) << 2 << false;
    QTest::newRow("won, taken back, won again") << Steps([](Game &game) {
        winByAnn(game);
        game.undo();
        game.take(scoring::action::CloseFrame{});
    }) << 3 << true;
    QTest::newRow("left unfinished for another game") << Steps([](Game &game) {
        game.take(scoring::action::PotRed{});
        scoring::GameSetup next;
        next.player1name = "Cy";
        next.player2name = "Di";
        next.firstto = 1;
        game.start(next);
    }) << 1 << false;
}

void TestFiling::aGameIsFiledOnceForEachVersion()
{
    QFETCH(Steps, steps);
    QFETCH(int, versions);
    QFETCH(bool, finished);
    Collector collector(*m_broker, filedTopics);
    QVERIFY(collector.subscribe());
    attachPublisher(m_broker->port());
    m_board->startGame(oneFrameOfAnnAndBea);
    const std::int64_t game = Scoreboard::game().onRecord().gameInPlay();
    steps(Scoreboard::game());

    // The broker has every version once the games file keeps none waiting;
    // a mark published after them shows that nothing more came before it.
    QTRY_VERIFY_WITH_TIMEOUT(noneWaiting(), reachedWithin * 1000);
    QVERIFY(publishMark(*m_broker));
    QList<Collector::Message> filed = collector.read(versions + 1, reachedWithin);
    QCOMPARE(filed.size(), versions + 1);
    QCOMPARE(filed.takeLast().topic, markTopic);
    const QString gameId = json(filed.last().body).value(QStringLiteral("gameId")).toString();
    QCOMPARE(gameId.size(), 32);
    for (const Collector::Message &version : filed)
        QCOMPARE(version.topic, topicPrefix + gameId);
    QCOMPARE(filed.last().body, exported(m_games->path(), game));
    QCOMPARE(json(filed.last().body)[QStringLiteral("result")][QStringLiteral("finished")].toBool(), finished);
}

void TestFiling::aRecordWaitsUntilTheBrokerHasIt_data()
{
    QTest::addColumn<bool>("programStartedAgain"); // else the broker is
    QTest::newRow("the broker started again") << false;
    QTest::newRow("the program started again") << true;
}

void TestFiling::aRecordWaitsUntilTheBrokerHasIt()
{
    QFETCH(bool, programStartedAgain);
    // The broker keeps the collector's session across its restart.
    m_broker->stop();
    m_broker->configure(Collector::keepSessionsGlobal(), Collector::keepSessions());
    QVERIFY(m_broker->start());
    Collector collector(*m_broker, filedTopics);
    QVERIFY(collector.subscribe());

    attachPublisher(m_broker->port());
    m_board->startGame(oneFrameOfAnnAndBea);
    const std::int64_t game = Scoreboard::game().onRecord().gameInPlay();
    m_broker->stop();
    winByAnn(Scoreboard::game());
    QVERIFY(!noneWaiting());

    if (programStartedAgain) {
        // Gone before the broker came back, as when the program is killed:
        // the games file alone keeps the record.
        m_publisher.reset();
        m_board.reset();
        QVERIFY(m_broker->start());
        m_board.emplace(Scoreboard::Start{m_games->path(), false, {}});
        QVERIFY(!noneWaiting());
        attachPublisher(m_broker->port());
    } else {
        QVERIFY(m_broker->start());
    }
    const QList<Collector::Message> filed = collector.read(1, reachedWithin);
    QCOMPARE(filed.size(), 1);
    QCOMPARE(filed.front().body, exported(m_games->path(), game));
    QTRY_VERIFY_WITH_TIMEOUT(noneWaiting(), reachedWithin * 1000);
}

void TestFiling::aRecordTooLargeForTheBrokerWaitsAndTheTableStaysLive()
{
    const QString small = QStringLiteral("max_packet_size 8192\n");
    m_broker->stop();
    m_broker->configure(small + Collector::keepSessionsGlobal(), Collector::keepSessions());
    QVERIFY(m_broker->start());
    Collector collector(*m_broker, filedTopics);
    QVERIFY(collector.subscribe());
    attachPublisher(m_broker->port());
    m_board->startGame(oneFrameOfAnnAndBea);
    const std::int64_t game = Scoreboard::game().onRecord().gameInPlay();
    // Every step taken back stays in the record.
    for (int step = 0; step < 200; ++step) {
        Scoreboard::game().take(scoring::action::PotRed{});
        Scoreboard::game().undo();
    }
    winByAnn(Scoreboard::game());
    QVERIFY(exported(m_games->path(), game).size() > 8192);
    // A state published after the first record went: had the table sent it,
    // the broker would have dropped it there.
    Scoreboard::game().undo();
    Scoreboard::game().take(scoring::action::CloseFrame{});

    // The broker has the state as the game ended, and never had to drop the
    // table for a message too large; the record waits, in its last version.
    const QJsonObject ended = live();
    QCOMPARE(json(*m_broker->retainedOnce(
                 stateTopic, [&ended](const QByteArray &held) { return json(held) == ended; }, reachedWithin * 1000)),
             ended);
    QVERIFY2(!m_broker->log().contains("oversize"), m_broker->log().constData());
    QVERIFY(!noneWaiting());

    // Given room, the broker has it at the table's next connection.
    m_broker->stop();
    m_broker->configure(QStringLiteral("max_packet_size 65536\n") + Collector::keepSessionsGlobal(),
                        Collector::keepSessions());
    QVERIFY(m_broker->start());
    const QList<Collector::Message> filed = collector.read(1, reachedWithin);
    QCOMPARE(filed.size(), 1);
    QCOMPARE(filed.front().body, exported(m_games->path(), game));
    QTRY_VERIFY_WITH_TIMEOUT(noneWaiting(), reachedWithin * 1000);
}

QTEST_MAIN(TestFiling)
#include "tst_filing.moc"

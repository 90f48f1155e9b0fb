// The game on a real broker: the latest state retained after every change,
// scoring that never waits for a broker that is away, the latest state there
// again once it is back, and whether the program is online; a table started
// again keeps its unfinished game there, waiting to be taken up, until a
// game is taken up or a new one set up. And on a rogue
// one: a message too large for the program is refused before it takes up
// its memory, and publishing goes on; in TLS as well.

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

#include "Broker.h"
#include "Certificates.h"
#include "Document.h"
#include "Game.h"
#include "Languages.h"
#include "Play.h"
#include "Publisher.h"
#include "RogueBroker.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;
const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// The table's topics, as a venue's screens subscribe to them.
const std::string table = "Table 3";
const QString stateTopic = QStringLiteral("cuetally/Table 3/state");
const QString onlineTopic = QStringLiteral("cuetally/Table 3/online");

// Attempts come a second apart: time for many, even under the sanitizers.
constexpr int reachedWithin = 15000; // ms

QJsonObject json(const std::optional<QByteArray> &document)
{
    return document ? QJsonDocument::fromJson(*document).object() : QJsonObject();
}

// The document of the game as the windows show it now, in the language
// they speak.
QJsonObject live()
{
    return json(feed::document(Scoreboard::game().board(), languages::inUse()));
}

// The state the broker holds, once it is the live one or the time is up.
QJsonObject stateOn(const Broker &broker)
{
    return json(broker.retainedOnce(
        stateTopic, [](const QByteArray &held) { return json(held) == live(); }, reachedWithin));
}

// What the broker says of the program being online, once it is `expected`
// or the time is up.
QByteArray onlineOn(const Broker &broker, const QByteArray &expected)
{
    return broker
        .retainedOnce(
            onlineTopic, [&](const QByteArray &held) { return held == expected; }, reachedWithin)
        .value_or(QByteArray());
}

QString scoreOfAnn()
{
    return Scoreboard::mainText(QStringLiteral("p1name"));
}

// The lines a subscriber has printed in full so far.
QList<QByteArray> completeLines(QByteArray &heard, QProcess &subscriber)
{
    heard += subscriber.readAllStandardOutput();
    QList<QByteArray> lines = heard.split('\n');
    lines.removeLast(); // what follows the last line break
    return lines;
}

// The test's resident memory as Linux counts it, in KiB: `VmRSS` now or
// `VmHWM` at its peak since the peak was last reset.
qint64 memory(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool resetPeakMemory()
{
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    return references.open(QIODevice::WriteOnly) && references.write("5") == 1;
}

} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_broker.emplace();
        QVERIFY(m_broker->start());
        m_board.emplace();
    }
    void cleanup()
    {
        m_publisher.reset();
        m_board.reset();
        m_broker.reset();
    }

    void theBrokerHoldsTheLatestState();
    void aChangeOfLanguageIsPublished();
    void scoringGoesOnWhileTheBrokerHangsOrIsAway();
    void aRestartedBrokerIsGivenTheStateAgain();
    void aBrokerDownAtTheStartIsReachedLater();
    void leavingSaysOffline();
    void aTableStartedAgainKeepsItsGameUntilOneIsTakenUp_data();
    void aTableStartedAgainKeepsItsGameUntilOneIsTakenUp();
    void aHugeMessageIsRefusedAndPublishingGoesOn();
    void aBrokerOfMqtt311AloneIsSpokenToInIt();
    void aHugeMessageInTlsIsRefusedAsSoon();

private:
    void attachPublisher() { attachPublisher(m_broker->port()); }
    void attachPublisher(int port)
    {
        // Attempts a second apart, so that a broker started again is found soon.
        const mqtt::Settings settings{{"127.0.0.1", port}, table, 1, 1};
        m_publisher = std::make_unique<mqtt::Publisher>(settings, Scoreboard::game().asSource());
    }
    void attachPublisherInTls(int port, const QString &caFile)
    {
        const mqtt::Settings settings{{"127.0.0.1", port, true, caFile.toStdString()}, table, 1, 1};
        m_publisher = std::make_unique<mqtt::Publisher>(settings, Scoreboard::game().asSource());
    }

    std::optional<Broker> m_broker;
    std::optional<Scoreboard> m_board;
    std::unique_ptr<mqtt::Publisher> m_publisher;
};

void TestPublisher::theBrokerHoldsTheLatestState()
{
    attachPublisher();
    QCOMPARE(onlineOn(*m_broker, "true"), QByteArray("true"));
    const QJsonObject beforeTheGame = stateOn(*m_broker);
    QCOMPARE(beforeTheGame, live());
    QCOMPARE(beforeTheGame.value(QStringLiteral("state")).toString(), QStringLiteral("no game"));
    QVERIFY(beforeTheGame.value(QStringLiteral("bestOf")).isNull());

    m_board->startGame(annAndBea);
    actions({"red", "blackball", "red", "pinkball", "endofbreakbutton", "red"});
    QCOMPARE(stateOn(*m_broker), live());
}

void TestPublisher::aChangeOfLanguageIsPublished()
{
    attachPublisher();
    m_board->startGame(annAndBea);
    QCOMPARE(stateOn(*m_broker), live());
    // A venue's screens turn to the operator's language with no step taken.
    const auto backToEnglish = qScopeGuard([] { languages::use(languages::english()); });
    QVERIFY(languages::use(QStringLiteral("pl")));
    const QJsonObject inPolish = stateOn(*m_broker);
    QCOMPARE(inPolish, live());
    QCOMPARE(inPolish.value(QStringLiteral("language")).toString(), QStringLiteral("pl"));
}

void TestPublisher::scoringGoesOnWhileTheBrokerHangsOrIsAway()
{
    attachPublisher();
    m_board->startGame(annAndBea);
    actions({"red", "blackball"});
    QCOMPARE(stateOn(*m_broker), live());

    // Each pot shows as it is made: while the broker hangs, with the state
    // sent to it never acknowledged, and once it has gone.
    const auto potsShowAtOnce = [](const QList<QPair<QString, QString>> &pots) {
        for (const auto &[pot, shown] : pots) {
            actions({pot});
            QCOMPARE(scoreOfAnn(), shown);
        }
    };
    QVERIFY(m_broker->freeze());
    potsShowAtOnce({{"red", "9 - Ann"}, {"pinkball", "15 - Ann"}});
    m_broker->crash();
    potsShowAtOnce({{"red", "16 - Ann"}, {"blackball", "23 - Ann"}, {"red", "24 - Ann"}});

    QVERIFY(m_broker->start());
    const Subscriber subscriber = m_broker->listen(stateTopic, 3, 30);
    QCOMPARE(stateOn(*m_broker), live());
    QCOMPARE(onlineOn(*m_broker, "true"), QByteArray("true"));

    // The pots were not queued up for the broker: besides the latest state,
    // at most the one it never acknowledged came, and before it.
    QByteArray heard;
    QTRY_VERIFY_WITH_TIMEOUT(!completeLines(heard, *subscriber).isEmpty()
                                 && json(completeLines(heard, *subscriber).last()) == live(),
                             reachedWithin);
    QVERIFY2(completeLines(heard, *subscriber).size() <= 2, heard.constData());
}

void TestPublisher::aRestartedBrokerIsGivenTheStateAgain()
{
    attachPublisher();
    QCOMPARE(stateOn(*m_broker), live());
    // It keeps nothing on disk: it comes back empty.
    m_broker->stop();
    QVERIFY(m_broker->start());
    QCOMPARE(stateOn(*m_broker), live());
}

void TestPublisher::aBrokerDownAtTheStartIsReachedLater()
{
    m_broker->stop();
    attachPublisher();
    m_board->startGame(annAndBea);
    actions({"red", "blackball"});
    QCOMPARE(scoreOfAnn(), QStringLiteral("8 - Ann"));

    QVERIFY(m_broker->start());
    QCOMPARE(stateOn(*m_broker), live());
    QCOMPARE(m_broker->retained(onlineTopic), QByteArray("true"));
}

void TestPublisher::leavingSaysOffline()
{
    attachPublisher();
    QCOMPARE(onlineOn(*m_broker, "true"), QByteArray("true"));
    m_publisher.reset();
    QCOMPARE(onlineOn(*m_broker, "false"), QByteArray("false"));
}

void TestPublisher::aTableStartedAgainKeepsItsGameUntilOneIsTakenUp_data()
{
    QTest::addColumn<bool>("takenUp"); // else a new game is set up
    QTest::newRow("the game taken up") << true;
    QTest::newRow("a new game set up") << false;
}

void TestPublisher::aTableStartedAgainKeepsItsGameUntilOneIsTakenUp()
{
    QFETCH(bool, takenUp);
    QTemporaryDir games;
    m_board.emplace(Scoreboard::Start{games.path(), false, {}});
    m_board->startGame(annAndBea);
    actions({"red", "blackball", "red"});
    const QJsonObject left = live();

    // Started again, as after a crash: the setup window up, no game in play.
    m_board.reset();
    m_board.emplace(Scoreboard::Start{games.path(), false, {}});
    QCOMPARE(live().value(QStringLiteral("state")).toString(), QStringLiteral("no game"));
    const mqtt::Settings settings{{"127.0.0.1", m_broker->port()}, table, 1, 1};
    m_publisher =
        std::make_unique<mqtt::Publisher>(settings, Scoreboard::game().asSource(), mqtt::Publisher::Refusals(),
                                          Scoreboard::game().onRecord().lastUnfinishedBoard());
    QJsonObject waiting = left;
    waiting.insert(QStringLiteral("waitingToBeTakenUp"), true);
    const auto isWaiting = [&waiting](const QByteArray &held) { return json(held) == waiting; };
    QCOMPARE(json(m_broker->retainedOnce(stateTopic, isWaiting, reachedWithin)), waiting);

    if (takenUp) {
        Scoreboard::click(setup, QStringLiteral("resumebutton"));
        Scoreboard::waitForTheMainScreen();
        QCOMPARE(live(), left);
    } else {
        m_board->startGame({{"p1nameeditbox", "Cy"}, {"p2nameeditbox", "Di"}});
    }
    QCOMPARE(stateOn(*m_broker), live());
    // The wait is over for good: the game's own documents follow.
    actions({"blackball"});
    QCOMPARE(stateOn(*m_broker), live());
    QVERIFY(!live().contains(QStringLiteral("waitingToBeTakenUp")));
}

void TestPublisher::aHugeMessageIsRefusedAndPublishingGoesOn()
{
    RogueBroker rogue;
    QVERIFY(rogue.listen());
    if (!resetPeakMemory())
        QSKIP("the peak of the memory cannot be reset here");
    const qint64 before = memory("VmRSS");

    attachPublisher(rogue.port());
    QTRY_VERIFY_WITH_TIMEOUT(rogue.hugeMessageOver(), reachedWithin);
    // The program let the connection go at the message's head: the body
    // sent went no further than the buffers of the system.
    const qint64 grown = memory("VmHWM") - before;
    QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("the memory grew by %1 KiB").arg(grown)));
    QVERIFY2(rogue.bodySent() < RogueBroker::hugeBody / 8, qPrintable(QString::number(rogue.bodySent())));

    // It tries again, and publishes there.
    QTRY_VERIFY_WITH_TIMEOUT(rogue.heard(1).contains(onlineTopic.toUtf8()), reachedWithin);
    m_board->startGame(annAndBea);
    actions({"red"});
    QCOMPARE(scoreOfAnn(), QStringLiteral("1 - Ann"));
}

void TestPublisher::aBrokerOfMqtt311AloneIsSpokenToInIt()
{
    RogueBroker older(RogueBroker::Kind::olderMqttAlone);
    QVERIFY(older.listen());
    attachPublisher(older.port());
    // Refused in MQTT 5, it is asked again in 3.1.1, and published to.
    QTRY_VERIFY_WITH_TIMEOUT(older.heard(1).contains(onlineTopic.toUtf8()), reachedWithin);
    QCOMPARE(older.levelOf(0), 5);
    QCOMPARE(older.levelOf(1), 4);
    QTRY_VERIFY_WITH_TIMEOUT(older.heard(1).contains(stateTopic.toUtf8()), reachedWithin);
}

void TestPublisher::aHugeMessageInTlsIsRefusedAsSoon()
{
    // The rogue behind TLS is openssl's own server, which sends what the test
    // writes to it once a client has connected: the connection accepted (in
    // MQTT 5, as the program asks), then the head of the largest message MQTT
    // allows and as much of its body as the program takes.
    QTemporaryDir folder;
    QVERIFY(certificates::makeCa(folder.path()) && certificates::make(folder.path(), "rogue", "127.0.0.1"));
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(probe.serverPort());
    probe.close();
    QProcess rogue;
    rogue.setStandardOutputFile(QProcess::nullDevice());
    rogue.start("openssl", {"s_server", "-quiet", "-naccept", "1", "-accept", "127.0.0.1:" + port, "-cert",
                            folder.filePath("rogue.pem"), "-key", folder.filePath("rogue.key")});
    QVERIFY(rogue.waitForStarted());
    rogue.write(QByteArray::fromHex("2003000000") + QByteArray::fromHex("30ffffff7f0001") + "x");
    if (!resetPeakMemory())
        QSKIP("the peak of the memory cannot be reset here");
    const qint64 before = memory("VmRSS");

    attachPublisherInTls(port.toInt(), folder.filePath("ca.pem"));
    // The server ends with its one connection, once the program lets it go.
    const QByteArray piece(64 * 1024, '\0');
    qint64 bodyWritten = 0;
    const QDeadlineTimer deadline(reachedWithin);
    while (rogue.state() == QProcess::Running && !deadline.hasExpired()) {
        if (rogue.bytesToWrite() < 1024 * 1024 && bodyWritten < RogueBroker::hugeBody)
            bodyWritten += rogue.write(piece);
        rogue.waitForBytesWritten(100);
    }
    QCOMPARE(rogue.state(), QProcess::NotRunning);
    const qint64 grown = memory("VmHWM") - before;
    QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("the memory grew by %1 KiB").arg(grown)));
    QVERIFY2(bodyWritten < RogueBroker::hugeBody / 8, qPrintable(QString::number(bodyWritten)));
}

QTEST_MAIN(TestPublisher)
#include "tst_publisher.moc"

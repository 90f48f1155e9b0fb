// A venue's broker bridged to a league's, as the README configures it: the
// built program publishes to the venue's broker alone, and the league's
// holds its table under venues/VENUE/: the state retained for a subscriber
// that comes later, and "false" on the online topic once the program is
// killed, as the venue's broker says it for the program and passes it on.
// And the games a table files reach the league's collector under the same
// prefix, a game the table finished before it was killed among them.

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "Broker.h"
#include "Collector.h"
#include "Table.h"
#include "WonGame.h"

namespace {

constexpr int reachedWithin = 30000; // ms

// The bridge of the README, tried again a second after it is lost.
const QString bridge = QStringLiteral("connection league\n"
                                      "address 127.0.0.1:%1\n"
                                      "topic cuetally/# out 1 \"\" venues/Hall/\n"
                                      "restart_timeout 1\n");

const QString leagueOnline = QStringLiteral("venues/Hall/cuetally/Table 5/online");
const QString leagueState = QStringLiteral("venues/Hall/cuetally/Table 5/state");

QByteArray once(const Broker &broker, const QString &topic, const QByteArray &wanted)
{
    return broker
        .retainedOnce(
            topic, [&](const QByteArray &held) { return held == wanted; }, reachedWithin)
        .value_or(QByteArray());
}

} // namespace

class TestBridge : public QObject
{
    Q_OBJECT

private slots:
    void aTableReachesTheLeagueThroughItsVenue();
    void aGameFiledReachesTheLeagueThroughItsVenue();
};

void TestBridge::aTableReachesTheLeagueThroughItsVenue()
{
    Broker league;
    QVERIFY(league.start());
    Broker venue;
    venue.configure(QString(), bridge.arg(league.port()));
    QVERIFY(venue.start());

    Table program({"--mqtt", venue.address(), "--table", "Table 5"});
    QCOMPARE(once(league, leagueOnline, "true"), QByteArray("true"));
    // A subscriber that comes now is handed the state at once, as the
    // venue's subscribers are.
    const std::optional<QByteArray> state = league.retained(leagueState);
    QVERIFY(state);
    QCOMPARE(*state, venue.retained("cuetally/Table 5/state").value_or(QByteArray()));
    QCOMPARE(QJsonDocument::fromJson(*state).object().value(QStringLiteral("state")).toString(),
             QStringLiteral("no game"));
    // Nothing reaches the league outside the venue's own prefix.
    QCOMPARE(league.retained("cuetally/Table 5/state", 1), std::nullopt);

    program.kill();
    QCOMPARE(once(league, leagueOnline, "false"), QByteArray("false"));
}

void TestBridge::aGameFiledReachesTheLeagueThroughItsVenue()
{
    Broker league;
    QVERIFY(league.start());
    Collector collector(league, QStringLiteral("venues/Hall/cuetally/+/games/#"));
    QVERIFY(collector.subscribe());
    Broker venue;
    venue.configure(QString(), bridge.arg(league.port()));
    QVERIFY(venue.start());
    QTemporaryDir games;
    const std::string gameId = aGameWonAndNotFiled(games.path());
    QCOMPARE(gameId.size(), std::size_t(32));

    Table program({"--mqtt", venue.address(), "--table", "Table 5"}, games.path());
    const QList<Collector::Message> filed = collector.read(1, reachedWithin / 1000);
    QCOMPARE(filed.size(), 1);
    QCOMPARE(filed.front().topic,
             QStringLiteral("venues/Hall/cuetally/Table 5/games/") + QString::fromStdString(gameId));
    const QJsonObject record = QJsonDocument::fromJson(filed.front().body).object();
    QCOMPARE(record.value(QStringLiteral("gameId")).toString(), QString::fromStdString(gameId));
    QVERIFY(record.value(QStringLiteral("result")).toObject().value(QStringLiteral("finished")).toBool());
}

QTEST_MAIN(TestBridge)
#include "tst_bridge.moc"

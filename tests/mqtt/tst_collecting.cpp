// The league's collector, the built program run as `cuetally --collect`, on
// real mosquittos: a venue's broker bridged to the league's as the README
// has it. Every game a table files is filed once in the league's games file,
// with its venue and table, whatever goes away meanwhile: the collector
// (stopped, or killed in a burst of records), the bridge, or the table
// killed right after its last step; and the league's table counts them.
// What is not a good game of its own topic's is refused, and the collector
// goes on.

#include <set>

#include <cstdio>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Broker.h"
#include "Collector.h"
#include "FiledGames.h"
#include "Table.h"
#include "WonGame.h"
#include "journal.h"

using namespace filed;

namespace {

constexpr int reachedWithin = 30000; // ms

const QString bridge = QStringLiteral("connection league\n"
                                      "address 127.0.0.1:%1\n"
                                      "topic cuetally/# out 1 \"\" venues/Hall/\n"
                                      "restart_timeout 1\n");

// The league's broker says as well who subscribes, so that a test knows
// when the collector is there to hear.
const QString sayingSubscriptions =
    QStringLiteral("log_type error\nlog_type warning\nlog_type notice\nlog_type information\nlog_type subscribe\n");
const QString subscribed = QStringLiteral("cuetally-collector 1 cuetally/+/games/+");

// `cuetally --collect` on the league's broker, filing into a folder that
// outlives it.
class LeagueCollector
{
public:
    LeagueCollector(const QString &folder, const Broker &league) : m_folder(folder), m_port(league.port()) {}
    ~LeagueCollector() { kill(); }

    bool start()
    {
        m_process.start(QStringLiteral(CUETALLY_PROGRAM),
                        {"--data-dir", m_folder, "--collect", "127.0.0.1:" + QString::number(m_port)});
        return m_process.waitForStarted(10000);
    }
    // Ended as Ctrl+C ends it: it leaves the broker and says nothing wrong.
    bool stop()
    {
        m_process.terminate();
        return m_process.waitForFinished(10000) && m_process.exitCode() == 0;
    }
    // Whether it has ended by itself, with the status given.
    bool endedWith(int status)
    {
        return m_process.waitForFinished(reachedWithin) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == status;
    }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    // Lines it has said, on standard output and on standard error.
    QStringList said()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split('\n', Qt::SkipEmptyParts);
    }
    QStringList complained()
    {
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
        return m_errors.split('\n', Qt::SkipEmptyParts);
    }
    qsizetype filedLines() { return said().filter(QStringLiteral("cuetally: filed game")).size(); }

private:
    const QString m_folder;
    const int m_port;
    QProcess m_process;
    QString m_output;
    QString m_errors;
};

// The league's games file, as a secretary's program reads it beside the
// collector: where each game came from, by its identity.
std::map<std::string, journal::Origin> collected(const QString &folder)
{
    std::string error;
    const std::unique_ptr<journal::Journal> league = journal::Journal::open(folder.toStdString(), error);
    std::map<std::string, journal::Origin> games;
    if (!league)
        return games;
    for (const journal::Journal::Listed &game : league->allGames(error))
        if (const std::optional<journal::Origin> origin = league->originOf(game.summary.id))
            games.emplace(origin->identity, *origin);
    return games;
}

// The venue's broker has every game the table filed.
bool nothingWaiting(const QString &tableGames)
{
    std::string error;
    const std::unique_ptr<journal::Journal> table = journal::Journal::open(tableGames.toStdString(), error);
    return table && table->filings(error).empty() && error.empty();
}

bool allCollected(const QString &folder, const std::vector<std::string> &ids)
{
    const std::map<std::string, journal::Origin> games = collected(folder);
    return std::all_of(ids.begin(), ids.end(), [&games](const std::string &id) { return games.count(id) == 1; });
}

} // namespace

class TestCollecting : public QObject
{
    Q_OBJECT

private slots:
    void gamesFiledWhileTheCollectorIsAwayComeOnceItIsBack();
    void aCollectorKilledInABurstFilesEveryGameOnce();
    void everyGameOnceAcrossACutBridge();
    void whatIsNotAGoodGameOfItsTopicIsRefused();
    void aRecordItsGamesFileCannotKeepStaysWithTheBroker();
};

void TestCollecting::gamesFiledWhileTheCollectorIsAwayComeOnceItIsBack()
{
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    Broker venue;
    venue.configure(QString(), bridge.arg(league.port()));
    QVERIFY(venue.start());
    QTemporaryDir leagueGames;
    LeagueCollector collector(leagueGames.path(), league);
    // Once started, the broker keeps its session while it is away.
    QVERIFY(collector.start());
    QTRY_VERIFY_WITH_TIMEOUT(!collector.said().isEmpty(), reachedWithin);
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed.toUtf8()), reachedWithin);
    QVERIFY(collector.stop());

    // Two tables, each killed right after the last step of its game: the
    // games wait in their games files, and are filed as they start again.
    QTemporaryDir table1Games, table2Games;
    const std::string game1 = aGameWonAndNotFiled(table1Games.path(), "Winter League");
    const std::string game2 = aGameWonAndNotFiled(table2Games.path(), "Winter League");
    QVERIFY(!game1.empty() && !game2.empty());
    Table table1({"--mqtt", venue.address(), "--table", "1"}, table1Games.path());
    Table table2({"--mqtt", venue.address(), "--table", "2"}, table2Games.path());
    QTRY_VERIFY_WITH_TIMEOUT(nothingWaiting(table1Games.path()) && nothingWaiting(table2Games.path()), reachedWithin);

    QVERIFY(collector.start());
    QTRY_COMPARE_WITH_TIMEOUT(collector.filedLines(), 2, reachedWithin);
    const std::map<std::string, journal::Origin> games = collected(leagueGames.path());
    QCOMPARE(games.size(), std::size_t(2));
    QCOMPARE(games.at(game1).venue, "Hall");
    QCOMPARE(games.at(game1).table, "1");
    QCOMPARE(games.at(game2).table, "2");
    QVERIFY(collector.stop());

    // The league's table counts them as its own.
    QProcess standings;
    standings.start(QStringLiteral(CUETALLY_PROGRAM),
                    {"--data-dir", leagueGames.path(), "--league", "Winter League", "--csv", "-"});
    QVERIFY(standings.waitForFinished(10000));
    const QList<QByteArray> rows = standings.readAllStandardOutput().split('\n');
    QVERIFY2(rows.size() > 2 && rows[1].startsWith("1,Ann,2,2,0"), rows.join('\n').constData());
}

void TestCollecting::aCollectorKilledInABurstFilesEveryGameOnce()
{
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    QTemporaryDir leagueGames;
    auto collector = std::make_unique<LeagueCollector>(leagueGames.path(), league);
    QVERIFY(collector->start());
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed.toUtf8()), reachedWithin);

    const std::vector<std::string> ids = fileGames(league, QStringLiteral("cuetally/7/games/"), 40);
    QCOMPARE(ids.size(), std::size_t(40));
    // Killed at once, as the records come: some filed, some not yet, one
    // perhaps filed and not yet acknowledged.
    QTRY_VERIFY_WITH_TIMEOUT(collector->filedLines() >= 1, reachedWithin);
    collector->kill();
    collector = std::make_unique<LeagueCollector>(leagueGames.path(), league);
    QVERIFY(collector->start());
    QTRY_VERIFY_WITH_TIMEOUT(allCollected(leagueGames.path(), ids), reachedWithin);
    QCOMPARE(collected(leagueGames.path()).size(), ids.size());
}

void TestCollecting::everyGameOnceAcrossACutBridge()
{
    Broker league;
    league.configure(Collector::keepSessionsGlobal(), Collector::keepSessions() + sayingSubscriptions);
    QVERIFY(league.start());
    Broker venue;
    venue.configure(QString(), bridge.arg(league.port()));
    QVERIFY(venue.start());
    QTemporaryDir leagueGames;
    LeagueCollector collector(leagueGames.path(), league);
    QVERIFY(collector.start());
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed.toUtf8()), reachedWithin);

    std::vector<std::string> ids = fileGames(venue, QStringLiteral("cuetally/3/games/"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(allCollected(leagueGames.path(), ids), reachedWithin);
    // The league away: the venue keeps what the tables file for the bridge.
    league.stop();
    const std::vector<std::string> meanwhile = fileGames(venue, QStringLiteral("cuetally/4/games/"), 5);
    QCOMPARE(meanwhile.size(), std::size_t(5));
    ids.insert(ids.end(), meanwhile.begin(), meanwhile.end());
    QVERIFY(league.start());
    QTRY_VERIFY_WITH_TIMEOUT(allCollected(leagueGames.path(), ids), reachedWithin);
    QCOMPARE(collected(leagueGames.path()).size(), ids.size());
    QCOMPARE(collected(leagueGames.path()).at(meanwhile.front()).table, "4");
}

void TestCollecting::whatIsNotAGoodGameOfItsTopicIsRefused()
{
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    QTemporaryDir leagueGames;
    LeagueCollector collector(leagueGames.path(), league);
    QVERIFY(collector.start());
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed.toUtf8()), reachedWithin);

    // Garbage, and a good record under another game's topic, as a table
    // filing beyond its own would.
    const std::string id = newGameId();
    const QString topic = QStringLiteral("venues/Hall/cuetally/3/games/") + QString::fromStdString(id);
    for (const QByteArray &body : {QByteArray("{\"format\": \"x\"}"), wonRecord(newGameId())})
        QVERIFY(publish(league, topic, body));
    QTRY_COMPARE_WITH_TIMEOUT(collector.complained().filter("cuetally: refused the record on " + topic).size(), 2,
                              reachedWithin);
    // It goes on: the next good one is filed.
    const std::vector<std::string> good = fileGames(league, QStringLiteral("venues/Hall/cuetally/3/games/"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(allCollected(leagueGames.path(), good), reachedWithin);
    QCOMPARE(collected(leagueGames.path()).size(), std::size_t(1));
}

void TestCollecting::aRecordItsGamesFileCannotKeepStaysWithTheBroker()
{
    Broker league;
    league.configure(QString(), sayingSubscriptions);
    QVERIFY(league.start());
    QTemporaryDir leagueGames;
    LeagueCollector collector(leagueGames.path(), league);
    QVERIFY(collector.start());
    QTRY_VERIFY_WITH_TIMEOUT(league.log().contains(subscribed.toUtf8()), reachedWithin);
    const std::vector<std::string> first = fileGames(league, QStringLiteral("cuetally/7/games/"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(collector.filedLines(), 1, reachedWithin);

    // Another file put in the games file's place: what the collector writes
    // from then on goes into a file no one will read.
    const QString games = leagueGames.filePath(QStringLiteral("games.db"));
    QVERIFY(QFile::copy(games, games + ".copy"));
    QVERIFY(::rename(qPrintable(games + ".copy"), qPrintable(games)) == 0);
    const std::vector<std::string> second = fileGames(league, QStringLiteral("cuetally/7/games/"), 1);
    QVERIFY(collector.endedWith(1));
    QVERIFY2(collector.complained().filter(QStringLiteral("cannot be filed")).size() == 1,
             qPrintable(collector.complained().join('\n')));

    // The broker kept it: a collector on a games file that takes it files
    // it, and only it.
    QTemporaryDir elsewhere;
    LeagueCollector again(elsewhere.path(), league);
    QVERIFY(again.start());
    QTRY_VERIFY_WITH_TIMEOUT(allCollected(elsewhere.path(), second), reachedWithin);
    QCOMPARE(collected(elsewhere.path()).size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestCollecting)
#include "tst_collecting.moc"

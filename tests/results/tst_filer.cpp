// The league's filer of the records the venues' tables file: each game on
// record once, by its identity, a later version in the place of an earlier
// one, with the venue, the table and the competition it came with; and a
// record that is not a good game of its own topic's refused, with nothing of
// it kept; and one the disk does not take told apart from one refused, so
// that the collector stops before the broker hears that it arrived.

#include <QTemporaryDir>
#include <QTest>

#include "FailingDisk.h"
#include "Filer.h"
#include "JsonRecord.h"
#include "SeededSteps.h"
#include "journal.h"

using namespace seeded;

namespace {

const std::string firstId = "0123456789abcdef0123456789abcdef";
const std::string otherId = "fedcba9876543210fedcba9876543210";

// Ann beats Bea by a frame, in `steps` steps taken back and put back
// before the last: a later version of the same game has more.
std::vector<history::Event> annBeatsBea(int takenBack = 0)
{
    Steps steps(setup("Ann", "Bea", 1), QDateTime(QDate(2026, 12, 11), QTime(19, 30)));
    steps.then(1, {red, black});
    std::vector<history::Event> events = steps.events();
    std::int64_t time = events.back().step.time;
    for (int undone = 0; undone < takenBack; ++undone) {
        events.push_back({history::Event::Kind::undo, {{}, time += 1000}});
        events.push_back({history::Event::Kind::redo, {{}, time += 1000}});
    }
    for (const scoring::Action &action : {endFrame, closeFrame})
        events.push_back({history::Event::Kind::action, {action, time += 1000}});
    return events;
}

QByteArray recordOf(const std::vector<history::Event> &events, const std::string &gameId,
                    const std::string &competition = {})
{
    QString error;
    return report::toJson(events, error, gameId, competition);
}

QString topicOf(const std::string &gameId)
{
    return QStringLiteral("venues/Hall/cuetally/Table 3/games/") + QString::fromStdString(gameId);
}

} // namespace

class TestFiler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        std::string error;
        m_journal = journal::Journal::open(m_folder->path().toStdString(), error);
        QVERIFY2(m_journal, error.c_str());
    }
    void cleanup()
    {
        m_journal.reset();
        m_folder.reset();
    }

    void placesAreReadFromTopics_data();
    void placesAreReadFromTopics();
    void oneGameARecordTheLatestVersion();
    void refused_data();
    void refused();
    void aRecordTheDiskDoesNotTakeIsNotFiled();

private:
    std::size_t gamesOnRecord()
    {
        std::string error;
        return m_journal->allGames(error).size();
    }
    results::Filer::Outcome file(const QString &topic, const QByteArray &record)
    {
        return results::Filer(*m_journal).file(topic.toStdString(), record);
    }

    std::optional<QTemporaryDir> m_folder;
    std::unique_ptr<journal::Journal> m_journal;
};

void TestFiler::placesAreReadFromTopics_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("venue");
    QTest::addColumn<QString>("table");

    const QString id = QString::fromStdString(firstId);
    QTest::newRow("bridged") << "venues/Hall/cuetally/Table 3/games/" + id << true << "Hall"
                             << "Table 3";
    QTest::newRow("the league's own table") << "cuetally/7/games/" + id << true << ""
                                            << "7";
    QTest::newRow("a state") << "cuetally/7/state" << false << ""
                             << "";
    QTest::newRow("a level too many") << "cuetally/7/games/" + id + "/x" << false << ""
                                      << "";
    QTest::newRow("an empty table") << "cuetally//games/" + id << false << ""
                                    << "";
    QTest::newRow("an empty venue") << "venues//cuetally/7/games/" + id << false << ""
                                    << "";
    QTest::newRow("not an identity") << "cuetally/7/games/" + id.toUpper() << false << ""
                                     << "";
    QTest::newRow("another prefix") << "leagues/Hall/cuetally/7/games/" + id << false << ""
                                    << "";
}

void TestFiler::placesAreReadFromTopics()
{
    QFETCH(QString, topic);
    QFETCH(bool, read);
    QFETCH(QString, venue);
    QFETCH(QString, table);
    const std::optional<results::Place> place = results::placeOf(topic.toStdString());
    QCOMPARE(place.has_value(), read);
    if (!place)
        return;
    QCOMPARE(QString::fromStdString(place->venue), venue);
    QCOMPARE(QString::fromStdString(place->table), table);
    QCOMPARE(place->gameId, firstId);
}

void TestFiler::oneGameARecordTheLatestVersion()
{
    const QByteArray first = recordOf(annBeatsBea(), firstId, "Winter League");
    const QByteArray later = recordOf(annBeatsBea(2), firstId, "Winter League");

    results::Filer::Outcome outcome = file(topicOf(firstId), first);
    QVERIFY2(outcome.filed(), outcome.said.c_str());
    QCOMPARE(outcome.said, "filed game 1 from Hall, table Table 3");
    // Sent again, as a message at least once may be: kept as it is.
    outcome = file(topicOf(firstId), first);
    QVERIFY(outcome.filed());
    QCOMPARE(outcome.said, "kept game 1 from Hall, table Table 3: on record already, as new or newer");
    QCOMPARE(gamesOnRecord(), std::size_t(1));

    // A later version takes the earlier one's place; the earlier, come late,
    // changes nothing.
    outcome = file(topicOf(firstId), later);
    QVERIFY(outcome.filed());
    QCOMPARE(outcome.said, "filed game 2 from Hall, table Table 3, in the place of its earlier version");
    QVERIFY(file(topicOf(firstId), first).filed());
    QCOMPARE(gamesOnRecord(), std::size_t(1));
    std::vector<history::Event> onRecord;
    std::string error;
    QVERIFY(m_journal->readGame(2, onRecord, error));
    QCOMPARE(onRecord, annBeatsBea(2));

    // Where it was played and its competition are kept; the league does not
    // file it on again.
    const std::optional<journal::Origin> origin = m_journal->originOf(2);
    QVERIFY(origin);
    QCOMPARE(origin->identity, firstId);
    QCOMPARE(origin->venue, "Hall");
    QCOMPARE(origin->table, "Table 3");
    QCOMPARE(m_journal->competitionOf(2, error), std::optional<std::string>("Winter League"));
    QVERIFY(m_journal->filings(error).empty());

    // Another game, from a table of the league's own broker.
    outcome =
        file(QStringLiteral("cuetally/7/games/") + QString::fromStdString(otherId), recordOf(annBeatsBea(), otherId));
    QCOMPARE(outcome.said, "filed game 3 from table 7");
    QCOMPARE(m_journal->originOf(3)->venue, "");
    QCOMPARE(m_journal->competitionOf(3, error), std::optional<std::string>(""));
    QCOMPARE(gamesOnRecord(), std::size_t(2));
}

void TestFiler::refused_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("why");

    const QByteArray good = recordOf(annBeatsBea(), firstId);
    QTest::newRow("a topic of no game") << "cuetally/3/state" << good << "not a topic a table files a game on";
    QTest::newRow("not JSON") << topicOf(firstId) << QByteArray("{\"format\":")
                              << "it is not a game's record: it is not JSON";
    QByteArray otherResult = good;
    otherResult.replace("\"winner\":1", "\"winner\":2");
    QTest::newRow("a result its events do not come to")
        << topicOf(firstId) << otherResult << "its result is not the one its events come to";
    QTest::newRow("another game's") << topicOf(otherId) << good << "it is not the game its topic names";
    QTest::newRow("no identity") << topicOf(firstId) << recordOf(annBeatsBea(), {})
                                 << "it is not the game its topic names (its gameId is '')";
    QTest::newRow("a competition of no name")
        << topicOf(firstId) << recordOf(annBeatsBea(), firstId, " ") << "its competition is not a name";
    QTest::newRow("larger than any record")
        << topicOf(firstId) << QByteArray(report::largestJsonFile + 1, ' ') << "larger than any game's record";
}

void TestFiler::refused()
{
    QFETCH(QString, topic);
    QFETCH(QByteArray, record);
    QFETCH(QString, why);
    const results::Filer::Outcome outcome = file(topic, record);
    QCOMPARE(outcome.kind, results::Filer::Outcome::Kind::refused);
    QVERIFY2(QString::fromStdString(outcome.said).startsWith("refused the record on " + topic + ": "),
             outcome.said.c_str());
    QVERIFY2(QString::fromStdString(outcome.said).contains(why), outcome.said.c_str());
    QCOMPARE(gamesOnRecord(), std::size_t(0));
}

void TestFiler::aRecordTheDiskDoesNotTakeIsNotFiled()
{
    m_journal.reset();
    std::string error;
    m_journal = journal::Journal::open(m_folder->path().toStdString(), error, failingdisk::vfsName());
    QVERIFY2(m_journal, error.c_str());
    const QByteArray record = recordOf(annBeatsBea(), firstId);
    failingdisk::set(failingdisk::Fault::full);
    const results::Filer::Outcome outcome = file(topicOf(firstId), record);
    failingdisk::set(failingdisk::Fault::none);
    QCOMPARE(outcome.kind, results::Filer::Outcome::Kind::notWritten);
    QVERIFY2(outcome.said.starts_with("the record on " + topicOf(firstId).toStdString() + " cannot be filed: "),
             outcome.said.c_str());
    QCOMPARE(gamesOnRecord(), std::size_t(0));
    // Sent again once the disk takes it, it is filed.
    QVERIFY(file(topicOf(firstId), record).filed());
    QCOMPARE(gamesOnRecord(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestFiler)
#include "tst_filer.moc"

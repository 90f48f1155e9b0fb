// Game > Open Record...: a game's record written as JSON goes on record
// beside the game in play, which goes on as it was. A file that is not such
// a record, or a question cancelled, changes nothing; a refused file says why.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "Application.h"
#include "Game.h"
#include "JsonRecord.h"
#include "Main.h"
#include "Play.h"

using history::Event;
using namespace play;

namespace {

constexpr std::int64_t start = 1'765'540'800'000;

// Cy Dunn's and Di Evans's game, played elsewhere: a red and the black.
std::vector<Event> gamePlayedElsewhere()
{
    using namespace scoring::action;
    scoring::GameSetup setup;
    setup.player1name = "Cy Dunn";
    setup.player2name = "Di Evans";
    return {{Event::Kind::action, {StartGame{setup}, start}},
            {Event::Kind::action, {PotRed{}, start + 30'000}},
            {Event::Kind::action, {PotColour{scoring::Colour::black}, start + 60'000}}};
}

QByteArray recordOf(const std::vector<Event> &events)
{
    QString error;
    return report::toJson(events, error);
}

std::size_t gamesOnRecord()
{
    std::string error;
    return Scoreboard::game().journal()->allGames(error).size();
}

} // namespace

class TestOpenRecord : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aRecordGoesOnRecordBesideTheGameInPlay();
    void anythingElseChangesNothing_data();
    void anythingElseChangesNothing();

private:
    // Game > Open Record..., the file dialog answered with the file, or
    // cancelled when there is none.
    void openRecord(const std::optional<QString> &file)
    {
        application::setFileHook([file](const QString &) { return file; });
        MainScreen->findChild<QAction *>(QStringLiteral("actionOpenRecord"))->trigger();
        application::setFileHook({});
    }

    std::optional<QTemporaryDir> m_files;
    std::optional<Scoreboard> m_board;
};

void TestOpenRecord::init()
{
    m_files.emplace();
    m_board.emplace();
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    actions({"red"});
}

void TestOpenRecord::cleanup()
{
    m_board.reset();
    m_files.reset();
}

void TestOpenRecord::aRecordGoesOnRecordBesideTheGameInPlay()
{
    const QString file = m_files->filePath(QStringLiteral("cy-and-di.json"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(recordOf(gamePlayedElsewhere()));
    written.close();

    openRecord(file);
    QCOMPARE(m_board->takeFailures(), QStringList());
    QCOMPARE(m_board->takeNotices(), QStringList{"Cy Dunn v Di Evans is on record as game 2."});
    std::vector<Event> onRecord;
    std::string error;
    QVERIFY2(Scoreboard::game().journal()->readGame(2, onRecord, error), error.c_str());
    QVERIFY(onRecord == gamePlayedElsewhere());

    // The game in play goes on, and is written to its own record.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    actions({"blackball"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    std::vector<Event> inPlay;
    QVERIFY2(Scoreboard::game().journal()->readGame(1, inPlay, error), error.c_str());
    QCOMPARE(inPlay.size(), std::size_t(3));
    QCOMPARE(gamesOnRecord(), std::size_t(2));
}

void TestOpenRecord::anythingElseChangesNothing_data()
{
    QTest::addColumn<std::optional<QByteArray>>("contents"); // none: the question cancelled
    QTest::addColumn<QStringList>("failures");
    QTest::newRow("cancelled") << std::optional<QByteArray>() << QStringList();
    QTest::newRow("not JSON") << std::optional<QByteArray>("{\"format\": ")
                              << QStringList{"game.json is not a game's record: it is not JSON (unterminated "
                                             "object at byte 11)."};
    QTest::newRow("another version")
        << std::optional<QByteArray>(recordOf(gamePlayedElsewhere()).replace("\"version\": 2", "\"version\": 3"))
        << QStringList{"game.json is not a game's record: it is of another version of the record (3; this "
                       "program reads 1 to 2)."};
    QTest::newRow("a second start")
        << std::optional<QByteArray>(recordOf(gamePlayedElsewhere()).replace("\"kind\":\"red\"", "\"kind\":\"start\""))
        << QStringList{"game.json is not a game's record: event 2 (start) cannot be taken where the game stands."};
}

void TestOpenRecord::anythingElseChangesNothing()
{
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QStringList, failures);
    std::optional<QString> file;
    if (contents) {
        file = m_files->filePath(QStringLiteral("game.json"));
        QFile written(*file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(*contents);
    }
    openRecord(file);
    QCOMPARE(m_board->takeFailures(), failures);
    QCOMPARE(m_board->takeNotices(), QStringList());
    QCOMPARE(gamesOnRecord(), std::size_t(1));
    QVERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
}

QTEST_MAIN(TestOpenRecord)
#include "tst_openrecord.moc"

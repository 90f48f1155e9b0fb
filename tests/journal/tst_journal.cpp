// The journal on a real SQLite file: games written and read back with their
// whole history, the list of unfinished games, two programs never writing to
// one game, damaged files left untouched, a failing disk that loses nothing
// once it has room again, every step in the games file itself soon after it
// is written, and files damaged while it runs found and left alone.

#include <QtTest>

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "FailingDisk.h"
#include "FileAlone.h"
#include "RandomPlay.h"
#include "events.h"
#include "journal.h"

using namespace scoring;
using namespace scoring::action;
using history::Event;
using history::History;
using journal::Journal;

namespace {

// Base time for the steps in these tests; each test adds small offsets to it, so every step has
// its own time and steps can be told apart by time as well as by action.
constexpr std::int64_t at = 1'765'000'000'000;

Event actionEvent(const Action &action, std::int64_t time)
{
    // An action event pairs the action with its time as one step; the kind says the history should
    // apply it.
    return {Event::Kind::action, {action, time}};
}

Event undoEvent(std::int64_t time)
{
    // An undo event carries a default-made action, since only its kind and time are used when it
    // is played.
    return {Event::Kind::undo, {{}, time}};
}

// A game kept through the journal, as the program keeps it: each event
// played, then written.
struct Kept
{
    // The game as played so far; its state is what each write hands to the journal beside the
    // event.
    History game;
    // Only the events the game accepted, in the order played, so a test can compare them with what
    // the journal reads back.
    std::vector<Event> events;

    // Returns true when the game refuses the event, because nothing is then recorded or written
    // and that is no failure of the journal. Otherwise it returns whether the journal wrote the
    // event, and copies the journal's error text to failure when one is asked for, empty or not.
    bool play(Journal &journal, const Event &event, std::string *failure = nullptr)
    {
        // A refused event is left out of events too, so events stays equal to what a replay
        // accepts.
        if (!game.play(event))
            return true;
        // Recorded before the write, so events still holds an event whose write failed; the
        // failing-disk test relies on this when the journal catches up later.
        events.push_back(event);
        std::string error;
        // The journal gets the event and the state after it, both in the same call.
        const bool written = journal.write(event, game.state(), error);
        if (failure)
            *failure = error;
        return written;
    }
};

// The names hold a comma, double quotes and a non-ASCII letter, so the tests that read them back
// show they survive storing unchanged. firstto defaults to 2; tests pass 1 for a game won in one
// frame.
GameSetup annAndBea(std::int16_t firstto = 2)
{
    GameSetup setup;
    setup.player1name = "Ann, \"the rocket\"";
    setup.player2name = "Béa";
    setup.firstto = firstto;
    return setup;
}

// Opens the journal in the folder and warns with its error when it fails, returning null so the
// caller's QVERIFY stops the test. vfs names the SQLite file layer to use; the failing-disk tests
// pass failingdisk::vfsName().
std::unique_ptr<Journal> opened(const QString &folder, const std::string &vfs = {})
{
    std::string error;
    auto journal = Journal::open(folder.toStdString(), error, vfs);
    if (!journal)
        qWarning("the journal did not open: %s", error.c_str());
    return journal;
}

History replayed(const std::vector<Event> &events)
{
    // A fresh history fed each event in turn; an event it refuses is skipped, as the program would
    // skip it.
    History game;
    for (const Event &event : events)
        game.play(event);
    return game;
}

// SHA-256 of the whole file, used to show that nothing was written to it. A file that cannot be
// opened, missing or a folder, yields the same marker both times, so it still compares equal.
QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aGameIsReadBackWithItsWholeHistory();
    void unfinishedGamesAreListedLastPlayedFirst();
    void aGameKeptByAnotherProgramIsNotOffered();
    void everyGameIsListedAndCanBeDeleted();
    void aWholeGameIsPutOnRecord();
    void aHandicapIsKeptWithTheStart();
    void aGameIsFiledAsItEndsAndAsItIsLeft();
    void startRowsOfEveryVersionAreRead_data();
    void startRowsOfEveryVersionAreRead();
    void damagedFilesAreLeftAsTheyAre_data();
    void damagedFilesAreLeftAsTheyAre();
    void aFailingDiskLosesNothing_data();
    void aFailingDiskLosesNothing();
    void theGamesFileAloneHoldsEveryStepSoonAfter();
    void damageInPlayIsFoundAndLeftAlone_data();
    void damageInPlayIsFoundAndLeftAlone();
    void foldersAreMadeForTheUserAlone();

private:
    // Held in an optional so that init can make a new temporary folder for each test and cleanup
    // can remove it.
    std::optional<QTemporaryDir> m_folder;
    QString folder() const { return m_folder->path(); }
    // The games file the journal keeps in its folder; the damage tests work on this path directly.
    QString file() const { return m_folder->filePath(QStringLiteral("games.db")); }
};

void TestJournal::init()
{
    // Each test starts in an empty folder and with the failing disk healthy, so no fault set by an
    // earlier test carries over.
    m_folder.emplace();
    failingdisk::set(failingdisk::Fault::none);
}

void TestJournal::cleanup()
{
    // The fault is cleared before the folder is removed.
    failingdisk::set(failingdisk::Fault::none);
    m_folder.reset();
}

void TestJournal::aGameIsReadBackWithItsWholeHistory()
{
    Kept kept;
    // Kept outside the block, because the journal that gave it is closed when the block ends.
    std::int64_t id = 0;
    {
        // Opened in a block so the journal is closed at its end, as when the program quits and
        // starts again.
        auto journal = opened(folder());
        QVERIFY(journal);
        journal->beginGame();
        randomplay::Operator player(42);
        // Up to 600 random events, or fewer when the game ends first; every write must succeed.
        for (int i = 0; i < 600 && kept.game.state().phase != Phase::gameover; ++i)
            QVERIFY(kept.play(*journal, player.next(kept.game)));
        // Steps taken back at the end can still be put back after a restart.
        kept.play(*journal, undoEvent(at));
        // Two steps taken back at the same time; the redo list they leave must also come back
        // after reopening.
        kept.play(*journal, undoEvent(at));
        QVERIFY(kept.game.canRedo());
        id = journal->currentGame();
        QVERIFY(id > 0);
    }

    // A second journal on the same folder stands for the program started again.
    auto journal = opened(folder());
    QVERIFY(journal);
    std::string error;
    std::vector<Event> events;
    QVERIFY2(journal->takeUp(id, events, error), error.c_str());
    // The events read back are the ones written, undo events included, in the same order.
    QVERIFY(events == kept.events);
    const History again = replayed(events);
    QVERIFY(again.state() == kept.game.state());
    // Comparing done and undone as well as the state shows the whole history is rebuilt, not only
    // where the game stands.
    QVERIFY(again.undone() == kept.game.undone());
    QVERIFY(again.done() == kept.game.done());
}

void TestJournal::unfinishedGamesAreListedLastPlayedFirst()
{
    {
        auto journal = opened(folder());
        Kept first;
        journal->beginGame();
        // First game: one frame closed at 40 to 12, then a red in the second frame, so it is left
        // unfinished partway through a frame.
        first.play(*journal, actionEvent(StartGame{annAndBea()}, at));
        first.play(*journal, actionEvent(ChangeScores{40, 12, 15}, at + 1000));
        first.play(*journal, actionEvent(EndFrame{}, at + 2000));
        // CloseFrame with no winner given; the test expects the frame to go to player 1, who leads
        // 40 to 12.
        first.play(*journal, actionEvent(CloseFrame{}, at + 3000));
        first.play(*journal, actionEvent(PotRed{}, at + 4000));

        // A game won in its single frame reaches gameover, so it must not appear among the
        // unfinished games.
        Kept finished;
        journal->beginGame();
        finished.play(*journal, actionEvent(StartGame{annAndBea(1)}, at + 10));
        finished.play(*journal, actionEvent(EndFrame{}, at + 20));
        finished.play(*journal, actionEvent(CloseFrame{1}, at + 30));
        QCOMPARE(finished.game.state().phase, Phase::gameover);

        // Begun last and with a default setup, so it is listed first and under the default player
        // name.
        Kept latest;
        journal->beginGame();
        latest.play(*journal, actionEvent(StartGame{GameSetup{}}, at + 5000));
    }
    auto journal = opened(folder());
    std::string error;
    const std::vector<journal::GameSummary> games = journal->unfinishedGames(error);
    QVERIFY2(error.empty(), error.c_str());
    // Two games: the finished one is left out.
    QCOMPARE(games.size(), std::size_t(2));
    // Listed by the time of the last step, latest first: at+5000 comes before at+4000.
    QCOMPARE(QString::fromStdString(games[0].player1), QStringLiteral("Player 1"));
    QCOMPARE(games[0].lastPlayed, at + 5000);
    const journal::GameSummary &first = games[1];
    QCOMPARE(QString::fromStdString(first.player1), QStringLiteral("Ann, \"the rocket\""));
    QCOMPARE(QString::fromStdString(first.player2), QStringLiteral("Béa"));
    QCOMPARE(int(first.p1frames), 1);
    QCOMPARE(int(first.p2frames), 0);
    // The red of the second frame, broken off by player 2.
    QCOMPARE(int(first.p1score), 0);
    QCOMPARE(int(first.p2score), 1);
    QCOMPARE(int(first.firstto), 2);
    QCOMPARE(first.started, at);
    QCOMPARE(first.lastPlayed, at + 4000);
}

void TestJournal::aGameKeptByAnotherProgramIsNotOffered()
{
    // Two journals opened on one folder in the same process stand for two programs sharing the
    // games file.
    auto keeping = opened(folder());
    Kept kept;
    keeping->beginGame();
    kept.play(*keeping, actionEvent(StartGame{annAndBea()}, at));
    kept.play(*keeping, actionEvent(PotRed{}, at + 1));
    const std::int64_t id = keeping->currentGame();

    auto other = opened(folder());
    std::string error;
    // The game the first journal is keeping is neither listed for the second nor open to take up.
    QVERIFY(other->unfinishedGames(error).empty());
    std::vector<Event> events;
    QVERIFY(!other->takeUp(id, events, error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("the game is being kept by another program"));
    // The first program's game is not its own to list either.
    QVERIFY(keeping->unfinishedGames(error).empty());

    // Once the first program has gone, the game is there to take up.
    keeping.reset();
    error.clear();
    QCOMPARE(other->unfinishedGames(error).size(), std::size_t(1));
    QVERIFY2(other->takeUp(id, events, error), error.c_str());
    // The start and the red, and nothing else.
    QCOMPARE(events.size(), std::size_t(2));
    // And now it is this one's.
    auto third = opened(folder());
    // After the second journal took it up, a third is refused in turn.
    QVERIFY(!third->takeUp(id, events, error));
}

void TestJournal::everyGameIsListedAndCanBeDeleted()
{
    auto journal = opened(folder());
    Kept finished;
    journal->beginGame();
    finished.play(*journal, actionEvent(StartGame{annAndBea(1)}, at));
    finished.play(*journal, actionEvent(EndFrame{}, at + 10));
    finished.play(*journal, actionEvent(CloseFrame{2}, at + 20));
    // Won in one frame by player 2, since CloseFrame names 2.
    const std::int64_t finishedId = journal->currentGame();
    Kept inPlay;
    journal->beginGame();
    inPlay.play(*journal, actionEvent(StartGame{GameSetup{}}, at + 30));
    const std::int64_t inPlayId = journal->currentGame();

    std::string error;
    // Unlike the unfinished list, every game is listed, newest first, with a flag for a game kept
    // in play.
    const std::vector<Journal::Listed> games = journal->allGames(error);
    QCOMPARE(games.size(), std::size_t(2));
    QCOMPARE(games[0].summary.id, inPlayId);
    QVERIFY(games[0].keptInPlay && !games[0].summary.finished);
    QCOMPARE(games[1].summary.id, finishedId);
    QVERIFY(!games[1].keptInPlay && games[1].summary.finished);
    QCOMPARE(int(games[1].summary.p2frames), 1);

    // The game in play stays; the other goes, events and all.
    QVERIFY(!journal->deleteGame(inPlayId, error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("the game is in play"));
    QVERIFY2(journal->deleteGame(finishedId, error), error.c_str());
    QCOMPARE(journal->allGames(error).size(), std::size_t(1));
    std::vector<Event> events;
    // The deleted game's events are gone too: reading it fails.
    QVERIFY(!journal->readGame(finishedId, events, error));
    // Another program's game in play stays too.
    auto other = opened(folder());
    QVERIFY(!other->deleteGame(inPlayId, error));
}

void TestJournal::aWholeGameIsPutOnRecord()
{
    auto journal = opened(folder());
    randomplay::Operator player(21);
    History played;
    std::vector<Event> events;
    // 300 random events played through a history alone, with no journal, as a game brought in from
    // elsewhere would be.
    for (int i = 0; i < 300; ++i) {
        const Event event = player.next(played);
        if (played.play(event))
            events.push_back(event);
    }
    std::string error;
    const std::optional<std::int64_t> added = journal->addGame(events, error);
    QVERIFY2(added, error.c_str());
    std::vector<Event> read;
    QVERIFY2(journal->readGame(*added, read, error), error.c_str());
    QVERIFY(read == events);
    // Not taken up by putting it on record: it is there for anyone.
    QCOMPARE(journal->currentGame(), std::int64_t(0));
    QVERIFY(journal->takeUp(*added, read, error));

    // Put on record again, it is refused as the game it is.
    std::int64_t sameAs = 0;
    // A second copy of the same events is recognised; sameAs receives the id of the game already
    // on record.
    QVERIFY(!journal->addGame(events, error, &sameAs));
    QCOMPARE(sameAs, *added);
    QCOMPARE(error, "it is on record already, as game " + std::to_string(*added));
    QCOMPARE(journal->allGames(error).size(), std::size_t(1));

    // A game whose steps do not take is refused, and nothing is written.
    std::vector<Event> impossible{actionEvent(StartGame{annAndBea()}, at), actionEvent(CloseFrame{1}, at + 1)};
    QVERIFY(!journal->addGame(impossible, error));
    QCOMPARE(journal->allGames(error).size(), std::size_t(1));
    // A list that does not begin with a start is refused as well.
    QVERIFY(!journal->addGame({actionEvent(PotRed{}, at)}, error));
}

void TestJournal::aGameIsFiledAsItEndsAndAsItIsLeft()
{
    auto journal = opened(folder());
    QVERIFY(journal);
    std::string error;
    // The games waiting, and the version of the one waiting first.
    const auto waiting = [&journal, &error] {
        std::vector<std::int64_t> games;
        for (const journal::Filing &filing : journal->filings(error))
            games.push_back(filing.game);
        return games;
    };
    // Only called while at least one filing waits; at(0) throws when none does.
    const auto version = [&journal, &error] { return journal->filings(error).at(0).version; };
    using Games = std::vector<std::int64_t>;

    Kept won;
    journal->beginGame();
    QVERIFY(won.play(*journal, actionEvent(StartGame{annAndBea(1)}, at)));
    QVERIFY(won.play(*journal, actionEvent(AwardFrame{1}, at + 1)));
    // A frame awarded but not yet closed: the game is not over, so nothing is waiting to be filed.
    QCOMPARE(waiting(), Games{});
    // With firstto 1, closing the awarded frame ends the game and puts it in line for filing.
    QVERIFY(won.play(*journal, actionEvent(CloseFrame{}, at + 2)));
    QCOMPARE(won.game.state().phase, Phase::gameover);
    const std::int64_t first = journal->currentGame();
    QCOMPARE(waiting(), Games{first});
    const std::int64_t wonVersion = version();
    const std::string identity = journal->identityOf(first);
    // The identity is 32 lowercase hexadecimal characters, and the same game keeps it from one
    // filing to the next.
    QCOMPARE(identity.size(), std::size_t(32));
    QCOMPARE(identity.find_first_not_of("0123456789abcdef"), std::string::npos);

    // Taken back from won: a newer version waits in the older one's place,
    // and the broker's word on the older one leaves it waiting.
    QVERIFY(won.play(*journal, undoEvent(at + 3)));
    QCOMPARE(waiting(), Games{first});
    const std::int64_t takenBack = version();
    QVERIFY(takenBack > wonVersion);
    // Confirming the old version clears nothing, because the change since then has not been filed.
    QVERIFY(journal->filed(first, wonVersion, error));
    QCOMPARE(waiting(), Games{first});
    // Confirming the version now waiting clears it.
    QVERIFY(journal->filed(first, takenBack, error));
    QCOMPARE(waiting(), Games{});

    // Left unfinished for another game: filed as it stands, in a version
    // never filed before, and still waiting at the next start under the
    // same identity.
    journal->beginGame();
    Kept next;
    QVERIFY(next.play(*journal, actionEvent(StartGame{annAndBea()}, at + 4)));
    QCOMPARE(waiting(), Games{first});
    QVERIFY(version() > takenBack);
    const std::int64_t second = journal->currentGame();
    // Reopened, the filing still waits and the identity is unchanged, so both are kept in the file
    // rather than in memory.
    journal.reset();
    journal = opened(folder());
    QVERIFY(journal);
    QCOMPARE(waiting(), Games{first});
    QCOMPARE(journal->identityOf(first), identity);
    // The second game, still in play and not waiting, has an identity of its own.
    QVERIFY(journal->identityOf(second) != identity);
    QVERIFY(error.empty());
}

void TestJournal::aHandicapIsKeptWithTheStart()
{
    GameSetup setup = annAndBea(3);
    setup.p1start = 14;
    // The lowest value a 16-bit start can hold, to show the edge of the range survives storing.
    setup.p2start = -32768;
    setup.brokeoff = 2;
    Kept kept;
    std::string error;
    {
        auto journal = opened(folder());
        QVERIFY(journal);
        journal->beginGame();
        QVERIFY(kept.play(*journal, actionEvent(StartGame{setup}, at)));
        QVERIFY(kept.play(*journal, actionEvent(PotRed{}, at + 1000)));
    }
    auto journal = opened(folder());
    QVERIFY(journal);
    std::vector<Event> read;
    // The first game in a new folder is read as id 1.
    QVERIFY2(journal->readGame(1, read, error), error.c_str());
    QVERIFY(read == kept.events);
    QVERIFY(std::get<StartGame>(read.front().step.action).setup == setup);
    // With player 2 breaking off, the first red is counted in player 2's break.
    QCOMPARE(replayed(read).state().match.p2break, 1);

    // The same steps without the handicap are another game.
    std::vector<Event> plain = kept.events;
    // Only the start differs, without the handicap; the journal must treat this as a different
    // game.
    plain.front() = actionEvent(StartGame{annAndBea(3)}, at);
    std::int64_t sameAs = 0;
    QVERIFY2(journal->addGame(plain, error, &sameAs), error.c_str());
    // sameAs stays 0 when the game is not a duplicate.
    QCOMPARE(sameAs, std::int64_t(0));
}

// clang-format off
void TestJournal::startRowsOfEveryVersionAreRead_data()
{
    // Each row gives a start row as stored, whether it can be read, and the setup expected from
    // it.
    QTest::addColumn<journal::Row>("row");
    QTest::addColumn<bool>("read");
    QTest::addColumn<Rulebook>("rules");
    QTest::addColumn<int>("brokeoff");
    QTest::addColumn<int>("p1start");
    QTest::addColumn<int>("p2start");

    // The row's a is the stored code that these rows pair with the rules and who broke off; b and
    // c are the two starts, and the time is the base time.
    const auto start = [](std::int64_t a, std::int64_t b = 0, std::int64_t c = 0) {
        return journal::Row{"start", a, b, c, at};
    };
    // Going by these rows, codes 0 and 1 read as simplified, 2 as referee and 12 as referee with
    // player 2 breaking off, while 3, 13 and 10 are refused.
    QTest::newRow("before the rules") << start(0) << true << Rulebook::simplified << 1 << 0 << 0;
    QTest::newRow("simplified, before the handicap") << start(1) << true << Rulebook::simplified << 1 << 0 << 0;
    QTest::newRow("referee, before the handicap") << start(2) << true << Rulebook::referee << 1 << 0 << 0;
    QTest::newRow("player 2 broke off") << start(12) << true << Rulebook::referee << 2 << 0 << 0;
    QTest::newRow("simplified, player 2 broke off") << start(11) << true << Rulebook::simplified << 2 << 0 << 0;
    // The starts must fit a 16-bit field: -32768 and 32767 are read, while 32768 and -32769 below
    // are refused.
    QTest::newRow("starts") << start(2, 14, -7) << true << Rulebook::referee << 1 << 14 << -7;
    QTest::newRow("the widest starts") << start(12, -32768, 32767) << true << Rulebook::referee << 2 << -32768 << 32767;
    QTest::newRow("rules unknown") << start(3) << false << Rulebook::referee << 0 << 0 << 0;
    QTest::newRow("rules unknown, player 2 broke off") << start(13) << false << Rulebook::referee << 0 << 0 << 0;
    QTest::newRow("player 2 before the rules") << start(10) << false << Rulebook::referee << 0 << 0 << 0;
    QTest::newRow("a start beyond a field") << start(2, 32768) << false << Rulebook::referee << 0 << 0 << 0;
    QTest::newRow("the other beyond a field") << start(2, 0, -32769) << false << Rulebook::referee << 0 << 0 << 0;
}
// clang-format on

void TestJournal::startRowsOfEveryVersionAreRead()
{
    QFETCH(journal::Row, row);
    QFETCH(bool, read);
    // The setup from the game's row: what the start's row holds stands over it.
    GameSetup kept = annAndBea();
    kept.p1start = 99;
    // The game's own setup says player 1 starts on 99 and player 2 broke off; the expected values
    // show the start row's fields win, so a row with no starts gives 0 and 1.
    kept.brokeoff = 2;
    const std::optional<Event> event = journal::fromRow(row, kept);
    QCOMPARE(event.has_value(), read);
    if (!read)
        return;
    const GameSetup &setup = std::get<StartGame>(event->step.action).setup;
    QTEST(setup.rules, "rules");
    QTEST(setup.brokeoff, "brokeoff");
    QTEST(int(setup.p1start), "p1start");
    QTEST(int(setup.p2start), "p2start");
    // The names are not in the start row and come from the game's setup.
    QCOMPARE(setup.player1name, kept.player1name);
    // Written again, a row of this version is the same row.
    const journal::Row again = journal::toRow(*event);
    // A row with code 0 is written back in a newer form, so only rows of the other versions must
    // come back field for field.
    if (row.a != 0)
        QCOMPARE(std::tie(again.kind, again.a, again.b, again.c, again.time),
                 std::tie(row.kind, row.a, row.b, row.c, row.time));
}

// clang-format off
void TestJournal::damagedFilesAreLeftAsTheyAre_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty file") << "empty" << "it is empty";
    QTest::newRow("a file cut short") << "truncated" << "it is cut short";
    QTest::newRow("random bytes") << "random" << "it is not a database";
    QTest::newRow("another program's database") << "foreign" << "it is another program's database";
    QTest::newRow("a newer layout") << "newer" << "it was written by a newer version of The Cuetally";
    QTest::newRow("a folder in its place") << "folder" << "it is a folder, not a file";
    QTest::newRow("no permission") << "permission" << "Permission denied";
    QTest::newRow("the steps' pages zeroed") << "steps" << "it is damaged (database disk image is malformed)";
    QTest::newRow("its second half zeroed") << "half" << "it is damaged (database disk image is malformed)";
}
// clang-format on

void TestJournal::damagedFilesAreLeftAsTheyAre()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);

    // Replaces the games file with exactly these bytes.
    const auto writeFile = [&](const QByteArray &bytes) {
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    // A real journal with a game in it, to damage.
    const auto realJournal = [&] {
        auto journal = opened(folder());
        Kept kept;
        journal->beginGame();
        randomplay::Operator player(5);
        for (int i = 0; i < 300; ++i)
            kept.play(*journal, player.next(kept.game));
    };

    std::string vfs;
    if (damage == "empty") {
        writeFile({});
    } else if (damage == "truncated") {
        realJournal();
        QFile journalFile(file());
        // Larger than 8192 bytes, so cutting it in half loses whole pages.
        QVERIFY(journalFile.size() > 8192);
        QVERIFY(journalFile.resize(journalFile.size() / 2));
    } else if (damage == "random") {
        QByteArray bytes;
        // A fixed pattern rather than random bytes, so a failure repeats from run to run; it is
        // still not a database.
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919) % 251));
        writeFile(bytes);
    } else if (damage == "foreign" || damage == "newer") {
        if (damage == "newer")
            realJournal();
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
        // foreign makes a valid SQLite database holding a table the journal does not use; newer
        // stamps a real journal with a user_version one above the version this build writes.
        const std::string sql = damage == "foreign"
                                  ? "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('hello');"
                                  : "PRAGMA user_version = " + std::to_string(journal::schemaVersion + 1) + ";";
        QCOMPARE(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else if (damage == "folder") {
        // A folder where the games file should be.
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("games.db")));
    } else if (damage == "permission") {
        realJournal();
        vfs = failingdisk::vfsName();
        // The failing disk makes opening the file report permission denied.
        failingdisk::set(failingdisk::Fault::noPermission);
    } else if (damage == "steps" || damage == "half") {
        // The games stay readable; the steps, or what follows them, do not.
        realJournal();
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt *where = nullptr;
        // Asks SQLite where the events table begins and how large its pages are, so exactly that
        // page can be damaged.
        sqlite3_prepare_v2(db,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                           "WHERE name = 'events'",
                           -1, &where, nullptr);
        QCOMPARE(sqlite3_step(where), SQLITE_ROW);
        const qint64 page = sqlite3_column_int64(where, 0);
        const qint64 pageSize = sqlite3_column_int64(where, 1);
        sqlite3_finalize(where);
        sqlite3_close(db);
        QFile journalFile(file());
        QVERIFY(journalFile.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so a root page of 3 with 4096-byte pages begins at byte 8192.
        // For half, a file of 40960 bytes gives 40960 / 4096 / 2 = 5 pages, so zeros start at byte
        // 20480 and run to the end.
        const qint64 from = damage == "steps" ? (page - 1) * pageSize : journalFile.size() / pageSize / 2 * pageSize;
        const qint64 length = damage == "steps" ? pageSize : journalFile.size() - from;
        QVERIFY(journalFile.seek(from));
        QCOMPARE(journalFile.write(QByteArray(length, '\0')), length);
    }
    // Taken before opening, to show afterwards that opening changed nothing.
    const QByteArray before = fingerprint(file());
    // Any file added beside the games file, such as a log, would change this list.
    const QStringList filesBefore = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    std::string error;
    auto journal = Journal::open(folder().toStdString(), error, vfs);
    // Cleared at once, so the checks that follow read the files without the fault.
    failingdisk::set(failingdisk::Fault::none);
    QVERIFY(!journal);
    const QString message = QString::fromStdString(error);
    // The message names the file's path and the reason, so a user knows which file to look at.
    QVERIFY2(message.contains(file()), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Nothing written, nothing added beside it.
    QCOMPARE(fingerprint(file()), before);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

void TestJournal::aFailingDiskLosesNothing_data()
{
    QTest::addColumn<bool>("fromTheStart");
    // The fault goes in as an int and is turned back into the enum below.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk in play") << false << int(failingdisk::Fault::full) << "disk is full";
    QTest::newRow("an I/O error in play") << false << int(failingdisk::Fault::ioError) << "disk I/O error";
    QTest::newRow("a full disk at the start") << true << int(failingdisk::Fault::full) << "disk is full";
}

void TestJournal::aFailingDiskLosesNothing()
{
    QFETCH(bool, fromTheStart);
    QFETCH(int, fault);
    QFETCH(QString, reason);

    Kept kept;
    std::int64_t id = 0;
    {
        auto journal = opened(folder(), failingdisk::vfsName());
        QVERIFY(journal);
        journal->beginGame();
        randomplay::Operator player(11);
        std::string failure;
        if (!fromTheStart) {
            // Twenty events written first, unless the fault is to hit the very first write.
            for (int i = 0; i < 20; ++i)
                QVERIFY(kept.play(*journal, player.next(kept.game)));
        }
        failingdisk::set(static_cast<failingdisk::Fault>(fault));
        int refused = 0;
        // Fifteen events under the fault; each one the game accepts but the journal cannot write
        // counts as refused.
        for (int i = 0; i < 15; ++i)
            refused += kept.play(*journal, player.next(kept.game), &failure) ? 0 : 1;
        QVERIFY(refused > 0);
        QVERIFY2(QString::fromStdString(failure).contains(reason), failure.c_str());
        // The journal holds on to the events it could not write.
        QVERIFY(journal->unwritten() > 0);

        // Room again: the next event takes every one before it to the disk.
        failingdisk::set(failingdisk::Fault::none);
        Event next = player.next(kept.game);
        // Random events until one the game accepts, so the write below is a real one.
        while (!kept.game.play(next))
            next = player.next(kept.game);
        // Recorded by hand, because the write below goes to the journal directly rather than
        // through Kept.
        kept.events.push_back(next);
        std::string error;
        QVERIFY2(journal->write(next, kept.game.state(), error), error.c_str());
        // The first write after the fault clears takes every held event to the disk with it.
        QCOMPARE(journal->unwritten(), std::size_t(0));
        id = journal->currentGame();
    }
    auto journal = opened(folder());
    std::vector<Event> events;
    std::string error;
    QVERIFY2(journal->takeUp(id, events, error), error.c_str());
    // Counts compared first, so a mismatch shows how many events were lost or added.
    QCOMPARE(events.size(), kept.events.size());
    QVERIFY(events == kept.events);
    QVERIFY(replayed(events).state() == kept.game.state());
}

void TestJournal::theGamesFileAloneHoldsEveryStepSoonAfter()
{
    using failingdisk::File;
    // Through the failing disk, with no fault set, only so that its sync counts can be read.
    auto journal = opened(folder(), failingdisk::vfsName());
    QVERIFY(journal);
    journal->beginGame();
    Kept kept;
    randomplay::Operator player(3);
    // Time and again: each sync copies the steps into the file, syncing the
    // log before and the file after.
    for (int round = 0; round < 2; ++round) {
        const int fileSyncs = failingdisk::syncs(File::database);
        const int logSyncs = failingdisk::syncs(File::log);
        for (int i = 0; i < 40; ++i)
            QVERIFY(kept.play(*journal, player.next(kept.game)));
        // Waits up to six seconds until a copy of the games file alone, without its log, holds
        // every step played.
        QTRY_VERIFY_WITH_TIMEOUT(stepsInTheFileAlone(file(), journal->currentGame()) == kept.events, 6000);
        // The log and the file were both synced since the round began.
        QVERIFY(failingdisk::syncs(File::log) > logSyncs);
        QVERIFY(failingdisk::syncs(File::database) > fileSyncs);
    }
}

// clang-format off
void TestJournal::damageInPlayIsFoundAndLeftAlone_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the file removed") << "remove" << "the games file has been removed";
    QTest::newRow("its folder removed") << "remove folder" << "the folder of the games file has been removed";
    QTest::newRow("the file replaced") << "replace" << "the games file has been replaced by another file";
    QTest::newRow("the file cut short") << "cut" << "the games file has been cut short";
    QTest::newRow("the file overwritten") << "overwrite" << "the games file has been overwritten";
    QTest::newRow("the log cut short") << "cut log" << "the games file's log (games.db-wal) has been cut short";
    QTest::newRow("the log removed") << "remove log" << "the games file's log (games.db-wal) has been removed";
}
// clang-format on

void TestJournal::damageInPlayIsFoundAndLeftAlone()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    // The write-ahead log SQLite keeps beside the games file.
    const QString log = file() + QStringLiteral("-wal");
    const QString earlier = m_folder->filePath(QStringLiteral("earlier.db"));

    auto journal = opened(folder());
    QVERIFY(journal);
    journal->beginGame();
    Kept kept;
    randomplay::Operator player(8);
    // Plays random steps, each of which must be written.
    const auto play = [&](int steps) {
        for (int i = 0; i < steps; ++i)
            QVERIFY(kept.play(*journal, player.next(kept.game)));
    };
    play(30);
    const std::int64_t id = journal->currentGame();
    // Just synced, the file is copied, to be put in its place; then steps
    // are written that the next sync, two seconds on, would take.
    QTRY_VERIFY_WITH_TIMEOUT(stepsInTheFileAlone(file(), id) == kept.events, 6000);
    const std::vector<Event> synced = kept.events;
    QVERIFY(QFile::copy(file(), earlier));
    // Five steps written after that sync, which for now are only in the log.
    play(5);

    if (damage == "remove") {
        QVERIFY(QFile::remove(file()));
    } else if (damage == "remove folder") {
        QVERIFY(QDir(folder()).removeRecursively());
    } else if (damage == "replace") {
        const QString copy = file() + QStringLiteral(".copy");
        QVERIFY(QFile::copy(earlier, copy));
        // rename puts a different file at the games file's path, while the journal still has the
        // old one open.
        QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file()).constData()), 0);
    } else if (damage == "cut") {
        QFile games(file());
        QVERIFY(games.resize(games.size() / 2));
    } else if (damage == "overwrite") {
        QFile games(file());
        QVERIFY(games.open(QIODevice::ReadWrite));
        QCOMPARE(games.write(QByteArray(100, 'x')), qint64(100));
    } else if (damage == "cut log") {
        QVERIFY(QFile(log).resize(0));
    } else if (damage == "remove log") {
        QVERIFY(QFile::remove(log));
    }
    // What stands at the file's path once damaged, to show the journal leaves it untouched.
    const QByteArray left = fingerprint(file());

    // The journal finds the damage on its own within five seconds, with no write needed to reveal
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(journal->damage().value_or("")), reason, 5000);
    // Nothing more is written, and every step since the last sync is
    // counted unsaved.
    Event next = player.next(kept.game);
    while (!kept.game.play(next))
        next = player.next(kept.game);
    std::string failure;
    QVERIFY(!journal->write(next, kept.game.state(), failure));
    QCOMPARE(QString::fromStdString(failure), reason);
    // Six steps unsaved: the five since the last sync and the one just refused.
    QCOMPARE(journal->unsaved(), std::size_t(6));
    std::string error;
    // Once damage is found, deleting is refused too.
    QVERIFY(!journal->deleteGame(id + 1, error));

    // Closed, it leaves what stands in the file's place as it stands.
    journal.reset();
    // Closing the journal does not write to whatever now stands at the path.
    QCOMPARE(fingerprint(file()), left);
    if (damage == "remove folder") {
        QVERIFY(!QDir(folder()).exists());
        // With the folder gone there is no file or log left to check.
        return;
    }
    // The log it wrote went with the file: a file made in its place
    // would have taken its pages for its own.
    if (damage == "remove")
        QVERIFY(!QFile::exists(log));
    // A file put in its place, or the file with its log lost, holds the
    // steps synced before.
    if (damage == "replace" || damage.endsWith(QLatin1String("log"))) {
        // Reopening shows the earlier copy, or the file without its log, holds the steps up to the
        // sync taken before the damage.
        auto again = opened(folder());
        QVERIFY(again);
        std::vector<Event> events;
        QVERIFY2(again->readGame(id, events, error), error.c_str());
        QVERIFY(events == synced);
    }
}

void TestJournal::foldersAreMadeForTheUserAlone()
{
    // Under a umask that would let anyone in.
    const mode_t umaskBefore = ::umask(0);
    // The umask is restored when the test ends, even when a check fails early.
    const auto restore = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    // Neither share nor share/cuetally exists yet, so opening must make both.
    auto journal = opened(m_folder->filePath(QStringLiteral("share/cuetally")));
    QVERIFY(journal);
    journal->beginGame();
    Kept kept;
    QVERIFY(kept.play(*journal, actionEvent(StartGame{annAndBea()}, at))); // claimed in claims/
    for (const char *made : {"share", "share/cuetally", "share/cuetally/claims"}) {
        struct stat folderStatus = {};
        QCOMPARE(::stat(QFile::encodeName(m_folder->filePath(QString::fromLatin1(made))).constData(), &folderStatus),
                 0);
        // Each folder made, claims included, grants access to its owner alone.
        QCOMPARE(folderStatus.st_mode & 0777, mode_t(0700));
    }
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"

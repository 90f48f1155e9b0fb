// The games on record as Past Games, the report and Open Record reach them
// through the game: listed, read, put on record, taken up and deleted on a
// real games file; a game another program keeps, and a damaged one, refused
// with the reason; and with no journal, every answer the reason the games
// are not saved.

#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "Game.h"
#include "Languages.h"
#include "SeededSteps.h"

using namespace seeded;
using history::Event;

namespace {

const QDateTime noon(QDate(2026, 12, 12), QTime(12, 0));

// Cy Dunn and Di Evans, 1-0 in a first to 2, a red in the second frame.
std::vector<Event> playedElsewhere()
{
    Steps steps(setup("Cy Dunn", "Di Evans", 2), QDateTime(QDate(2026, 12, 8), QTime(18, 0)));
    steps.then(1, {red, black, endFrame, closeFrame, red});
    return steps.events();
}

history::History replayed(const std::vector<Event> &events)
{
    history::History game;
    for (const Event &event : events)
        game.play(event);
    return game;
}

std::string names(const record::Game &game)
{
    return game.names[0] + " v " + game.names[1];
}

} // namespace

class TestGamesOnRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutAJournalEveryAnswerIsWhyNot();
    void gamesAreListedReadPutOnRecordAndDeleted();
    void aGameIsTakenUpAsItWasLeft();
    void aGameAnotherProgramKeepsIsReadButNotTakenUp();
    void aDamagedGameIsRefusedWithTheReason();
    void theReasonsAreInTheLanguageInUse();

private:
    // The game in play, kept in the folder's journal, with Ann and Bea's
    // first red written: game 1 on record.
    void startAnnAndBea();
    QString folder() const { return m_folder->path(); }

    std::optional<QTemporaryDir> m_folder;
    qint64 m_now = noon.toMSecsSinceEpoch();
    std::unique_ptr<Game> m_game;
};

void TestGamesOnRecord::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_now = noon.toMSecsSinceEpoch();
    m_game = std::make_unique<Game>([this] { return m_now; });
}

void TestGamesOnRecord::cleanup()
{
    m_game.reset();
    m_folder.reset();
}

void TestGamesOnRecord::startAnnAndBea()
{
    std::string error;
    std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder().toStdString(), error);
    QVERIFY2(journal, error.c_str());
    m_game->keepIn(std::move(journal), {});
    m_game->start(setup("Ann", "Bea", 3));
    m_now += 60'000;
    m_game->take(red);
}

void TestGamesOnRecord::withoutAJournalEveryAnswerIsWhyNot()
{
    const QString why = QStringLiteral("The folder /nowhere cannot keep games: Permission denied");
    m_game->keepIn(nullptr, why);
    m_game->start(setup("Ann", "Bea", 3));
    GamesOnRecord &onRecord = m_game->onRecord();
    QVERIFY(!onRecord.kept());
    QCOMPARE(onRecord.notKeptBecause(), why);
    QCOMPARE(onRecord.gameInPlay(), std::int64_t(0));
    QVERIFY(onRecord.unfinished().empty());

    QString error;
    QVERIFY(onRecord.all(error).empty());
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!onRecord.read(1, error));
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!onRecord.takeUp(1, error));
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!onRecord.remove(1, error));
    QCOMPARE(error, why);
    error.clear();
    std::int64_t sameAs = -1;
    QVERIFY(!onRecord.add(playedElsewhere(), error, &sameAs));
    QCOMPARE(error, why);
    QCOMPARE(sameAs, std::int64_t(0));
    // The game in play goes on, unsaved.
    QCOMPARE(m_game->match().player1name, std::string("Ann"));
}

void TestGamesOnRecord::gamesAreListedReadPutOnRecordAndDeleted()
{
    startAnnAndBea();
    GamesOnRecord &onRecord = m_game->onRecord();
    QVERIFY(onRecord.kept());
    QCOMPARE(onRecord.gameInPlay(), std::int64_t(1));

    QString error;
    std::int64_t sameAs = -1;
    QCOMPARE(onRecord.add(playedElsewhere(), error, &sameAs), std::optional<std::int64_t>(2));
    QCOMPARE(sameAs, std::int64_t(0));
    // Once only.
    QVERIFY(!onRecord.add(playedElsewhere(), error, &sameAs));
    QCOMPARE(sameAs, std::int64_t(2));
    QCOMPARE(error, QStringLiteral("it is on record already, as game 2"));

    // Last played first: the game in play, kept in play here.
    error.clear();
    const std::vector<journal::Journal::Listed> listed = onRecord.all(error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(listed.size(), std::size_t(2));
    QCOMPARE(listed[0].summary.id, std::int64_t(1));
    QVERIFY(listed[0].keptInPlay);
    QCOMPARE(listed[1].summary.id, std::int64_t(2));
    QVERIFY(!listed[1].keptInPlay);
    // Only the other one could be taken up.
    const std::vector<journal::GameSummary> unfinished = onRecord.unfinished();
    QCOMPARE(unfinished.size(), std::size_t(1));
    QCOMPARE(unfinished[0].id, std::int64_t(2));

    // Each read as it stands, the game in play with its last step.
    const std::optional<record::Game> elsewhere = onRecord.read(2, error);
    QVERIFY2(elsewhere, qPrintable(error));
    QCOMPARE(*elsewhere, record::read(replayed(playedElsewhere()).done()));
    QCOMPARE(names(*elsewhere), std::string("Cy Dunn v Di Evans"));
    const std::optional<record::Game> inPlay = onRecord.read(1, error);
    QVERIFY2(inPlay, qPrintable(error));
    QCOMPARE(*inPlay, record::read(m_game->history().done()));
    QCOMPARE(inPlay->totalPoints[0], 1);

    // The game in play stays; another goes, and cannot be read after.
    QVERIFY(!onRecord.remove(1, error));
    QCOMPARE(error, QStringLiteral("the game is in play"));
    QVERIFY2(onRecord.remove(2, error), qPrintable(error));
    QVERIFY(!onRecord.read(2, error));
    QCOMPARE(error, QStringLiteral("the game is not on record"));
    QVERIFY(!onRecord.remove(2, error));
    QCOMPARE(error, QStringLiteral("the game is not on record"));
    error.clear();
    QCOMPARE(onRecord.all(error).size(), std::size_t(1));
}

void TestGamesOnRecord::aGameIsTakenUpAsItWasLeft()
{
    startAnnAndBea();
    GamesOnRecord &onRecord = m_game->onRecord();
    QString error;
    const std::vector<Event> cyAndDi = playedElsewhere();
    QVERIFY2(onRecord.add(cyAndDi, error), qPrintable(error));

    QSignalSpy changed(m_game.get(), &Game::changed);
    QVERIFY2(onRecord.takeUp(2, error), qPrintable(error));
    QCOMPARE(changed.size(), 1);
    QVERIFY(m_game->state() == replayed(cyAndDi).state());
    QCOMPARE(m_game->history().done(), replayed(cyAndDi).done());
    QCOMPARE(onRecord.gameInPlay(), std::int64_t(2));
    // Ann and Bea's game stays on record, to be taken up in turn.
    QCOMPARE(onRecord.unfinished().size(), std::size_t(1));
    QCOMPARE(onRecord.unfinished()[0].id, std::int64_t(1));
    QVERIFY(!onRecord.takeUp(2, error));
    QCOMPARE(error, QStringLiteral("the game is already in play here"));

    // Its next step, on a clock behind its last one, is not before it, and
    // is written to it.
    m_now = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).toMSecsSinceEpoch();
    m_game->take(black);
    const std::optional<record::Game> read = onRecord.read(2, error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, record::read(m_game->history().done()));
    QCOMPARE(read->totalPoints[1], 8);
    QCOMPARE(read->lastPlayed, cyAndDi.back().step.time);
}

void TestGamesOnRecord::aGameAnotherProgramKeepsIsReadButNotTakenUp()
{
    startAnnAndBea();
    std::string opened;
    const std::unique_ptr<journal::Journal> other = journal::Journal::open(folder().toStdString(), opened);
    QVERIFY2(other, opened.c_str());
    other->beginGame();
    history::History kept;
    for (const Event &event : playedElsewhere()) {
        kept.play(event);
        QVERIFY(other->write(event, kept.state(), opened));
    }
    const std::int64_t theirs = other->currentGame();

    GamesOnRecord &onRecord = m_game->onRecord();
    QVERIFY(onRecord.unfinished().empty());
    QString error;
    const std::vector<journal::Journal::Listed> listed = onRecord.all(error);
    QCOMPARE(listed.size(), std::size_t(2));
    QVERIFY(listed[0].keptInPlay && listed[1].keptInPlay);
    const std::optional<record::Game> read = onRecord.read(theirs, error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(names(*read), std::string("Cy Dunn v Di Evans"));

    QVERIFY(!onRecord.takeUp(theirs, error));
    QCOMPARE(error, QStringLiteral("the game is being kept by another program"));
    QVERIFY(!onRecord.remove(theirs, error));
    QCOMPARE(error, QStringLiteral("the game is in play"));
    // The game in play is still Ann and Bea's.
    QCOMPARE(onRecord.gameInPlay(), std::int64_t(1));
    QCOMPARE(m_game->match().player1name, std::string("Ann"));
}

void TestGamesOnRecord::aDamagedGameIsRefusedWithTheReason()
{
    startAnnAndBea();
    GamesOnRecord &onRecord = m_game->onRecord();
    QString error;
    QVERIFY2(onRecord.add(playedElsewhere(), error), qPrintable(error));
    // A step of game 2 rewritten by something else as one this program does
    // not know.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(qPrintable(m_folder->filePath(QString::fromLatin1(journal::fileName))), &db), SQLITE_OK);
    const int result =
        sqlite3_exec(db, "UPDATE events SET kind = 'nudge' WHERE game = 2 AND seq = 1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(result, SQLITE_OK);

    const QString why = QStringLiteral("the game holds a step this program does not know (nudge)");
    QVERIFY(!onRecord.read(2, error));
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!onRecord.takeUp(2, error));
    QCOMPARE(error, why);
    // The game in play is left as it was, and still its own.
    QCOMPARE(onRecord.gameInPlay(), std::int64_t(1));
    QCOMPARE(m_game->match().player1name, std::string("Ann"));
    // The game can still go.
    QVERIFY2(onRecord.remove(2, error), qPrintable(error));
}

void TestGamesOnRecord::theReasonsAreInTheLanguageInUse()
{
    startAnnAndBea();
    GamesOnRecord &onRecord = m_game->onRecord();
    QString error;
    QVERIFY(languages::use(QStringLiteral("de")));
    QVERIFY(!onRecord.remove(1, error));
    QCOMPARE(error, QStringLiteral("das Spiel läuft gerade"));
    const std::vector<Event> cyAndDi = playedElsewhere();
    QVERIFY2(onRecord.add(cyAndDi, error), qPrintable(error));
    QVERIFY(!onRecord.add(cyAndDi, error));
    QCOMPARE(error, QStringLiteral("es ist bereits als Spiel 2 gespeichert"));
    QVERIFY(languages::use(languages::english()));
    QVERIFY(!onRecord.add(cyAndDi, error));
    QCOMPARE(error, QStringLiteral("it is on record already, as game 2"));
}

QTEST_GUILESS_MAIN(TestGamesOnRecord)
#include "tst_gamesonrecord.moc"

// Players and competitions over a real games file: the competition of the
// game in play written with its start and changed later, competitions
// named in any case as one, competitions' points, a table over a span of
// dates, spellings merged and split (a chain of merges counted for its
// end), players merged under any name given, the setup's own names for
// players counted for no one, the figures kept beside the games and made
// again after a step, a journal of an earlier layout brought to this one; a
// game taken up mid-match counted as it ended even where figures of
// an older layout were kept; and with no journal, every answer the reason
// the games are not saved.

#include <QtTest>

#include <QTemporaryDir>

#include <sqlite3.h>

#include "Game.h"
#include "SeededSteps.h"

using namespace seeded;
using history::Event;

namespace {

const QDateTime noon(QDate(2026, 12, 12), QTime(12, 0));

// A game of one frame, won 1-0 by the first player with a break of 8, on
// the given day at 18:00.
std::vector<Event> oneFrame(const char *winner, const char *loser, const QDate &day)
{
    Steps steps(setup(winner, loser, 1), QDateTime(day, QTime(18, 0)));
    steps.then(1, {red, black, endFrame, closeFrame});
    return steps.events();
}

// One statement's single number, read beside the journal.
qint64 count(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    const qint64 value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// Runs statements beside the journal, as another program would.
void execute(const QString &file, const std::string &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    QCOMPARE(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A copy: the list is often one made for the call.
std::optional<league::PlayerRecord> find(const std::vector<league::PlayerRecord> &players, const std::string &key)
{
    for (const league::PlayerRecord &player : players)
        if (player.key == key)
            return player;
    return std::nullopt;
}

} // namespace

class TestLeagues : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutAJournalEveryAnswerIsWhyNot();
    void aGamesCompetitionIsWrittenWithItsStartAndChangedLater();
    void competitionsAreMatchedAsPlayersAre();
    void figuresAreKeptAndMadeAgainAfterAStep();
    void spellingsAreMergedAndSplit();
    void aChainOfMergesCountsForItsEnd();
    void playersMergedAreCalledByAnyNameGiven();
    void theSetupsOwnNamesAreNoPlayers();
    void aTableOverASpanOfDays();
    void aLevelGameCountsAsDrawnOnceItIsNoLongerPlayed();
    void aGameTakenUpCountsAsItEndedWhateverWasKept();
    void aJournalOfAnEarlierLayoutIsBroughtToThisOne_data();
    void aJournalOfAnEarlierLayoutIsBroughtToThisOne();

private:
    void keepGames();
    std::int64_t add(const std::vector<Event> &events, const QString &competition = {});
    QString folder() const { return m_folder->path(); }
    QString file() const { return folder() + QStringLiteral("/games.db"); }

    std::optional<QTemporaryDir> m_folder;
    qint64 m_now = noon.toMSecsSinceEpoch();
    std::unique_ptr<Game> m_game;
};

void TestLeagues::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_now = noon.toMSecsSinceEpoch();
    m_game = std::make_unique<Game>([this] { return m_now; });
}

void TestLeagues::cleanup()
{
    m_game.reset();
    m_folder.reset();
}

void TestLeagues::keepGames()
{
    std::string error;
    std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder().toStdString(), error);
    QVERIFY2(journal, error.c_str());
    m_game->keepIn(std::move(journal), {});
}

std::int64_t TestLeagues::add(const std::vector<Event> &events, const QString &competition)
{
    QString error;
    const std::optional<std::int64_t> added = m_game->onRecord().add(events, error);
    if (!added)
        qWarning() << error;
    if (added && !competition.isEmpty() && !m_game->leagues().setCompetition(*added, competition, error))
        qWarning() << error;
    return added.value_or(0);
}

void TestLeagues::withoutAJournalEveryAnswerIsWhyNot()
{
    const QString why = QStringLiteral("The folder /nowhere cannot keep games: Permission denied");
    m_game->keepIn(nullptr, why);
    Leagues &leagues = m_game->leagues();
    QString error;
    QVERIFY(leagues.players(error).empty());
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!leagues.table(QStringLiteral("Winter"), {}, {}, error));
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!leagues.merge(QStringLiteral("Annie"), "ann", error));
    QCOMPARE(error, why);
    error.clear();
    QVERIFY(!leagues.setPoints(QStringLiteral("Winter"), {}, error));
    QCOMPARE(error, why);
    QCOMPARE(leagues.pointsOf(QStringLiteral("Winter")), league::Points{});
}

void TestLeagues::aGamesCompetitionIsWrittenWithItsStartAndChangedLater()
{
    keepGames();
    m_game->leagues().nameCompetitionOfNewGame(QStringLiteral(" Winter  League "));
    m_game->start(setup("Ann", "Bea", 2));
    m_now += 60'000;
    m_game->take(red);
    Leagues &leagues = m_game->leagues();
    QString error;
    QCOMPARE(leagues.competitionOf(1, error), QStringLiteral("Winter League"));
    // A game put on record from elsewhere belongs to none until given one.
    const std::int64_t imported = add(oneFrame("Cy", "Di", QDate(2026, 12, 1)));
    QCOMPARE(leagues.competitionOf(imported, error), QString());
    QVERIFY(error.isEmpty());
    // Names with quotes and semicolons are only ever values.
    const QString odd = QStringLiteral("O'Neill's \"Cup\"; DROP TABLE games");
    QVERIFY(leagues.setCompetition(imported, odd, error));
    QVERIFY(leagues.setPoints(QStringLiteral("Spring"), {3, 1, 0}, error));
    QCOMPARE(leagues.competitions(error),
             (std::vector<QString>{odd, QStringLiteral("Spring"), QStringLiteral("Winter League")}));
    QCOMPARE(leagues.pointsOf(QStringLiteral("Spring")), (league::Points{3, 1, 0}));
    QCOMPARE(leagues.pointsOf(odd), league::Points{});
    QVERIFY(leagues.setCompetition(1, {}, error));
    QCOMPARE(leagues.competitionOf(1, error), QString());
    QVERIFY(!leagues.setCompetition(99, odd, error));
    QCOMPARE(error, QStringLiteral("the game is not on record"));
}

void TestLeagues::competitionsAreMatchedAsPlayersAre()
{
    keepGames();
    const QString club = QStringLiteral("Club League");
    // Named at the setup, in Past Games, and by an earlier version, which
    // kept a spelling of its own apart.
    m_game->leagues().nameCompetitionOfNewGame(club);
    m_game->start(setup("Ann", "Bea", 1));
    for (const scoring::Action &step : {red, black, endFrame, closeFrame}) {
        m_now += 60'000;
        QVERIFY(m_game->take(step));
    }
    m_game->leagues().nameCompetitionOfNewGame(QStringLiteral(" CLUB  league"));
    m_game->start(setup("Bea", "Cy", 1));
    for (const scoring::Action &step : {red, black, endFrame, closeFrame}) {
        m_now += 60'000;
        QVERIFY(m_game->take(step));
    }
    add(oneFrame("Cy", "Ann", QDate(2026, 12, 13)), QStringLiteral("club league"));
    const std::int64_t fourth = add(oneFrame("Ann", "Di", QDate(2026, 12, 14)));
    execute(file(), "UPDATE games SET competition = 'CLUB league' WHERE id = " + std::to_string(fourth));
    Leagues &leagues = m_game->leagues();
    QString error;
    // One competition, by the spelling first used.
    QCOMPARE(leagues.competitions(error), std::vector<QString>{club});
    QCOMPARE(leagues.competitionOf(2, error), club);
    QCOMPARE(leagues.competitionOf(fourth, error), club);
    QCOMPARE(count(file(), "SELECT count(*) FROM games WHERE competition = 'Club League'"), 3);
    QVERIFY(leagues.setPoints(QStringLiteral("CLUB LEAGUE"), {3, 1, 0}, error));
    QCOMPARE(leagues.pointsOf(club), (league::Points{3, 1, 0}));
    const std::optional<league::Table> table = leagues.table(QStringLiteral("club league "), {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->competition, club.toStdString());
    QCOMPARE(table->points, (league::Points{3, 1, 0}));
    QCOMPARE(table->results.size(), std::size_t(4));
    QCOMPARE(leagues.player("di", error)->games.front().competition, club.toStdString());
}

void TestLeagues::figuresAreKeptAndMadeAgainAfterAStep()
{
    keepGames();
    m_game->start(setup("Ann", "Bea", 2));
    for (const scoring::Action &action : {red, black, red}) {
        m_now += 60'000;
        m_game->take(action);
    }
    Leagues &leagues = m_game->leagues();
    QString error;
    // Nothing is kept until the figures are asked for.
    QCOMPARE(count(file(), "SELECT count(*) FROM game_figures"), 0);
    QCOMPARE(leagues.players(error).front().points, std::int64_t(9));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(count(file(), "SELECT last_seq FROM game_figures WHERE game = 1"), 3);
    // Read back as kept, then made again after a step, an undo among them.
    QCOMPARE(leagues.players(error).front().highestBreak, 9);
    m_game->undo();
    QCOMPARE(leagues.players(error).front().points, std::int64_t(8));
    QCOMPARE(count(file(), "SELECT last_seq FROM game_figures WHERE game = 1"), 4);
    for (const scoring::Action &action : {red, pink}) {
        m_now += 60'000;
        m_game->take(action);
    }
    QCOMPARE(leagues.players(error).front().highestBreak, 15);
    // A game put on record by another program is seen too.
    {
        std::string why;
        auto elsewhere = journal::Journal::open(folder().toStdString(), why);
        QVERIFY(elsewhere && elsewhere->addGame(oneFrame("Eve", "Fay", QDate(2026, 12, 1)), why));
    }
    QCOMPARE(leagues.players(error).size(), std::size_t(4));
    // Deleted with its game.
    const std::int64_t other = add(oneFrame("Cy", "Di", QDate(2026, 12, 1)));
    QCOMPARE(leagues.players(error).size(), std::size_t(6));
    QVERIFY(m_game->onRecord().remove(other, error));
    QCOMPARE(count(file(), "SELECT count(*) FROM game_figures"), 2);
    QCOMPARE(leagues.players(error).size(), std::size_t(4));
}

void TestLeagues::spellingsAreMergedAndSplit()
{
    keepGames();
    add(oneFrame("Ann Carter", "Bea", QDate(2026, 12, 1)));
    add(oneFrame("  ann   CARTER", "Bea", QDate(2026, 12, 2)));
    add(oneFrame("Annie Carter", "Bea", QDate(2026, 12, 3)));
    Leagues &leagues = m_game->leagues();
    QString error;
    const std::vector<league::PlayerRecord> apart = leagues.players(error);
    QCOMPARE(apart.size(), std::size_t(3));
    std::optional<league::PlayerRecord> ann = find(apart, Leagues::keyOf(QStringLiteral("Ann Carter")));
    QVERIFY(ann);
    QCOMPARE(ann->played, 2);

    QVERIFY(leagues.merge(QStringLiteral("ANNIE carter"), "ann carter", error));
    const std::vector<league::PlayerRecord> merged = leagues.players(error);
    QCOMPARE(merged.size(), std::size_t(2));
    ann = find(merged, "ann carter");
    QCOMPARE(ann->played, 3);
    // Called by their own name as last typed, not by the spelling merged in.
    QCOMPARE(ann->name, std::string("  ann   CARTER"));
    QCOMPARE(ann->spellings, (std::vector<std::string>{"  ann   CARTER", "Ann Carter", "Annie Carter"}));
    QCOMPARE(leagues.player("ann carter", error)->games.size(), std::size_t(3));
    // No game's record changes.
    QCOMPARE(m_game->onRecord().read(3, error)->names[0], std::string("Annie Carter"));
    // A loop is refused.
    QVERIFY(!leagues.merge(QStringLiteral("Ann Carter"), "annie carter", error));
    QVERIFY(!error.isEmpty());

    error.clear();
    QVERIFY(leagues.split(QStringLiteral("Annie Carter"), error));
    QCOMPARE(leagues.players(error).size(), std::size_t(3));
    QVERIFY(!leagues.player("nobody", error));
}

void TestLeagues::aChainOfMergesCountsForItsEnd()
{
    keepGames();
    const QString club = QStringLiteral("Club League");
    add(oneFrame("Al", "Zed", QDate(2026, 12, 1)), club);
    add(oneFrame("Bo", "Zed", QDate(2026, 12, 2)), club);
    add(oneFrame("Cy", "Zed", QDate(2026, 12, 3)), club);
    Leagues &leagues = m_game->leagues();
    QString error;
    // Al into Bo, then Bo into Cy: Al's game counts for Cy, two steps on.
    QVERIFY(leagues.merge(QStringLiteral("Al"), "bo", error));
    QVERIFY(leagues.merge(QStringLiteral("Bo"), "cy", error));
    const std::vector<league::PlayerRecord> players = leagues.players(error);
    QCOMPARE(players.size(), std::size_t(2));
    const std::optional<league::PlayerRecord> cy = find(players, "cy");
    QVERIFY(cy);
    QCOMPARE(cy->name, std::string("Cy"));
    QCOMPARE(cy->won, 3);
    QCOMPARE(cy->spellings, (std::vector<std::string>{"Al", "Bo", "Cy"}));
    QCOMPARE(leagues.player("cy", error)->games.size(), std::size_t(3));
    const std::optional<league::Table> table = leagues.table(club, {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->standings.size(), std::size_t(2));
    QCOMPARE(table->standings.front().name, std::string("Cy"));
    QCOMPARE(table->standings.front().won, 3);
    // Nor can the end of the chain be merged into its start.
    QVERIFY(!leagues.merge(QStringLiteral("Cy"), "al", error));
}

void TestLeagues::playersMergedAreCalledByAnyNameGiven()
{
    keepGames();
    const QString club = QStringLiteral("Club League");
    add(oneFrame("ann carter", "Bea", QDate(2026, 12, 1)), club);
    add(oneFrame("A. Carter", "Bea", QDate(2026, 12, 2)), club);
    Leagues &leagues = m_game->leagues();
    QString error;
    // Called as the club writes it, which neither game has: the name is of
    // one of them, whom the other counts for.
    QCOMPARE(leagues.merge({"ann carter", "a. carter"}, QStringLiteral(" Ann  Carter "), error),
             std::optional<std::string>("ann carter"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const std::optional<league::PlayerRecord> ann = find(leagues.players(error), "ann carter");
    QVERIFY(ann);
    QCOMPARE(ann->name, std::string("Ann Carter"));
    QCOMPARE(ann->played, 2);
    QCOMPARE(ann->spellings, (std::vector<std::string>{"A. Carter", "ann carter"}));
    QCOMPARE(leagues.player("ann carter", error)->record.name, std::string("Ann Carter"));
    QCOMPARE(leagues.table(club, {}, {}, error)->standings.front().name, std::string("Ann Carter"));
    // No game's record changes.
    QCOMPARE(m_game->onRecord().read(1, error)->names[0], std::string("ann carter"));

    // Another player's name is refused, and nothing changes.
    QVERIFY(!leagues.merge({"ann carter"}, QStringLiteral("BEA"), error));
    QCOMPARE(error,
             QStringLiteral("“BEA” is the name of another player, Bea: choose them too to count them all as one"));
    QCOMPARE(leagues.players(error).size(), std::size_t(2));

    // A new name is a player of its own: a game typed with it later counts
    // for them too, and every spelling can be split off again.
    error.clear();
    QCOMPARE(leagues.merge({"ann carter"}, QStringLiteral("Carter, Ann"), error),
             std::optional<std::string>("carter, ann"));
    add(oneFrame("carter, ANN", "Bea", QDate(2026, 12, 3)), club);
    const std::optional<league::PlayerRecord> renamed = find(leagues.players(error), "carter, ann");
    QVERIFY(renamed);
    QCOMPARE(renamed->name, std::string("Carter, Ann"));
    QCOMPARE(renamed->played, 3);
    QVERIFY(leagues.split(QStringLiteral("A. Carter"), error));
    QCOMPARE(find(leagues.players(error), "carter, ann")->played, 2);
}

void TestLeagues::theSetupsOwnNamesAreNoPlayers()
{
    keepGames();
    const QString club = QStringLiteral("Club League");
    add(oneFrame("Ann", "Player 2", QDate(2026, 12, 1)), club);
    add(oneFrame(" PLAYER  1", "Ann", QDate(2026, 12, 2)), club);
    add(oneFrame("Player 1", "Player 2", QDate(2026, 12, 3)), club);
    Leagues &leagues = m_game->leagues();
    QString error;
    // Ann's games count for her as any other; the other side for no one.
    const std::vector<league::PlayerRecord> players = leagues.players(error);
    QCOMPARE(players.size(), std::size_t(1));
    QCOMPARE(players.front().name, std::string("Ann"));
    QCOMPARE(players.front().played, 2);
    QCOMPARE(players.front().won, 1);
    QCOMPARE(players.front().framesLost, 1);
    QCOMPARE(leagues.player("ann", error)->games.front().opponent, std::string(" PLAYER  1"));
    QVERIFY(!leagues.player("player 1", error));
    error.clear();
    const std::optional<league::Table> table = leagues.table(club, {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->standings.size(), std::size_t(1));
    QCOMPARE(table->standings.front().won, 1);
    QCOMPARE(table->standings.front().lost, 1);
    QCOMPARE(table->standings.front().points, 2);
    QCOMPARE(table->results.size(), std::size_t(3));
    // Nor can they be made someone by a merge.
    error.clear();
    QVERIFY(!leagues.merge(QStringLiteral("Player 2"), "ann", error));
    QVERIFY(!leagues.merge(QStringLiteral("Ann"), "player 1", error));
    QCOMPARE(leagues.players(error).size(), std::size_t(1));
}

void TestLeagues::aTableOverASpanOfDays()
{
    keepGames();
    const QString winter = QStringLiteral("Winter");
    add(oneFrame("Ann", "Bea", QDate(2026, 11, 30)), winter);
    add(oneFrame("Bea", "Cy", QDate(2026, 12, 1)), winter);
    add(oneFrame("Cy", "Ann", QDate(2026, 12, 2)), winter);
    add(oneFrame("Cy", "Bea", QDate(2026, 12, 3)), winter);
    add(oneFrame("Di", "Ann", QDate(2026, 12, 2)), QStringLiteral("Spring"));
    Leagues &leagues = m_game->leagues();
    QString error;
    QVERIFY(leagues.setPoints(winter, {3, 1, 0}, error));

    const std::optional<league::Table> whole = leagues.table(winter, {}, {}, error);
    QVERIFY2(whole, qPrintable(error));
    QCOMPARE(whole->points, (league::Points{3, 1, 0}));
    QCOMPARE(whole->results.size(), std::size_t(4));
    QCOMPARE(whole->standings.front().name, std::string("Cy"));
    QCOMPARE(whole->standings.front().points, 6);
    // The days given are both counted.
    const std::optional<league::Table> december = leagues.table(winter, QDate(2026, 12, 1), QDate(2026, 12, 2), error);
    QVERIFY(december);
    QCOMPARE(december->results.size(), std::size_t(2));
    QCOMPARE(december->results.front().names[0], std::string("Bea"));
    QCOMPARE(leagues.table(winter, QDate(2026, 12, 3), {}, error)->results.size(), std::size_t(1));

    QVERIFY(!leagues.table(QStringLiteral("Summer"), {}, {}, error));
    QCOMPARE(error, QStringLiteral("There is no competition “Summer” on record."));
}

void TestLeagues::aLevelGameCountsAsDrawnOnceItIsNoLongerPlayed()
{
    keepGames();
    const QString winter = QStringLiteral("Winter");
    m_game->leagues().nameCompetitionOfNewGame(winter);
    m_game->start(setup("Ann", "Bea", 2));
    // A frame each, Bea breaking off the second: 1-1 and still in play.
    for (const scoring::Action &step : {red, black, endFrame, closeFrame, red, black, endFrame, closeFrame}) {
        m_now += 60'000;
        QVERIFY(m_game->take(step));
    }
    Leagues &leagues = m_game->leagues();
    QString error;
    std::optional<league::Table> table = leagues.table(winter, {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->results.size(), std::size_t(1));
    QVERIFY(!table->results.front().drawn);
    QVERIFY(table->standings.empty());

    // Another game set up: the first has stopped level.
    m_game->leagues().nameCompetitionOfNewGame({});
    m_game->start(setup("Cy", "Di", 1));
    m_now += 60'000;
    QVERIFY(m_game->take(red));
    table = leagues.table(winter, {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QVERIFY(table->results.front().drawn);
    QCOMPARE(table->standings.size(), std::size_t(2));
    QCOMPARE(table->standings.front().drawn, 1);
    QCOMPARE(table->standings.front().points, 1);
}

void TestLeagues::aGameTakenUpCountsAsItEndedWhateverWasKept()
{
    keepGames();
    // Set up at 2-1, first to 3, and won 3-1 on the one frame played since.
    scoring::GameSetup takenUp = setup("Ann", "Bea", 3);
    takenUp.p1frameswon = 2;
    takenUp.p2frameswon = 1;
    Steps steps(takenUp, QDateTime(QDate(2026, 12, 1), QTime(19, 0)));
    steps.then(1, {red, black, endFrame, closeFrame});
    const QString club = QStringLiteral("Club League");
    const std::int64_t game = add(steps.events(), club);
    // Its figures as kept by the layout before, which counted that frame
    // alone: 1-0.
    QString error;
    league::GameFigures before = league::figuresOf(*m_game->onRecord().read(game, error), game);
    before.sides[0].framesWon = 1;
    before.sides[0].framesLost = 0;
    before.sides[1].framesWon = 0;
    before.sides[1].framesLost = 1;
    std::string line = league::stored(before);
    line.replace(0, line.find(' '), "1");
    execute(file(), "INSERT OR REPLACE INTO game_figures (game, last_seq, figures) SELECT game, max(seq), '" + line
                        + "' FROM events WHERE game = " + std::to_string(game));

    Leagues &leagues = m_game->leagues();
    const std::optional<league::Table> table = leagues.table(club, {}, {}, error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->results.front().frames, (std::array<int, 2>{3, 1}));
    QCOMPARE(table->standings.front().name, std::string("Ann"));
    QCOMPARE(table->standings.front().framesFor, 3);
    QCOMPARE(table->standings.front().framesAgainst, 1);
    QCOMPARE(find(leagues.players(error), "bea")->framesLost, 3);
    // Made again, and kept in this layout.
    QCOMPARE(count(file(), "SELECT substr(figures, 1, 2) = '2 ' FROM game_figures"), 1);
}

void TestLeagues::aJournalOfAnEarlierLayoutIsBroughtToThisOne_data()
{
    QTest::addColumn<QByteArray>("undone"); // what this layout adds, taken away
    const QByteArray third =
        "DROP TABLE filings; DROP INDEX games_by_identity; ALTER TABLE games DROP COLUMN identity; "
        "ALTER TABLE games DROP COLUMN venue; ALTER TABLE games DROP COLUMN venue_table; ";
    QTest::newRow("the first: no competitions, merges, figures or names beside the games")
        << third
               + QByteArray("DROP TABLE game_figures; DROP TABLE competitions; DROP TABLE player_merges; "
                            "DROP TABLE player_names; ALTER TABLE games DROP COLUMN competition; "
                            "PRAGMA user_version = 1;");
    QTest::newRow("the second: no names given at a merge")
        << third + QByteArray("DROP TABLE player_names; PRAGMA user_version = 2;");
    QTest::newRow("the third: no identities across tables, no places of games collected, none waiting to be filed")
        << third + QByteArray("PRAGMA user_version = 3;");
}

void TestLeagues::aJournalOfAnEarlierLayoutIsBroughtToThisOne()
{
    QFETCH(QByteArray, undone);
    {
        std::string why;
        auto journal = journal::Journal::open(folder().toStdString(), why);
        QVERIFY(journal);
        std::int64_t sameAs = 0;
        QVERIFY(journal->addGame(oneFrame("Ann", "Bea", QDate(2026, 12, 1)), why, &sameAs));
    }
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, undone.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    keepGames();
    QString error;
    QCOMPARE(count(file(), "PRAGMA user_version"), journal::schemaVersion);
    // In the file's own header, where an older version reads it and refuses.
    QFile header(file());
    QVERIFY(header.open(QIODevice::ReadOnly));
    QCOMPARE(int(header.read(64).at(63)), journal::schemaVersion);
    // The game on record before has an identity across tables of its own.
    QCOMPARE(count(file(), "SELECT count(*) FROM games WHERE identity GLOB '[0-9a-f]*' AND length(identity) = 32 "
                           "AND NOT identity GLOB '*[^0-9a-f]*'"),
             1);
    Leagues &leagues = m_game->leagues();
    QVERIFY(leagues.setCompetition(1, QStringLiteral("Winter"), error));
    QCOMPARE(leagues.table(QStringLiteral("Winter"), {}, {}, error)->standings.size(), std::size_t(2));
    QVERIFY(leagues.merge({"ann", "bea"}, QStringLiteral("Ann Bea"), error));
    QCOMPARE(leagues.players(error).front().name, std::string("Ann Bea"));
}

QTEST_GUILESS_MAIN(TestLeagues)
#include "tst_leagues.moc"

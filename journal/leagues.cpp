// What the journal keeps for the players and the leagues beside the games'
// steps: the games' competitions and the competitions' points, spellings
// merged into another player and the names players are called by, and each
// game's figures with the step they were made up to. Every value from
// outside (names, competitions) is bound, never written into the SQL.
#include <algorithm>

#include "journal.h"
#include "sqlite.h"
#include "syncer.h"
#include "watch.h"

namespace journal {

// Refuses before running anything once damage() holds a reason, so a journal whose files are in
// doubt writes nothing more. On success it hands the syncer m_committed, the steps committed so
// far, and marks a checkpoint as due.
bool Journal::change(Statement &statement, std::string &error)
{
    if (const auto damaged = damage()) {
        error = *damaged;
        return false;
    }
    // run() resets the statement and clears its bindings whatever the outcome, so the statement is
    // ready again. A caller such as setCompetition reads sqlite3_changes on the connection
    // afterwards, not on the statement.
    if (!statement.run()) {
        error = refused();
        return false;
    }
    m_syncer->written(m_committed);
    return true;
}

std::pair<std::int64_t, std::int64_t> Journal::changes() const
{
    // Another connection's commits move the data version; this one's own
    // changes are counted apart.
    Statement version(m_db, "PRAGMA data_version");
    const std::int64_t others = version.step() == SQLITE_ROW ? version.integer(0) : -1;
    // The second half counts every row this connection has changed since it opened. It moves with
    // this journal's own writes, which the data version does not show.
    return {others, sqlite3_total_changes64(m_db)};
}

std::vector<GameStamp> Journal::gameStamps(std::string &error) const
{
    // On a failed prepare or step, the games read so far are returned with error set.
    std::vector<GameStamp> games;
    // A game's last event is found on the steps' primary key.
    Statement query(m_db, "SELECT g.id, g.player1, g.player2, g.competition, "
                          "(SELECT max(seq) FROM events WHERE game = g.id), f.last_seq, f.figures "
                          "FROM games AS g LEFT JOIN game_figures AS f ON f.game = g.id ORDER BY g.id");
    if (!query.ok()) {
        error = lastError(m_db);
        return games;
    }
    int result;
    while ((result = query.step()) == SQLITE_ROW) {
        GameStamp game;
        game.id = query.integer(0);
        game.player1 = query.text(1);
        game.player2 = query.text(2);
        game.competition = query.text(3);
        // max() over a game with no events is NULL, so -1 marks a game not yet begun.
        game.lastSeq = query.isNull(4) ? -1 : query.integer(4);
        // The LEFT JOIN gives NULL when no figures were kept, hence -1. A game with lastSeq 12 and
        // figuresSeq 9 has figures made three steps short of its last step.
        game.figuresSeq = query.isNull(5) ? -1 : query.integer(5);
        // text() turns a NULL into an empty string, so a game without figures has "" here.
        game.figures = query.text(6);
        games.push_back(std::move(game));
    }
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return games;
}

bool Journal::keepFigures(const std::vector<FiguresToKeep> &figures, std::string &error)
{
    // An empty list begins no transaction and tells the syncer nothing.
    if (figures.empty())
        return true;
    // Every game's figures go into one transaction. It is committed through m_commit, or undone
    // through m_rollback on the first failure, so either all are kept or none.
    if (!beginWrite(error))
        return false;
    // Selecting from games makes a figure for a game no longer on record insert no row rather than
    // fail. OR REPLACE lets a new figure take the place of a row whose key conflicts.
    Statement keep(m_db, "INSERT OR REPLACE INTO game_figures (game, last_seq, figures) "
                         "SELECT id, ?, ? FROM games WHERE id = ?");
    for (const FiguresToKeep &each : figures) {
        // run() cleared the bindings after the last row, so all three are bound again for each
        // game.
        keep.bind(1, each.lastSeq).bind(2, each.figures).bind(3, each.game);
        if (!keep.run()) {
            error = refused();
            m_rollback->run();
            return false;
        }
    }
    if (!m_commit->run()) {
        error = refused();
        m_rollback->run();
        return false;
    }
    m_syncer->written(m_committed);
    return true;
}

std::vector<std::string> Journal::competitions(std::string &error) const
{
    // The inner NOT IN list leaves out NULL competitions because a NULL there would make NOT IN
    // match nothing. Competitions known only by points would then vanish.
    std::vector<std::string> names;
    // The games' by their first game, then those with points alone.
    Statement query(m_db, "SELECT name FROM ("
                          "SELECT competition AS name, min(id) AS first FROM games "
                          "WHERE competition IS NOT NULL GROUP BY competition "
                          "UNION ALL SELECT name, NULL FROM competitions WHERE name NOT IN "
                          "(SELECT competition FROM games WHERE competition IS NOT NULL)) "
                          "ORDER BY first IS NULL, first, name");
    // `first IS NULL` sorts false before true, so competitions with games come first. For example,
    // games 1 "Spring", 2 "Cup" and 3 "Spring", plus points for "Autumn", give Spring, Cup,
    // Autumn.
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        names.push_back(query.text(0));
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return names;
}

std::optional<std::string> Journal::competitionOf(std::int64_t game, std::string &error) const
{
    Statement query(m_db, "SELECT competition FROM games WHERE id = ?");
    query.bind(1, game);
    const int result = query.step();
    // A game without a competition gives "", the same empty text that setCompetition stores as
    // NULL.
    if (result == SQLITE_ROW)
        return query.text(0);
    // No row means no game with that id; any other result is an error of the connection.
    error = result == SQLITE_DONE ? "the game is not on record" : lastError(m_db);
    return std::nullopt;
}

bool Journal::setCompetition(std::int64_t game, const std::string &competition, std::string &error)
{
    Statement update(m_db, "UPDATE games SET competition = ? WHERE id = ?");
    // An empty competition is bound as NULL, so the game leaves its competition and competitions()
    // no longer counts it.
    update.bindTextOrNull(1, competition).bind(2, game);
    if (!change(update, error))
        return false;
    // sqlite3_changes counts the rows the last statement changed. Zero means no game has that id,
    // and nothing was written.
    if (sqlite3_changes(m_db) == 0) {
        error = "the game is not on record";
        return false;
    }
    return true;
}

std::optional<CompetitionPoints> Journal::pointsOf(const std::string &competition) const
{
    Statement query(m_db, "SELECT win, draw, loss FROM competitions WHERE name = ?");
    query.bind(1, competition);
    // No row and a failed query both give nullopt, so a caller cannot tell unset points from an
    // error.
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    // The stored integers are narrowed to int.
    const auto points = [&](int column) { return static_cast<int>(query.integer(column)); };
    return CompetitionPoints{points(0), points(1), points(2)};
}

bool Journal::setPoints(const std::string &competition, const CompetitionPoints &points, std::string &error)
{
    // A competition's points are written whole, all three at once, through change() and its check
    // for damage.
    Statement upsert(m_db, "INSERT OR REPLACE INTO competitions (name, win, draw, loss) VALUES (?, ?, ?, ?)");
    upsert.bind(1, competition).bind(2, points.win).bind(3, points.draw).bind(4, points.loss);
    return change(upsert, error);
}

std::vector<std::pair<std::string, std::string>> Journal::merges(std::string &error) const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    Statement query(m_db, "SELECT spelling_key, into_key FROM player_merges ORDER BY spelling_key");
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        pairs.emplace_back(query.text(0), query.text(1));
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return pairs;
}

bool Journal::merge(const std::string &spellingKey, const std::string &intoKey, std::string &error)
{
    Statement upsert(m_db, "INSERT OR REPLACE INTO player_merges (spelling_key, into_key) VALUES (?, ?)");
    upsert.bind(1, spellingKey).bind(2, intoKey);
    return change(upsert, error);
}

// The name under intoKey and every spelling's merge go into one transaction. With no spellings,
// only the name is written.
bool Journal::merge(const std::vector<std::string> &spellingKeys, const std::string &intoKey, const std::string &name,
                    std::string &error)
{
    if (!beginWrite(error))
        return false;
    Statement upsert(m_db, "INSERT OR REPLACE INTO player_merges (spelling_key, into_key) VALUES (?, ?)");
    Statement naming(m_db, "INSERT OR REPLACE INTO player_names (key, name) VALUES (?, ?)");
    // Each `written &&` short-circuits: after the first failure no later statement runs, and the
    // rollback undoes what went before.
    bool written = naming.bind(1, intoKey).bind(2, name).run();
    for (const std::string &spellingKey : spellingKeys)
        written = written && upsert.bind(1, spellingKey).bind(2, intoKey).run();
    // The commit is tried only when every write went through.
    if (!written || !m_commit->run()) {
        error = refused();
        m_rollback->run();
        return false;
    }
    m_syncer->written(m_committed);
    return true;
}

std::vector<std::pair<std::string, std::string>> Journal::playerNames(std::string &error) const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    Statement query(m_db, "SELECT key, name FROM player_names ORDER BY key");
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        pairs.emplace_back(query.text(0), query.text(1));
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return pairs;
}

// A spelling with no merge deletes no row; the DELETE still finishes with SQLITE_DONE, so the
// split reports success.
bool Journal::split(const std::string &spellingKey, std::string &error)
{
    Statement remove(m_db, "DELETE FROM player_merges WHERE spelling_key = ?");
    remove.bind(1, spellingKey);
    return change(remove, error);
}

} // namespace journal

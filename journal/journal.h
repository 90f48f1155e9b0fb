#pragma once
// The journal: every game kept on disk, event by event, in an SQLite database
// in WAL mode, so that no game is lost to a crash, a power cut or "Exit".
// Each event is committed before the screen shows it; the sync to disk runs
// on a thread of its own every couple of seconds, off the path from a press
// to its paint, and copies every step into the games file itself. A file that
// cannot be read as a journal is never written, nor one found damaged or no
// longer the one opened while the program runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history.h"

struct sqlite3;

namespace journal {

// The layout of the database this program writes.
inline constexpr int schemaVersion = 4;
// Marks the database as this program's ("CUET").
inline constexpr std::int32_t applicationId = 0x43554554;
inline constexpr const char *fileName = "games.db";

// A game on record, as the list of games shows it.
struct GameSummary
{
    std::int64_t id = 0;
    std::string player1;
    std::string player2;
    std::int16_t firstto = 0;
    std::int16_t p1frames = 0;
    std::int16_t p2frames = 0;
    std::int16_t p1score = 0;
    std::int16_t p2score = 0;
    std::int64_t started = 0;    // milliseconds since 1970
    std::int64_t lastPlayed = 0; // the time of its last event
    bool finished = false;
    // Where a game collected from a venue's table was played (the venue
    // empty for a table of the collecting broker's own); both empty for a
    // game played here.
    std::string venue{};
    std::string table{};
};

// A game on record as the players' and leagues' figures need it: who played
// it, its competition, and the figures kept beside it, with the step they
// were made up to. Figures made before the game's last step are stale.
struct GameStamp
{
    std::int64_t id = 0;
    std::string player1;
    std::string player2;
    std::string competition;      // empty: none
    std::int64_t lastSeq = -1;    // of its last event
    std::int64_t figuresSeq = -1; // of the last event its figures were made from; -1: none kept
    std::string figures;
};

// A game's figures to keep, made from its events up to `lastSeq`.
struct FiguresToKeep
{
    std::int64_t game = 0;
    std::int64_t lastSeq = 0;
    std::string figures;
};

// The points a competition gives for a game won, drawn and lost.
struct CompetitionPoints
{
    int win = 0;
    int draw = 0;
    int loss = 0;
};

// A game waiting to be filed on the venue's broker: the version to file
// (each newer one counts up), and the game's identity across tables.
struct Filing
{
    std::int64_t game = 0;
    std::int64_t version = 0;
    std::string identity;
};

// Where a game collected from a venue was played: its identity across
// tables, its venue (empty for a table of the collecting broker's own) and
// its table.
struct Origin
{
    std::string identity;
    std::string venue;
    std::string table;
    std::string competition{}; // as the table gave it; empty: none
};

// What collecting a game's record did: put it on record, put it in the
// place of an earlier version, or kept the version on record, as new or
// newer; or refused it, for what it is (a game played here, or in play);
// or could not write it (the disk, or the games file).
enum class Collected { added, replaced, kept, refused, notWritten };
struct CollectedGame
{
    std::int64_t game = 0;
    Collected how = Collected::added;
};

class Statement;
class Syncer;
class Watch;

class Journal
{
public:
    // Opens the journal kept in the folder, making the folder and the file
    // when they are missing. A file that is there but is not a journal this
    // program can write (a folder, an empty or cut-short file, another
    // program's database, a newer layout) is left untouched: the result is
    // null and `error` says what is wrong and where. `vfs` names the SQLite
    // file layer to use, for tests that make the disk fail.
    static std::unique_ptr<Journal> open(const std::string &folder, std::string &error, const std::string &vfs = {});
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    const std::string &path() const { return m_path; }

    // The unfinished games on record that no other program is keeping, and
    // that are not this program's own game in play; last played first.
    std::vector<GameSummary> unfinishedGames(std::string &error);

    // Every game on record, finished or not, last played first; `kept`
    // says which another program (or this one) keeps in play now.
    struct Listed
    {
        GameSummary summary;
        bool keptInPlay = false;
    };
    std::vector<Listed> allGames(std::string &error);

    // Whether the game is in play now, here or in another program.
    bool inPlay(std::int64_t game) const;

    // Deletes a game and its events from the record: the one way a game
    // leaves it. Refused for a game in play, here or in another program.
    bool deleteGame(std::int64_t game, std::string &error);

    // Puts a whole game on record at once, as it was played elsewhere (a
    // record read back from a file), finished or not. Its events are played
    // first: a game whose events do not all take is refused. So is a game
    // on record already, with the same setup and every step the same at the
    // same time: `sameAs`, when given, is then its number (else 0). Gives
    // the new game's number.
    std::optional<std::int64_t> addGame(const std::vector<history::Event> &events, std::string &error,
                                        std::int64_t *sameAs = nullptr);

    // Takes up a game on record as the game in play, claiming it so that no
    // other program writes to it, and reads its events, oldest first. False,
    // with a reason, when it cannot be read or another program keeps it.
    bool takeUp(std::int64_t game, std::vector<history::Event> &events, std::string &error);

    // Reads the events of a game on record, oldest first, without taking it
    // up: another program may be keeping it.
    bool readGame(std::int64_t game, std::vector<history::Event> &events, std::string &error) const;

    // A new game in play: its first event is its start. It is written, and
    // claimed, with that event, and with the competition it belongs to
    // (empty: none).
    void beginGame(const std::string &competition = {});

    // A count of the changes to the games file, by this program and by any
    // other: the same count twice means nothing changed in between.
    std::pair<std::int64_t, std::int64_t> changes() const;

    // Every game on record, with the figures kept for it; by number.
    std::vector<GameStamp> gameStamps(std::string &error) const;
    // Keeps the figures of games, all in one transaction; a game deleted
    // meanwhile is passed over.
    bool keepFigures(const std::vector<FiguresToKeep> &figures, std::string &error);

    // The names of the games' competitions, in the order of the first game
    // of each, then of those with points of their own alone, sorted.
    std::vector<std::string> competitions(std::string &error) const;
    // A game's competition (empty: none); none when it is not on record.
    std::optional<std::string> competitionOf(std::int64_t game, std::string &error) const;
    // Puts a game on record in a competition; empty: in none.
    bool setCompetition(std::int64_t game, const std::string &competition, std::string &error);
    // A competition's own points; none when it has none.
    std::optional<CompetitionPoints> pointsOf(const std::string &competition) const;
    bool setPoints(const std::string &competition, const CompetitionPoints &points, std::string &error);

    // The spellings of names counted for another player: pairs of keys, the
    // spelling's and the player's.
    std::vector<std::pair<std::string, std::string>> merges(std::string &error) const;
    bool merge(const std::string &spellingKey, const std::string &intoKey, std::string &error);
    // Counts the spellings for the player, who is called by the name given
    // from then on: all of it, or none of it when the disk refuses.
    bool merge(const std::vector<std::string> &spellingKeys, const std::string &intoKey, const std::string &name,
               std::string &error);
    bool split(const std::string &spellingKey, std::string &error);
    // The names players are called by, given as spellings were merged into
    // them: pairs of the player's key and the name.
    std::vector<std::pair<std::string, std::string>> playerNames(std::string &error) const;

    // Writes the event of the game in play, with every event not written
    // before it, and `after`, the state it led to, for the list of games.
    // False, with the disk's reason, when it cannot: the events are kept and
    // tried again, in order, with the next write.
    bool write(const history::Event &event, const scoring::GameState &after, std::string &error);

    // Events of the game in play that the disk has not taken yet.
    std::size_t unwritten() const { return m_unwritten.size(); }
    // Writes those events now, if the disk takes them; true when none are
    // left, else false with the reason.
    bool writeWaiting(std::string &error) { return flush(error); }

    // What is wrong with the games file, found as the journal syncs it (or
    // as it is checked): it has been removed, replaced, cut short or
    // overwritten, or what was written cannot be read back. From then on
    // nothing more is written to it, nor to its log.
    std::optional<std::string> damage() const;
    // Looks at the files now, on the calling thread, as the syncer does.
    void check();
    // Told once, on whichever thread finds it, what is wrong with the file.
    void onDamage(std::function<void(const std::string &why)> listener);
    // Steps of play not saved: the events the disk has not taken, and once
    // the file is found damaged, those written since it was last synced.
    std::size_t unsaved() const;
    // The game in play once written; 0 before.
    std::int64_t currentGame() const { return m_game; }

    // Syncs what has been written to the disk now, on the calling thread.
    void syncNow();

    // A game is filed on the venue's broker as it is won, as it is taken
    // back from won (with the step that does so), and as it is left
    // unfinished for another game set up or taken up; it waits here until
    // the broker has it, across restarts. The games waiting, first filed
    // first.
    std::vector<Filing> filings(std::string &error) const;
    // The broker has the version of the game: it waits no longer, unless a
    // newer version has come since.
    bool filed(std::int64_t game, std::int64_t version, std::string &error);
    // The game's identity across tables: 32 hexadecimal digits; empty when
    // the game is not on record.
    std::string identityOf(std::int64_t game) const;

    // Puts on record a game filed by a venue's table, as addGame does, in
    // the place of an earlier version of it (by its identity), in one
    // transaction; a version on record with as many steps or more is kept.
    // Refused for a game played here, or in play, and for one whose steps do
    // not take. The reason in `error` when refused or not written.
    CollectedGame collect(const std::vector<history::Event> &events, const Origin &origin, std::string &error);
    // Where a game collected was played; none for a game played here.
    std::optional<Origin> originOf(std::int64_t game) const;

private:
    std::optional<std::int64_t> addGame(const std::vector<history::Event> &events, std::string &error,
                                        std::int64_t *sameAs, bool refuseTheSame);
    Journal(sqlite3 *db, std::string path, const std::string &vfs);
    bool flush(std::string &error);
    // Begins a transaction that writes, unless the file is damaged; false,
    // with the reason, when it cannot.
    bool beginWrite(std::string &error);
    // The reason of a write refused, the damage it shows kept.
    std::string refused();
    std::int64_t sameGame(const std::vector<history::Event> &events) const;
    std::vector<Listed> listed(bool unfinishedOnly, std::string &error);
    void releaseClaim();
    bool claim(std::int64_t game);
    // Files the game in play when it is left unfinished.
    void fileLeftUnfinished();
    // Runs a statement that changes what is on record beside the games'
    // steps; false, with the reason, when the disk refuses or the file is
    // damaged.
    bool change(Statement &statement, std::string &error);

    sqlite3 *m_db = nullptr;
    std::string m_path;
    std::int64_t m_game = 0;
    std::int64_t m_nextSeq = 0;
    std::string m_competition; // of the game in play, until its first event is written
    int m_claimFd = -1;
    // An event, and where it left the game, for the list of games.
    struct Unwritten
    {
        history::Event event;
        scoring::MatchState after;
        bool finished = false;
    };
    std::vector<Unwritten> m_unwritten;
    bool m_finishedOnDisk = false;
    // Steps committed in this run, of every game.
    std::uint64_t m_committed = 0;
    std::unique_ptr<Watch> m_watch;
    std::unique_ptr<Syncer> m_syncer;
    // The statements of every write, prepared once.
    std::unique_ptr<Statement> m_begin;
    std::unique_ptr<Statement> m_commit;
    std::unique_ptr<Statement> m_rollback;
    std::unique_ptr<Statement> m_insertEvent;
    std::unique_ptr<Statement> m_markFinished;
    std::unique_ptr<Statement> m_fileGame;
    bool m_fileGames = true; // not for a game read back from a file
    // A game being collected, and the version on record it replaces (0: none).
    struct Collecting
    {
        Origin origin;
        std::int64_t replacing = 0;
    };
    std::optional<Collecting> m_collecting;
    // The games file's device and inode, while this journal keeps it open.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> m_openHere;
};

} // namespace journal

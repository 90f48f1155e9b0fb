#include "journal.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <utility>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "events.h"
#include "header.h"
#include "sqlite.h"
#include "syncer.h"
#include "watch.h"

namespace journal {

namespace {

namespace fs = std::filesystem;

// Another program writing its own game holds the database for a moment only.
constexpr int busyMilliseconds = 250;

const char *const schema = R"sql(
CREATE TABLE games (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player1 TEXT NOT NULL,
    player2 TEXT NOT NULL,
    first_to INTEGER NOT NULL,
    setup_p1_score INTEGER NOT NULL,
    setup_p2_score INTEGER NOT NULL,
    setup_p1_frames INTEGER NOT NULL,
    setup_p2_frames INTEGER NOT NULL,
    setup_reds INTEGER NOT NULL,
    started INTEGER NOT NULL,
    finished INTEGER NOT NULL,
    competition TEXT
);
CREATE TABLE events (
    game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    a INTEGER NOT NULL,
    b INTEGER NOT NULL,
    c INTEGER NOT NULL,
    p1_frames INTEGER NOT NULL,
    p2_frames INTEGER NOT NULL,
    p1_score INTEGER NOT NULL,
    p2_score INTEGER NOT NULL,
    PRIMARY KEY (game, seq)
) WITHOUT ROWID;
)sql";

// What layout 2 adds to layout 1: the games' competitions and their points,
// spellings of a name counted for another player, and each game's figures
// as of its last step, remade whenever the game has a step since.
const char *const competitionsAndPlayers = R"sql(
CREATE TABLE competitions (
    name TEXT PRIMARY KEY,
    win INTEGER NOT NULL,
    draw INTEGER NOT NULL,
    loss INTEGER NOT NULL
);
CREATE TABLE player_merges (
    spelling_key TEXT PRIMARY KEY,
    into_key TEXT NOT NULL
);
CREATE TABLE game_figures (
    game INTEGER PRIMARY KEY REFERENCES games(id) ON DELETE CASCADE,
    last_seq INTEGER NOT NULL,
    figures TEXT NOT NULL
);
)sql";

// What layout 3 adds to layout 2: the name a player is called by, given when
// spellings were merged into them, by the player's key.
const char *const playerNames = R"sql(
CREATE TABLE player_names (
    key TEXT PRIMARY KEY,
    name TEXT NOT NULL
);
)sql";

// What layout 4 adds to layout 3: each game's identity across tables, made
// as it starts (older games are given theirs as the file is brought to this
// layout), where a game collected from a venue's table was played (both
// null for a game played here; the venue empty for a table of the league's
// own broker), and the games waiting to be filed on the venue's broker, each
// with the version to file: a newer version of a game takes the place of
// the one waiting, so that the acknowledgement of the older does not take
// the newer away. Versions are never used twice, whatever has been filed
// and taken away since: a version filed once is never mistaken for a newer.
const char *const identitiesAndFilings = R"sql(
ALTER TABLE games ADD COLUMN identity TEXT;
ALTER TABLE games ADD COLUMN venue TEXT;
ALTER TABLE games ADD COLUMN venue_table TEXT;
UPDATE games SET identity = lower(hex(randomblob(16))) WHERE identity IS NULL;
CREATE UNIQUE INDEX games_by_identity ON games(identity);
CREATE TABLE filings (
    version INTEGER PRIMARY KEY AUTOINCREMENT,
    game INTEGER NOT NULL UNIQUE REFERENCES games(id) ON DELETE CASCADE
);
)sql";

// Looks at a file that is already there without letting SQLite near it: a
// journal this program could not read is never opened for writing.
std::optional<std::string> whyNotAJournal(const fs::path &file)
{
    std::error_code failure;
    const fs::file_status status = fs::status(file, failure);
    if (!fs::exists(status))
        return std::nullopt;
    if (fs::is_directory(status))
        return "it is a folder, not a file";
    if (!fs::is_regular_file(status))
        return "it is not a regular file";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::string("it cannot be read (") + std::strerror(errno) + ")";
    const auto size = fs::file_size(file, failure);
    if (failure)
        return "it cannot be read (" + failure.message() + ")";
    if (size == 0)
        return "it is empty";
    unsigned char bytes[header::size] = {};
    in.read(reinterpret_cast<char *>(bytes), sizeof bytes);
    if (!header::isDatabase(bytes))
        return "it is not a database";
    if (in.gcount() < static_cast<std::streamsize>(sizeof bytes))
        return "it is cut short";
    // The page count is trusted when the header says it is current; an
    // unfinished write-ahead log may still hold pages the file lacks.
    using header::bigEndian;
    std::uint32_t pageSize = bigEndian(bytes + 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const std::uint32_t pages = bigEndian(bytes + 28, 4);
    const bool countCurrent = bigEndian(bytes + 24, 4) == bigEndian(bytes + 92, 4);
    fs::path log = file;
    log += "-wal";
    const bool logPending = fs::exists(log, failure) && fs::file_size(log, failure) > 0;
    if (countCurrent && !logPending && size < static_cast<std::uintmax_t>(pageSize) * pages)
        return "it is cut short";
    // Whose database it is, and its layout, stand in the header too.
    const auto version = static_cast<std::int32_t>(bigEndian(bytes + 60, 4));
    if (header::markOf(bytes) != applicationId)
        return "it is another program's database";
    if (version > schemaVersion)
        return "it was written by a newer version of The Cuetally (layout " + std::to_string(version)
             + ", this version reads " + std::to_string(schemaVersion) + ")";
    if (version < 1)
        return "its layout (" + std::to_string(version) + ") is unknown";
    return std::nullopt;
}

// Why the tables of an opened journal cannot be read, if they cannot. The
// reason is taken as the read fails: finishing the statement that read well
// would put "not an error" in its place.
std::optional<std::string> whyUnreadable(sqlite3 *db)
{
    std::vector<const char *> reads{"SELECT count(*) FROM games", "SELECT count(*) FROM events WHERE game = 0"};
    // What layouts 2 and 3 keep beside the games, once there.
    Statement version(db, "PRAGMA user_version");
    const std::int64_t layout = version.step() == SQLITE_ROW ? version.integer(0) : 0;
    if (layout >= 2)
        reads.insert(reads.end(), {"SELECT count(*) FROM competitions", "SELECT count(*) FROM player_merges",
                                   "SELECT count(*) FROM game_figures"});
    if (layout >= 3)
        reads.push_back("SELECT count(*) FROM player_names");
    if (layout >= 4)
        reads.insert(reads.end(), {"SELECT count(identity) FROM games", "SELECT count(*) FROM filings"});
    for (const char *sql : reads) {
        Statement count(db, sql);
        if (!count.ok() || count.step() != SQLITE_ROW) {
            const std::string why = lastError(db);
            return meansDamage(sqlite3_extended_errcode(db)) ? "it is damaged (" + why + ")"
                                                             : "it cannot be read: " + why;
        }
    }
    return std::nullopt;
}

// Makes the folder, and every missing one above it, for this user alone
// whatever the umask: the games, and who played them, are nobody else's.
std::error_code madeFolder(const fs::path &folder)
{
    std::error_code failure;
    if (folder.empty() || fs::is_directory(folder, failure))
        return {};
    if (const fs::path above = folder.parent_path(); above != folder)
        if (const std::error_code failed = madeFolder(above))
            return failed;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    return {};
}

bool setUp(sqlite3 *db)
{
    return execute(db, "PRAGMA journal_mode = WAL") && execute(db, "PRAGMA synchronous = NORMAL")
        && execute(db, "PRAGMA wal_autocheckpoint = 0") && execute(db, "PRAGMA foreign_keys = ON");
}

bool createSchema(sqlite3 *db)
{
    // The file never shrinks, whatever SQLite's own default: one that does
    // while the program runs has been cut short by someone else.
    if (!execute(db, "PRAGMA auto_vacuum = NONE") || !execute(db, "BEGIN IMMEDIATE"))
        return false;
    const std::string setup = std::string(schema) + competitionsAndPlayers + playerNames + identitiesAndFilings
                            + "PRAGMA application_id = " + std::to_string(applicationId)
                            + "; PRAGMA user_version = " + std::to_string(schemaVersion) + ";";
    if (!execute(db, setup.c_str()) || !execute(db, "COMMIT")) {
        execute(db, "ROLLBACK");
        return false;
    }
    // Into the file itself at once: other programs know a journal by its
    // header, which the write-ahead log would otherwise hold back.
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

// Brings a journal of an earlier layout to this one, in one transaction: it
// is either migrated whole or left as it was. A program of the earlier
// layout then refuses it as a newer layout.
std::optional<std::string> migrated(sqlite3 *db)
{
    Statement version(db, "PRAGMA user_version");
    if (version.step() != SQLITE_ROW)
        return "it cannot be read: " + lastError(db);
    const std::int64_t layout = version.integer(0);
    if (layout >= schemaVersion)
        return std::nullopt;
    version.reset();
    std::string migration;
    if (layout < 2)
        migration += std::string("ALTER TABLE games ADD COLUMN competition TEXT;") + competitionsAndPlayers;
    if (layout < 3)
        migration += playerNames;
    migration += std::string(identitiesAndFilings) + "PRAGMA user_version = " + std::to_string(schemaVersion) + ";";
    if (!execute(db, "BEGIN IMMEDIATE"))
        return "it cannot be brought to this version's layout: " + lastError(db);
    if (!execute(db, migration.c_str()) || !execute(db, "COMMIT")) {
        const std::string why = lastError(db);
        execute(db, "ROLLBACK");
        return "it cannot be brought to this version's layout: " + why;
    }
    // Into the file itself at once, where an older version reads the layout.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return std::nullopt;
}

// Makes a new, empty journal under another name and only then puts it in
// place, so that the file is either missing or whole, whenever the program
// is killed. Another program making one at the same moment wins the race
// harmlessly: its file is kept and this one dropped.
std::optional<std::string> created(const fs::path &file, const std::string &vfs)
{
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code ignored;
    // What a program killed while making one left behind.
    for (const fs::directory_entry &entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), ignored);
    }
    fs::path making = file;
    making += ".new-" + std::to_string(::getpid());
    fs::remove(making, ignored);
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::optional<std::string> why;
    if (sqlite3_open_v2(making.c_str(), &db, flags, vfs.empty() ? nullptr : vfs.c_str()) != SQLITE_OK || !setUp(db)
        || !createSchema(db))
        why = "it cannot be made: " + lastError(db);
    sqlite3_close(db);
    if (!why && ::link(making.c_str(), file.c_str()) != 0 && errno != EEXIST)
        why = std::string("it cannot be made: ") + std::strerror(errno);
    fs::remove(making, ignored);
    return why;
}

std::string where(const fs::path &file, const std::string &why)
{
    return "The games file " + file.string() + " cannot be used: " + why;
}

scoring::GameSetup setupOf(const scoring::Action &start)
{
    return std::get<scoring::action::StartGame>(start).setup;
}

// The columns of a game's row, from its setup to its start, in their order.
constexpr const char *setupColumns = "player1, player2, first_to, setup_p1_score, setup_p2_score, setup_p1_frames, "
                                     "setup_p2_frames, setup_reds, started";

// Binds a game's setup and start to the first nine values of a statement,
// in the order of those columns.
void bindSetup(Statement &statement, const history::Event &start)
{
    const scoring::GameSetup setup = setupOf(start.step.action);
    statement.bind(1, setup.player1name).bind(2, setup.player2name).bind(3, setup.firstto);
    statement.bind(4, setup.p1score).bind(5, setup.p2score).bind(6, setup.p1frameswon);
    statement.bind(7, setup.p2frameswon).bind(8, setup.redsontable).bind(9, start.step.time);
}

} // namespace

namespace {

// The games files this process keeps open, by device and inode. POSIX gives
// up every lock a process holds on a file as soon as it closes any one of
// its descriptors of that file: reading the header of a games file another
// journal of this process keeps open (the league's collector beside the game
// in play) would drop the locks SQLite holds for that journal, and another
// program closing the file could then take its log away under it. A file
// kept open here was checked as it was opened, and is watched since.
std::mutex openHereMutex;
std::multiset<std::pair<std::uint64_t, std::uint64_t>> openHere;

std::optional<std::pair<std::uint64_t, std::uint64_t>> identityOfFile(const std::string &path)
{
    struct stat seen = {};
    if (::stat(path.c_str(), &seen) != 0)
        return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(seen.st_dev, seen.st_ino);
}

bool keptOpenHere(const fs::path &file)
{
    const auto identity = identityOfFile(file.string());
    const std::lock_guard lock(openHereMutex);
    return identity && openHere.count(*identity) > 0;
}

} // namespace

std::unique_ptr<Journal> Journal::open(const std::string &folder, std::string &error, const std::string &vfs)
{
    const fs::path file = fs::path(folder) / fileName;
    std::error_code failure = madeFolder(folder);
    if (failure && !fs::is_directory(folder)) {
        error = "The folder " + folder + " cannot keep games: " + failure.message();
        return nullptr;
    }
    if (!fs::exists(fs::symlink_status(file, failure))) {
        if (auto why = created(file, vfs)) {
            error = where(file, *why);
            return nullptr;
        }
    }
    if (auto why = keptOpenHere(file) ? std::nullopt : whyNotAJournal(file)) {
        error = where(file, *why);
        return nullptr;
    }

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, vfs.empty() ? nullptr : vfs.c_str()) != SQLITE_OK) {
        error = where(file, "it cannot be opened: " + lastError(db));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyMilliseconds);
    // Commits are not synced on the way from a press to its paint: the
    // syncer does that, and checkpoints, in the background.
    std::optional<std::string> why;
    if (!setUp(db))
        why = "it cannot be set up: " + lastError(db);
    else
        why = whyUnreadable(db);
    if (!why)
        why = migrated(db);
    if (why) {
        error = where(file, *why);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<Journal>(new Journal(db, file.string(), vfs));
}

Journal::Journal(sqlite3 *db, std::string path, const std::string &vfs)
    : m_db(db),
      m_path(std::move(path)),
      m_watch(std::make_unique<Watch>(m_path)),
      m_syncer(std::make_unique<Syncer>(m_path, vfs, *m_watch)),
      m_begin(std::make_unique<Statement>(db, "BEGIN IMMEDIATE")),
      m_commit(std::make_unique<Statement>(db, "COMMIT")),
      m_rollback(std::make_unique<Statement>(db, "ROLLBACK")),
      m_insertEvent(std::make_unique<Statement>(db, "INSERT INTO events (game, seq, time, kind, a, b, c, p1_frames, "
                                                    "p2_frames, p1_score, p2_score) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      m_markFinished(std::make_unique<Statement>(db, "UPDATE games SET finished = ? WHERE id = ?")),
      m_fileGame(std::make_unique<Statement>(db, "INSERT OR REPLACE INTO filings (game) VALUES (?)"))
{
    if (const auto identity = identityOfFile(m_path)) {
        m_openHere = *identity;
        const std::lock_guard lock(openHereMutex);
        openHere.insert(*m_openHere);
    }
}

Journal::~Journal()
{
    m_begin.reset();
    m_commit.reset();
    m_rollback.reset();
    m_insertEvent.reset();
    m_markFinished.reset();
    m_fileGame.reset();
    m_syncer.reset();
    // A last look before the last sync: the files may have gone since.
    const bool damaged = m_watch->look(m_db).has_value();
    if (damaged)
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    else
        syncNow();
    releaseClaim();
    sqlite3_close(m_db);
    if (m_openHere) {
        const std::lock_guard lock(openHereMutex);
        openHere.erase(openHere.find(*m_openHere));
    }
    if (damaged)
        m_watch->dropOrphanedLog();
}

void Journal::syncNow()
{
    if (!m_watch->look(m_db))
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::optional<std::string> Journal::damage() const
{
    return m_watch->damage();
}

void Journal::check()
{
    m_watch->look(m_db);
}

void Journal::onDamage(std::function<void(const std::string &)> listener)
{
    m_watch->setListener(std::move(listener));
}

std::size_t Journal::unsaved() const
{
    std::size_t steps = m_unwritten.size();
    if (damage())
        steps += static_cast<std::size_t>(m_committed - m_syncer->checkpointed());
    return steps;
}

std::string Journal::refused()
{
    const std::string why = lastError(m_db);
    if (meansDamage(sqlite3_extended_errcode(m_db)))
        m_watch->found("the games file is damaged (" + why + ")");
    return damage().value_or(why);
}

bool Journal::claim(std::int64_t game)
{
    const fs::path folder = fs::path(m_path).parent_path() / "claims";
    madeFolder(folder);
    const fs::path lock = folder / ("game-" + std::to_string(game) + ".lock");
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    releaseClaim();
    m_claimFd = fd;
    return true;
}

void Journal::releaseClaim()
{
    if (m_claimFd >= 0)
        ::close(m_claimFd);
    m_claimFd = -1;
}

namespace {

// Whether another open file, of any program, holds the game's claim now.
bool claimedElsewhere(const fs::path &claims, std::int64_t game)
{
    const fs::path lock = claims / ("game-" + std::to_string(game) + ".lock");
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    const bool kept = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0)
        ::close(fd);
    return kept;
}

} // namespace

std::vector<Journal::Listed> Journal::listed(bool unfinishedOnly, std::string &error)
{
    std::vector<Listed> games;
    // Where a game stands is where its last event left it.
    const std::string sql =
        std::string("SELECT g.id, g.player1, g.player2, g.first_to, e.p1_frames, e.p2_frames, e.p1_score, "
                    "e.p2_score, g.started, e.time, g.finished, coalesce(g.venue, ''), coalesce(g.venue_table, '') "
                    "FROM games AS g JOIN events AS e ON e.game = g.id "
                    "AND e.seq = (SELECT max(seq) FROM events WHERE game = g.id) ")
        + (unfinishedOnly ? "WHERE g.finished = 0 " : "") + "ORDER BY e.time DESC, g.id DESC";
    Statement query(m_db, sql);
    if (!query.ok()) {
        error = lastError(m_db);
        return games;
    }
    const fs::path claims = fs::path(m_path).parent_path() / "claims";
    int result;
    while ((result = query.step()) == SQLITE_ROW) {
        Listed each;
        GameSummary &game = each.summary;
        game.id = query.integer(0);
        game.player1 = query.text(1);
        game.player2 = query.text(2);
        game.firstto = static_cast<std::int16_t>(query.integer(3));
        game.p1frames = static_cast<std::int16_t>(query.integer(4));
        game.p2frames = static_cast<std::int16_t>(query.integer(5));
        game.p1score = static_cast<std::int16_t>(query.integer(6));
        game.p2score = static_cast<std::int16_t>(query.integer(7));
        game.started = query.integer(8);
        game.lastPlayed = query.integer(9);
        game.finished = query.integer(10) != 0;
        game.venue = query.text(11);
        game.table = query.text(12);
        each.keptInPlay = game.id == m_game || claimedElsewhere(claims, game.id);
        games.push_back(each);
    }
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return games;
}

std::vector<GameSummary> Journal::unfinishedGames(std::string &error)
{
    // A game another program keeps, or this one, is not offered.
    std::vector<GameSummary> games;
    for (const Listed &each : listed(true, error))
        if (!each.keptInPlay)
            games.push_back(each.summary);
    return games;
}

std::vector<Journal::Listed> Journal::allGames(std::string &error)
{
    return listed(false, error);
}

bool Journal::inPlay(std::int64_t game) const
{
    return game == m_game || claimedElsewhere(fs::path(m_path).parent_path() / "claims", game);
}

bool Journal::deleteGame(std::int64_t game, std::string &error)
{
    if (inPlay(game)) {
        error = "the game is in play";
        return false;
    }
    if (const auto damaged = damage()) {
        error = *damaged;
        return false;
    }
    // The events go with the game.
    Statement remove(m_db, "DELETE FROM games WHERE id = ?");
    remove.bind(1, game);
    if (!remove.run()) {
        error = refused();
        return false;
    }
    if (sqlite3_changes(m_db) == 0) {
        error = "the game is not on record";
        return false;
    }
    m_syncer->written(m_committed);
    std::error_code ignored;
    fs::remove(fs::path(m_path).parent_path() / "claims" / ("game-" + std::to_string(game) + ".lock"), ignored);
    return true;
}

std::int64_t Journal::sameGame(const std::vector<history::Event> &events) const
{
    // Games of the same setup, started at the same time, are read whole.
    Statement candidates(m_db, std::string("SELECT id FROM games WHERE (") + setupColumns
                                   + ") = (?, ?, ?, ?, ?, ?, ?, ?, ?) ORDER BY id");
    bindSetup(candidates, events.front());
    while (candidates.step() == SQLITE_ROW) {
        std::vector<history::Event> onRecord;
        std::string unreadable;
        if (readGame(candidates.integer(0), onRecord, unreadable) && onRecord == events)
            return candidates.integer(0);
    }
    return 0;
}

std::optional<std::int64_t> Journal::addGame(const std::vector<history::Event> &events, std::string &error,
                                             std::int64_t *sameAs)
{
    return addGame(events, error, sameAs, true);
}

std::optional<std::int64_t> Journal::addGame(const std::vector<history::Event> &events, std::string &error,
                                             std::int64_t *sameAs, bool refuseTheSame)
{
    if (sameAs)
        *sameAs = 0;
    history::History played;
    for (const history::Event &event : events) {
        if (!played.play(event)) {
            error = "a step of the game does not take where it stands";
            return std::nullopt;
        }
    }
    if (events.empty() || played.state().phase == scoring::Phase::nogame) {
        error = "the game does not start with its setup";
        return std::nullopt;
    }
    // Written as any game is, under a claim of its own, and then let go;
    // not while steps of the game in play wait for the disk.
    std::string ignored;
    if (!flush(ignored)) {
        error = "the steps of the game in play are not all on disk yet";
        return std::nullopt;
    }
    if (const std::int64_t same = refuseTheSame ? sameGame(events) : 0) {
        error = "it is on record already, as game " + std::to_string(same);
        if (sameAs)
            *sameAs = same;
        return std::nullopt;
    }
    const std::int64_t inPlay = m_game;
    const std::int64_t nextSeq = m_nextSeq;
    const int claimFd = m_claimFd;
    const bool finishedOnDisk = m_finishedOnDisk;
    const std::string competition = std::exchange(m_competition, {});
    m_claimFd = -1;
    m_game = 0;
    m_nextSeq = 0;
    m_finishedOnDisk = false;
    history::History replay;
    for (const history::Event &event : events) {
        replay.play(event);
        m_unwritten.push_back({event, replay.state().match, replay.state().phase == scoring::Phase::gameover});
    }
    // A game read back from a file was not played at this table.
    m_fileGames = false;
    const bool written = flush(error);
    m_fileGames = true;
    const std::int64_t added = m_game;
    if (!written)
        m_unwritten.clear();
    releaseClaim();
    m_claimFd = claimFd;
    m_game = inPlay;
    m_nextSeq = nextSeq;
    m_finishedOnDisk = finishedOnDisk;
    m_competition = competition;
    if (!written)
        return std::nullopt;
    return added;
}

bool Journal::takeUp(std::int64_t game, std::vector<history::Event> &events, std::string &error)
{
    std::string ignored;
    flush(ignored);
    if (game == m_game) {
        error = "the game is already in play here";
        return false;
    }
    const int previousClaim = m_claimFd;
    m_claimFd = -1;
    if (!claim(game)) {
        m_claimFd = previousClaim;
        error = "the game is being kept by another program";
        return false;
    }
    if (previousClaim >= 0)
        ::close(previousClaim);
    fileLeftUnfinished();
    std::vector<history::Event> read;
    if (!readGame(game, read, error)) {
        releaseClaim();
        return false;
    }
    events = std::move(read);
    m_game = game;
    m_nextSeq = static_cast<std::int64_t>(events.size());
    m_unwritten.clear();
    m_finishedOnDisk = false;
    return true;
}

bool Journal::readGame(std::int64_t game, std::vector<history::Event> &events, std::string &error) const
{
    Statement setupQuery(m_db, "SELECT player1, player2, first_to, setup_p1_score, setup_p2_score, "
                               "setup_p1_frames, setup_p2_frames, setup_reds FROM games WHERE id = ?");
    setupQuery.bind(1, game);
    if (setupQuery.step() != SQLITE_ROW) {
        error = "the game is not on record";
        return false;
    }
    scoring::GameSetup setup;
    setup.player1name = setupQuery.text(0);
    setup.player2name = setupQuery.text(1);
    const auto i16 = [&](int column) { return static_cast<std::int16_t>(setupQuery.integer(column)); };
    setup.firstto = i16(2);
    setup.p1score = i16(3);
    setup.p2score = i16(4);
    setup.p1frameswon = i16(5);
    setup.p2frameswon = i16(6);
    setup.redsontable = i16(7);

    Statement query(m_db, "SELECT seq, time, kind, a, b, c FROM events WHERE game = ? ORDER BY seq");
    query.bind(1, game);
    std::vector<history::Event> read;
    int result;
    while ((result = query.step()) == SQLITE_ROW) {
        const Row row{query.text(2), query.integer(3), query.integer(4), query.integer(5), query.integer(1)};
        const std::optional<history::Event> event = fromRow(row, setup);
        // Steps are numbered from 0 without a gap; anything else was not
        // written by this program.
        if (!event || query.integer(0) != static_cast<std::int64_t>(read.size())) {
            error = "the game holds a step this program does not know (" + row.kind + ")";
            return false;
        }
        read.push_back(*event);
    }
    if (result != SQLITE_DONE) {
        error = lastError(m_db);
        return false;
    }
    events = std::move(read);
    return true;
}

void Journal::beginGame(const std::string &competition)
{
    std::string ignored;
    flush(ignored);
    fileLeftUnfinished();
    releaseClaim();
    m_competition = competition;
    m_game = 0;
    m_nextSeq = 0;
    m_unwritten.clear();
    m_finishedOnDisk = false;
}

bool Journal::write(const history::Event &event, const scoring::GameState &after, std::string &error)
{
    m_unwritten.push_back({event, after.match, after.phase == scoring::Phase::gameover});
    return flush(error);
}

bool Journal::beginWrite(std::string &error)
{
    // Nothing more goes to a file that is no longer the one opened.
    if (const auto damaged = damage()) {
        error = *damaged;
        return false;
    }
    if (!m_begin->run()) {
        error = refused();
        return false;
    }
    return true;
}

bool Journal::flush(std::string &error)
{
    if (m_unwritten.empty())
        return true;
    if (!beginWrite(error))
        return false;
    const auto fail = [&] {
        error = refused();
        m_rollback->run();
        if (m_game == 0)
            releaseClaim();
        return false;
    };

    std::int64_t game = m_game;
    if (game == 0) {
        const history::Event &first = m_unwritten.front().event;
        if (first.kind != history::Event::Kind::action
            || !std::holds_alternative<scoring::action::StartGame>(first.step.action)) {
            m_rollback->run();
            error = "a game begins with its start";
            return false;
        }
        // A game collected takes the place of the version on record, in the
        // same transaction: one or the other is on record, never neither.
        if (m_collecting && m_collecting->replacing != 0) {
            Statement remove(m_db, "DELETE FROM games WHERE id = ?");
            if (!remove.bind(1, m_collecting->replacing).run())
                return fail();
        }
        Statement insert(m_db, std::string("INSERT INTO games (") + setupColumns
                                   + ", finished, competition, identity, venue, venue_table) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, "
                                     "coalesce(?, lower(hex(randomblob(16)))), ?, ?)");
        bindSetup(insert, first);
        insert.bindTextOrNull(10, m_collecting ? m_collecting->origin.competition : m_competition);
        // Left unbound, the three are null: a game played here.
        if (m_collecting)
            insert.bind(11, m_collecting->origin.identity)
                .bind(12, m_collecting->origin.venue)
                .bind(13, m_collecting->origin.table);
        if (!insert.run())
            return fail();
        game = sqlite3_last_insert_rowid(m_db);
        // Claimed before anyone can see it unfinished on record.
        claim(game);
    }

    Statement &insert = *m_insertEvent;
    std::int64_t seq = m_nextSeq;
    for (const Unwritten &each : m_unwritten) {
        const Row row = toRow(each.event);
        insert.bind(1, game).bind(2, seq++).bind(3, row.time).bind(4, row.kind);
        insert.bind(5, row.a).bind(6, row.b).bind(7, row.c);
        insert.bind(8, each.after.p1frameswon).bind(9, each.after.p2frameswon);
        insert.bind(10, each.after.p1score).bind(11, each.after.p2score);
        if (!insert.run())
            return fail();
    }
    // The game's row changes only as the game is won, or taken back from won.
    const bool finished = m_unwritten.back().finished;
    if (finished != m_finishedOnDisk && !m_markFinished->bind(1, finished ? 1 : 0).bind(2, game).run())
        return fail();
    // Won, or taken back from won: the venue is told of the game as it now
    // stands, with the same step.
    if (finished != m_finishedOnDisk && m_fileGames && !m_fileGame->bind(1, game).run())
        return fail();
    if (!m_commit->run())
        return fail();

    m_game = game;
    m_finishedOnDisk = finished;
    m_nextSeq = seq;
    m_committed += m_unwritten.size();
    m_unwritten.clear();
    m_syncer->written(m_committed);
    return true;
}

void Journal::fileLeftUnfinished()
{
    // Right after its last step: the venue hears that the game stopped
    // where it stands, as it would of one won.
    if (m_game == 0 || m_finishedOnDisk || !m_unwritten.empty())
        return;
    std::string ignored;
    change(m_fileGame->bind(1, m_game), ignored);
}

std::vector<Filing> Journal::filings(std::string &error) const
{
    std::vector<Filing> waiting;
    Statement query(m_db, "SELECT f.game, f.version, g.identity FROM filings AS f JOIN games AS g ON g.id = f.game "
                          "ORDER BY f.version");
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        waiting.push_back({query.integer(0), query.integer(1), query.text(2)});
    if (result != SQLITE_DONE)
        error = lastError(m_db);
    return waiting;
}

bool Journal::filed(std::int64_t game, std::int64_t version, std::string &error)
{
    // A newer version waiting stays until it is filed in its turn.
    Statement remove(m_db, "DELETE FROM filings WHERE game = ? AND version = ?");
    remove.bind(1, game).bind(2, version);
    return change(remove, error);
}

std::string Journal::identityOf(std::int64_t game) const
{
    Statement query(m_db, "SELECT identity FROM games WHERE id = ?");
    query.bind(1, game);
    return query.step() == SQLITE_ROW ? query.text(0) : std::string();
}

std::optional<Origin> Journal::originOf(std::int64_t game) const
{
    Statement query(m_db, "SELECT identity, venue, venue_table, coalesce(competition, '') FROM games "
                          "WHERE id = ? AND venue_table IS NOT NULL");
    query.bind(1, game);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return Origin{query.text(0), query.text(1), query.text(2), query.text(3)};
}

CollectedGame Journal::collect(const std::vector<history::Event> &events, const Origin &origin, std::string &error)
{
    {
        history::History played;
        for (const history::Event &event : events)
            if (!played.play(event)) {
                error = "a step of the game does not take where it stands";
                return {0, Collected::refused};
            }
    }
    // One game a record, by its identity: of two versions, the later has
    // more steps, each step taken back or put back adding one.
    Statement onRecord(m_db, "SELECT g.id, (SELECT count(*) FROM events WHERE game = g.id), g.venue_table IS NULL "
                             "FROM games AS g WHERE g.identity = ?");
    onRecord.bind(1, origin.identity);
    std::int64_t replacing = 0;
    if (onRecord.step() == SQLITE_ROW) {
        const std::int64_t game = onRecord.integer(0);
        if (onRecord.integer(2) != 0) {
            error = "it is game " + std::to_string(game) + ", played here";
            return {0, Collected::refused};
        }
        if (std::int64_t(events.size()) <= onRecord.integer(1))
            return {game, Collected::kept};
        if (inPlay(game)) {
            error = "game " + std::to_string(game) + ", its earlier version, is in play";
            return {0, Collected::refused};
        }
        replacing = game;
    }
    onRecord.reset();
    m_collecting = Collecting{origin, replacing};
    const std::optional<std::int64_t> added = addGame(events, error, nullptr, false);
    m_collecting.reset();
    // Its steps all take (above): what is left is the disk's, or the file's.
    if (!added)
        return {0, Collected::notWritten};
    return {*added, replacing != 0 ? Collected::replaced : Collected::added};
}

} // namespace journal

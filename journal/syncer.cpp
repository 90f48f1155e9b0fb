#include "syncer.h"

#include <chrono>

#include "sqlite.h"
#include "watch.h"

namespace journal {

namespace {

// Every step is committed at once but synced to the disk here, so a power
// cut loses at most this much play.
constexpr auto syncEvery = std::chrono::seconds(2);
// Another program writing its own game holds the database for a moment only.
constexpr int busyMilliseconds = 250;

} // namespace

Syncer::Syncer(const std::string &path, const std::string &vfs, Watch &watch) : m_watch(watch)
{
    const int flags = SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, vfs.empty() ? nullptr : vfs.c_str()) == SQLITE_OK)
        sqlite3_busy_timeout(m_db, busyMilliseconds);
    // A connection learns that the database keeps a write-ahead log only as
    // it first reads it: until then its checkpoints do nothing at all.
    if (!m_db || !execute(m_db, "SELECT count(*) FROM sqlite_schema")) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // The journal's own connection has the last word as it closes.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_thread = std::thread([this] { run(); });
}

Syncer::~Syncer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    sqlite3_close(m_db);
}

void Syncer::written(std::uint64_t steps)
{
    m_committed = steps;
    m_dirty = true;
}

void Syncer::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, syncEvery, [this] { return m_stopping; });
        if (m_stopping)
            break;
        lock.unlock();
        sync();
        lock.lock();
    }
}

void Syncer::sync()
{
    // Files that are no longer the journal's are left alone from then on.
    if (m_watch.look(m_db) || !m_dirty.exchange(false))
        return;
    const std::uint64_t committed = m_committed;
    int inLog = -1;
    int copied = -1;
    // The log is synced before its pages are copied, and the file after:
    // what was committed is then on the disk, in the games file.
    const int result = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog, &copied);
    if (meansDamage(result)) {
        m_watch.found("the games file cannot be read back: " + lastError(m_db));
        return;
    }
    // A full disk, or a reader of another program still on older pages:
    // tried again next time.
    if (result != SQLITE_OK || inLog < 0 || copied < inLog) {
        m_dirty = true;
        return;
    }
    if (!m_watch.look(m_db))
        m_checkpointed = committed;
}

} // namespace journal

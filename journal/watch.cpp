/*
 * Watches the games file and its write-ahead log by device, inode and size, and watches the header
 * read through the connection's own open file. look() runs these checks in order under the mutex
 * and stops at the first finding, then hands it to found(). found() records only the first reason
 * ever and tells the listener outside the lock; damage() gives back that recorded reason. The
 * constructor's first sight of each file is the baseline later looks compare against.
 * dropOrphanedLog() uses those same identities to remove only a log this journal saw.
 */
#include "watch.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "header.h"
#include "journal.h"

namespace journal {

namespace {

bool same(const struct stat &now, dev_t device, ino_t inode)
{
    return now.st_dev == device && now.st_ino == inode;
}

// The games file's header, read back through the connection's own file:
// the file this program opened, whatever now stands at its place.
std::optional<std::string> headerReadBack(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return std::nullopt;
    // Only the first header::size bytes, at offset 0, are read.
    unsigned char bytes[header::size] = {};
    const int result = file->pMethods->xRead(file, bytes, header::size, 0);
    // A file now shorter than a header reads short.
    if (result == SQLITE_IOERR_SHORT_READ)
        return "the games file has been cut short";
    if (result != SQLITE_OK)
        return "the games file cannot be read back";
    if (!header::isDatabase(bytes) || header::markOf(bytes) != applicationId)
        return "the games file has been overwritten";
    return std::nullopt;
}

} // namespace

Watch::Watch(std::string path) : m_path(std::move(path)), m_logPath(m_path + "-wal")
{
    // At construction the findings are discarded: this only sets the baseline, and a log not there
    // yet stays unknown.
    changed(m_path, m_file, {});
    changed(m_logPath, m_log, {});
}

std::optional<std::string> Watch::changed(const std::string &path, Seen &seen, const std::string &name)
{
    struct stat now = {};
    if (::stat(path.c_str(), &now) != 0) {
        // Any failure other than absence is reported with the system's reason.
        if (errno != ENOENT)
            return name + " cannot be looked at (" + std::strerror(errno) + ")";
        // A log that was never there is still to be made.
        if (!seen.known)
            return std::nullopt;
        // Looking at the parent folder tells a removed folder from a removed file.
        struct stat folder = {};
        if (::stat(std::filesystem::path(path).parent_path().c_str(), &folder) != 0)
            return "the folder of the games file has been removed";
        return name + " has been removed";
    }
    if (!seen.known) {
        // A file seen for the first time, such as a log made after opening, becomes the baseline
        // and is not a finding.
        seen = {true, now.st_dev, now.st_ino, now.st_size};
        return std::nullopt;
    }
    if (!same(now, seen.device, seen.inode))
        return name + " has been replaced by another file";
    // A file seen at 4096 bytes and now 1024 has been cut short.
    if (now.st_size < seen.size)
        return name + " has been cut short";
    // Growth is noted, so the next look measures shrinking from the latest size.
    seen.size = now.st_size;
    return std::nullopt;
}

std::optional<std::string> Watch::look(sqlite3 *db)
{
    std::unique_lock lock(m_mutex);
    // A recorded reason is returned at once, without looking again: what is found stays found.
    if (m_damage)
        return m_damage;
    std::optional<std::string> why = changed(m_path, m_file, "the games file");
    if (!why)
        why = changed(m_logPath, m_log, "the games file's log (" + std::string(fileName) + "-wal)");
    if (!why)
        why = headerReadBack(db);
    // The lock is released first because found() takes the same mutex, which is not recursive.
    lock.unlock();
    if (why)
        found(*why);
    // damage() may give a reason that another thread recorded first rather than this look's.
    return damage();
}

void Watch::found(const std::string &why)
{
    std::unique_lock lock(m_mutex);
    // Only the first reason is kept, so the listener is told at most once.
    if (m_damage)
        return;
    m_damage = why;
    // Told outside the lock, so that the listener may look again.
    const Listener listener = m_listener;
    lock.unlock();
    if (listener)
        listener(why);
}

std::optional<std::string> Watch::damage() const
{
    std::lock_guard lock(m_mutex);
    return m_damage;
}

void Watch::setListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

void Watch::dropOrphanedLog()
{
    std::lock_guard lock(m_mutex);
    struct stat now = {};
    // Nothing is removed while the games file still stands at its place, or when the log was never
    // seen and has no identity to match.
    const bool fileStillThere = ::stat(m_path.c_str(), &now) == 0 && same(now, m_file.device, m_file.inode);
    if (fileStillThere || !m_log.known)
        return;
    // The log is unlinked only if the file at its path is still the one this journal saw, not a
    // newer log made by another database.
    if (::stat(m_logPath.c_str(), &now) == 0 && same(now, m_log.device, m_log.inode))
        ::unlink(m_logPath.c_str());
}

} // namespace journal

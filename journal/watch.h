#pragma once
// Whether the files of an open journal are still the ones it opened. Each look
// compares the games file and its write-ahead log with what was seen before:
// the same file (device and inode) at the same place, and no shorter (neither
// shrinks while a journal has them open); and it reads back the games file's
// header. What it finds wrong stays found: a journal whose files are no
// longer its own writes nothing more to them, so that the game in play never
// lands on a file that is not the one opened.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <sys/types.h>

struct sqlite3;

namespace journal {

class Watch
{
public:
    using Listener = std::function<void(const std::string &why)>;

    // The games file at `path`, as it is now, and its log beside it once
    // there is one.
    explicit Watch(std::string path);

    // Looks at the files again, reading the header through the connection's
    // own file; gives what is wrong with them, found now or before.
    std::optional<std::string> look(sqlite3 *db);
    // Something found wrong otherwise: a write refused as damaged, a
    // checkpoint that could not read back what it copied.
    void found(const std::string &why);
    std::optional<std::string> damage() const;

    // Told once, on the thread that finds it, what is wrong.
    void setListener(Listener listener);

    // A log the journal wrote is removed when the games file beside it is
    // gone or another one: any database there would take its pages as its
    // own. Once the journal's connections are closed.
    void dropOrphanedLog();

private:
    struct Seen
    {
        bool known = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
    };
    // What changed of the file at `path` since it was seen, noting its size.
    static std::optional<std::string> changed(const std::string &path, Seen &seen, const std::string &name);

    const std::string m_path;
    const std::string m_logPath;
    mutable std::mutex m_mutex;
    Seen m_file;
    Seen m_log;
    std::optional<std::string> m_damage;
    Listener m_listener;
};

} // namespace journal

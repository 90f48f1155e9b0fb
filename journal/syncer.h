#pragma once
// The journal's work in the background, every couple of seconds, through a
// connection of its own so that no press waits for the disk: it looks at
// the files (see watch.h) and copies what was committed into the games file
// itself (a checkpoint), syncing the log before and the file after. Steps
// are then safe from a power cut, and the games file alone holds them.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace journal {

class Watch;

class Syncer
{
public:
    Syncer(const std::string &path, const std::string &vfs, Watch &watch);
    ~Syncer();
    Syncer(const Syncer &) = delete;
    Syncer &operator=(const Syncer &) = delete;

    // Something was committed; `steps`: the steps of play committed so far.
    void written(std::uint64_t steps);
    // Of those, the ones known to be in the games file itself, read back.
    std::uint64_t checkpointed() const { return m_checkpointed; }

private:
    void run();
    void sync();

    Watch &m_watch;
    sqlite3 *m_db = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::atomic<bool> m_dirty{false};
    std::atomic<std::uint64_t> m_committed{0};
    std::atomic<std::uint64_t> m_checkpointed{0};
};

} // namespace journal

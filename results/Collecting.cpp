#include "Collecting.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CollectCommand.h"
#include "Loader.h"

namespace results {

namespace {

// The reader leaves within a second whatever the broker does; only a lookup
// of the broker's name that will not end, or a connection that will not
// open, holds it longer. The thread is then left to end by itself.
constexpr std::chrono::milliseconds longestLeave(1500);

} // namespace

// What the collecting thread holds: it may outlive the Collecting that
// started it, and ends with whichever of the two goes last.
struct Collecting::Shared
{
    std::unique_ptr<outlets::RecordReader> reader;
    std::unique_ptr<journal::Journal> journal;
    std::unique_ptr<Filer> filer;
    std::string notWritten; // why the reader ended for a record not kept
    QString lastProblem;

    std::mutex mutex;
    Collecting *listener = nullptr; // none once it has gone
    bool ended = false;
    std::condition_variable endedNow;

    // Runs `tell` on the listener's thread, if it is still there to hear.
    template <typename Tell>
    void tell(Tell told)
    {
        std::lock_guard lock(mutex);
        if (listener)
            QMetaObject::invokeMethod(
                listener, [listener = listener, told = std::move(told)] { told(*listener); }, Qt::QueuedConnection);
    }

    void collect(const std::string &folder)
    {
        std::string error;
        journal = journal::Journal::open(folder, error);
        if (!journal) {
            tell([why = QString::fromStdString(error)](Collecting &collecting) { emit collecting.stopped(why); });
        } else {
            filer = std::make_unique<Filer>(*journal);
            if (!reader->run()) {
                const QString why = notWritten.empty() ? lastProblem : QString::fromStdString(notWritten);
                tell([why](Collecting &collecting) { emit collecting.stopped(why); });
            }
            journal->syncNow();
        }
        std::lock_guard lock(mutex);
        ended = true;
        endedNow.notify_all();
    }

    // On the collecting thread, within the reader's turn: the broker hears
    // that the record arrived once this has returned true.
    bool take(const std::string &topic, const std::string &record)
    {
        const Filer::Outcome outcome = filer->keep(topic, QByteArray::fromStdString(record));
        tell([outcome](Collecting &collecting) { emit collecting.arrived(outcome); });
        if (outcome.kind != Filer::Outcome::Kind::notWritten)
            return true;
        notWritten = outcome.said;
        return false;
    }
};

std::unique_ptr<Collecting> Collecting::start(const QString &folder, const mqtt::Settings &league, QString &error)
{
    outlets::Outlets *outlets = outlets::find(error);
    if (!outlets)
        return nullptr;
    auto shared = std::make_shared<Shared>();
    Shared *held = shared.get();
    shared->reader = outlets->newRecordReader(
        league, {bridgedTopics, ownTopics}, collectorId,
        [held](const std::string &topic, const std::string &record) { return held->take(topic, record); },
        [held](const QString &problem) {
            held->lastProblem = problem;
            held->tell([problem](Collecting &collecting) { emit collecting.broker(problem); });
        });
    if (!shared->reader) {
        error = QStringLiteral("out of resources");
        return nullptr;
    }
    std::unique_ptr<Collecting> collecting(new Collecting(shared));
    shared->listener = collecting.get();
    std::thread([shared, folder = folder.toStdString()] { shared->collect(folder); }).detach();
    return collecting;
}

Collecting::Collecting(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

Collecting::~Collecting()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->listener = nullptr;
    m_shared->reader->leave();
    // What is being filed is filed; the thread, holding its share, finishes
    // by itself if it takes longer.
    m_shared->endedNow.wait_for(lock, longestLeave, [this] { return m_shared->ended; });
}

} // namespace results

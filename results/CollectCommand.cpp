/*
 * Runs the league's collector as a command: it opens the games file of the data folder, finds the
 * broker's outlet, and wraps a Filer in a callback the record reader calls for each record. Each
 * outcome is printed, and a record not written is not acknowledged. SIGINT and SIGTERM ask the
 * running reader to leave; once run returns, the default handlers are put back and the games file
 * is synced before the status is returned.
 */
#include "CollectCommand.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>

#include "Filer.h"
#include "Loader.h"
#include "journal.h"

namespace results {

namespace {

// The reader the signal handler asks to leave; set only while run is going, so a signal before or
// after it does nothing.
outlets::RecordReader *running = nullptr;

void leaveOnSignal(int)
{
    if (running)
        running->leave();
}

} // namespace

int collect(const std::string &folder, const mqtt::Settings &league, int argc, char *argv[])
{
    // The module is found beside the program: Qt needs to know where it is.
    int qtArgc = argc > 0 ? 1 : 0;
    // Qt is shown at most the program's name, so none of the command's own arguments reach it.
    QCoreApplication application(qtArgc, argv);
    std::string error;
    const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
    if (!journal) {
        std::fprintf(stderr, "cuetally: %s\n", error.c_str());
        return 1;
    }
    QString why;
    outlets::Outlets *outlets = outlets::find(why);
    if (!outlets) {
        std::fprintf(stderr, "cuetally: the league's broker cannot be reached: %s\n", qPrintable(why));
        return 1;
    }
    Filer filer(*journal);
    // Set again by every record taken, so after run it tells whether the last record was not
    // written.
    bool notWritten = false;
    // A record that cannot be kept is never acknowledged: the broker keeps
    // it, and what comes after it, for the next start.
    const auto take = [&filer, &notWritten](const std::string &topic, const std::string &record) {
        const Filer::Outcome outcome = filer.keep(topic, QByteArray::fromStdString(record));
        // Flushed at each line, so a line shows at once even when output goes to a pipe or a file.
        std::FILE *to = outcome.filed() ? stdout : stderr;
        std::fprintf(to, "cuetally: %s\n", outcome.said.c_str());
        std::fflush(to);
        notWritten = outcome.kind == Filer::Outcome::Kind::notWritten;
        return !notWritten;
    };
    const std::unique_ptr<outlets::RecordReader> reader =
        outlets->newRecordReader(league, {bridgedTopics, ownTopics}, collectorId, take);
    if (!reader) {
        std::fprintf(stderr, "cuetally: the league's broker cannot be reached: out of resources\n");
        return 1;
    }
    // Set before the handlers go in, so a signal that comes at once already finds the reader.
    running = reader.get();
    std::signal(SIGINT, leaveOnSignal);
    std::signal(SIGTERM, leaveOnSignal);
    // A host with ':' is an IPv6 address, bracketed so that host and port stay apart: "::1" on
    // port 8883 shows as [::1]:8883.
    const bool six = league.broker.host.find(':') != std::string::npos;
    const std::string host = six ? "[" + league.broker.host + "]" : league.broker.host;
    std::printf("cuetally: collecting the games filed on the league's broker at %s:%d into %s\n", host.c_str(),
                league.broker.port, journal->path().c_str());
    std::fflush(stdout);
    const bool ran = reader->run();
    running = nullptr;
    if (notWritten)
        std::fputs("cuetally: the collector stops; the broker keeps the records not filed for its next start\n",
                   stderr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Synced whatever run returned, so what was filed is on the disk before the program ends.
    journal->syncNow();
    return ran ? 0 : 1;
}

} // namespace results

// What exporting a long day's match costs: its PDF, for a match of 35 frames
// and about 20,000 actions, from reading its events off the games on record
// until the file is closed, the record read from the events apart too. The
// median of five runs after one uncounted is printed as "figure:" lines for
// bench/run.sh to collect.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "LongGame.h"
#include "PdfRecord.h"
#include "record.h"

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisecondsSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Laid out as the command line lays it out: on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    std::string error;
    if (!longgame::writeFrames(folder.path().toStdString(), 35, 20000, true, error)) {
        std::fprintf(stderr, "bench_export: %s\n", error.c_str());
        return 1;
    }
    const auto journal = journal::Journal::open(folder.path().toStdString(), error);
    if (!journal) {
        std::fprintf(stderr, "bench_export: %s\n", error.c_str());
        return 1;
    }
    const QString file = folder.filePath(QStringLiteral("game.pdf"));
    std::vector<double> whole;
    std::vector<double> reading;
    std::size_t actions = 0;
    std::size_t frames = 0;
    for (int run = 0; run < 6; ++run) {
        QElapsedTimer clock;
        clock.start();
        std::vector<history::Event> events;
        history::History played;
        if (!journal->readGame(1, events, error)) {
            std::fprintf(stderr, "bench_export: %s\n", error.c_str());
            return 1;
        }
        for (const history::Event &event : events)
            played.play(event);
        const record::Game game = record::read(played.done());
        const double read = millisecondsSince(clock);
        QString why;
        if (!report::writePdf(game, file, why)) {
            std::fprintf(stderr, "bench_export: %s\n", qPrintable(why));
            return 1;
        }
        if (run > 0) {
            whole.push_back(millisecondsSince(clock));
            reading.push_back(read);
        }
        actions = events.size();
        frames = game.frames.size();
    }
    std::printf("figure: pdf_35_frames_ms=%.1f pdf_35_frames_max_ms=%.1f pdf_35_frames_read_ms=%.1f "
                "pdf_actions=%zu pdf_frames=%zu pdf_kb=%lld\n",
                median(whole), *std::max_element(whole.begin(), whole.end()), median(reading), actions, frames,
                QFileInfo(file).size() / 1024);
    return 0;
}

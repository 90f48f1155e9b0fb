#include "CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include "CsvRecord.h"
#include "JsonRecord.h"
#include "PdfRecord.h"
#include "WholeFile.h"
#include "journal.h"
#include "record.h"

namespace report {

namespace {

// Whether the folder holds a games file: listing and exporting never make one.
bool holdsGames(const std::string &folder)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(folder) / journal::fileName, ignored);
}

// A name on one line of the list, whatever a file brought into it.
std::string oneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// The reason on one line, whatever it quotes: a script reads one line.
int failed(const std::string &why)
{
    std::fprintf(stderr, "cuetally: %s\n", oneLine(why).c_str());
    return 1;
}

int failed(const QString &why)
{
    return failed(why.toStdString());
}

QString fileName(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QtMessageHandler qtHandler = nullptr;

// Where XDG_RUNTIME_DIR is not set, as under cron, Qt says so as it starts,
// and makes a runtime folder of its own: nothing a script needs to hear.
void quietRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int listGames(const std::string &folder)
{
    if (!holdsGames(folder))
        return 0;
    std::string error;
    const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
    if (!journal)
        return failed(error);
    std::vector<journal::Journal::Listed> games = journal->allGames(error);
    if (!error.empty())
        return failed("the games cannot be listed: " + error);
    std::sort(games.begin(), games.end(),
              [](const auto &one, const auto &other) { return one.summary.id < other.summary.id; });
    for (const journal::Journal::Listed &listed : games) {
        const journal::GameSummary &game = listed.summary;
        const QByteArray started =
            QDateTime::fromMSecsSinceEpoch(game.started).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toUtf8();
        std::printf("%lld\t%s\t%s\t%s\t%d\t%d\t%s\n", static_cast<long long>(game.id), started.constData(),
                    oneLine(game.player1).c_str(), oneLine(game.player2).c_str(), game.p1frames, game.p2frames,
                    game.finished ? "finished" : "unfinished");
    }
    return 0;
}

int exportGame(const std::string &folder, std::int64_t game, const ExportFiles &files, char *programName)
{
    const std::string which = "game " + std::to_string(game);
    if (!holdsGames(folder))
        return failed(QString::fromStdString(which + " is not on record: there are no games in ")
                      + shownPath(fileName(folder)));
    std::string error;
    std::vector<history::Event> events;
    {
        const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
        if (!journal)
            return failed(error);
        if (!journal->readGame(game, events, error))
            return failed(which + " cannot be read: " + error);
    }
    history::History played;
    for (const history::Event &event : events)
        played.play(event);
    const record::Game record = record::read(played.done());

    QString why;
    if (!files.json.empty() && !writeJson(events, fileName(files.json), why))
        return failed(why);
    if (!files.csvFolder.empty() && !writeCsv(record, fileName(files.csvFolder), why))
        return failed(why);
    if (!files.pdf.empty()) {
        // The PDF's fonts need a GUI application; the offscreen platform
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(quietRuntimeFolder);
        int argc = 1;
        QGuiApplication application(argc, &programName);
        if (!writePdf(record, fileName(files.pdf), why))
            return failed(why);
    }
    return 0;
}

} // namespace report

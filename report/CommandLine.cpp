/*
 * Runs the command-line listing and export of games and league tables from a games folder. Each
 * entry point first checks that the folder holds the journal's file, so these commands never
 * create one. listGames and exportGame read the journal directly. listPlayers and exportLeague go
 * through a Game built over the journal for its league queries. A failure prints one line to
 * stderr and returns 1, and success returns 0. A PDF is written only inside an offscreen GUI
 * application, which exists just for that write.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include "Languages.h"

#include "CsvRecord.h"
#include "Game.h"
#include "JsonRecord.h"
#include "LeagueExports.h"
#include "PdfRecord.h"
#include "PlayedAt.h"
#include "WholeFile.h"
#include "journal.h"
#include "record.h"

namespace report {

namespace {

// Whether the folder holds a games file: listing and exporting never make one.
bool holdsGames(const std::string &folder)
{
    // The error_code overload makes an unreadable folder count as holding no games instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(folder) / journal::fileName, ignored);
}

// A name on one line of the list, whatever a file brought into it.
std::string oneLine(std::string text)
{
    // Tabs, newlines and other bytes below 0x20 become spaces, so a name cannot break a
    // tab-separated line; the cast keeps UTF-8 bytes, which are 0x80 or above, unchanged.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// The reason on one line, whatever it quotes: a script reads one line.
int failed(const std::string &why)
{
    // Prefixed with the program's name, so a script can tell this line from other output.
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

// Holds the handler that was installed before quietRuntimeFolder; every message not dropped is
// passed on to it.
QtMessageHandler qtHandler = nullptr;

// Where XDG_RUNTIME_DIR is not set, as under cron, Qt says so as it starts,
// and makes a runtime folder of its own: nothing a script needs to hear.
void quietRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings starting with this prefix are dropped; errors and other warnings still pass
    // on.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    qtHandler(type, context, message);
}

// A GUI application for a PDF's fonts, on the offscreen platform, which
// needs no display; speaking the language asked for the PDF's words.
class OffscreenGui
{
public:
    OffscreenGui(char *programName, const std::string &language) : m_name(programName)
    {
        // Set before the application is made, because Qt chooses its platform when the application
        // is constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Installed before the application exists, so the warnings printed as it starts are
        // filtered too.
        qtHandler = qInstallMessageHandler(quietRuntimeFolder);
        // m_argc and m_name are members so they outlive the application, which is given references
        // to them.
        m_application.emplace(m_argc, &m_name);
        // A language that cannot be used only prints a warning; the export goes on in English.
        if (!language.empty() && !languages::use(QString::fromStdString(language)))
            std::fprintf(stderr, "cuetally: cannot speak '%s': the PDF is written in English\n", language.c_str());
    }
    // Going back to English on destruction leaves no language set for whatever runs after the PDF.
    ~OffscreenGui() { languages::use(languages::english()); }

private:
    int m_argc = 1;
    char *m_name;
    std::optional<QGuiApplication> m_application;
};

// The games in the folder, as the windows reach them; none, with the
// reason, when the games file cannot be opened.
std::unique_ptr<Game> gamesIn(const std::string &folder, std::string &error)
{
    // On failure, open fills error with the reason, which the caller reports.
    std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
    if (!journal)
        return nullptr;
    // The clock given to the Game is the current time in milliseconds.
    auto game = std::make_unique<Game>([] { return QDateTime::currentMSecsSinceEpoch(); });
    // The Game takes ownership of the journal from here.
    game->keepIn(std::move(journal), {});
    return game;
}

QString decimals(double value, int places)
{
    return QString::number(value, 'f', places);
}

} // namespace

int listGames(const std::string &folder)
{
    // A folder without a games file lists nothing and still succeeds.
    if (!holdsGames(folder))
        return 0;
    std::string error;
    const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
    if (!journal)
        return failed(error);
    // allGames reports failure only through error, so error is checked rather than the returned
    // list.
    std::vector<journal::Journal::Listed> games = journal->allGames(error);
    if (!error.empty())
        return failed("the games cannot be listed: " + error);
    // Games are printed in ascending id order.
    std::sort(games.begin(), games.end(),
              [](const auto &one, const auto &other) { return one.summary.id < other.summary.id; });
    for (const journal::Journal::Listed &listed : games) {
        const journal::GameSummary &game = listed.summary;
        const QByteArray started =
            QDateTime::fromMSecsSinceEpoch(game.started).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toUtf8();
        // Each game is one tab-separated line: id, local start time, both names, frames won by
        // each player, and finished or unfinished.
        std::printf("%lld\t%s\t%s\t%s\t%d\t%d\t%s\n", static_cast<long long>(game.id), started.constData(),
                    oneLine(game.player1).c_str(), oneLine(game.player2).c_str(), game.p1frames, game.p2frames,
                    game.finished ? "finished" : "unfinished");
    }
    return 0;
}

int exportGame(const std::string &folder, std::int64_t game, const ExportFiles &files, char *programName)
{
    const std::string which = "game " + std::to_string(game);
    // Unlike listing, an export from a folder without games is an error, because the game asked
    // for cannot exist there.
    if (!holdsGames(folder))
        return failed(QString::fromStdString(which + " is not on record: there are no games in ")
                      + shownPath(fileName(folder)));
    std::string error;
    std::vector<history::Event> events;
    std::string gameId;
    std::string competition;
    std::optional<journal::Origin> origin;
    {
        // The journal lives only in this block, so it is closed before any file is written.
        const std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder, error);
        if (!journal)
            return failed(error);
        if (!journal->readGame(game, events, error))
            return failed(which + " cannot be read: " + error);
        gameId = journal->identityOf(game);
        // A competition that cannot be read is written as an empty string rather than stopping the
        // export.
        competition = journal->competitionOf(game, error).value_or(std::string());
        origin = journal->originOf(game);
    }
    history::History played;
    for (const history::Event &event : events)
        played.play(event);
    // The record is built from the steps History reports as done after it replays every event.
    const record::Game record = record::read(played.done());

    QString why;
    // The outputs are written in order JSON, CSV, PDF, each only if its path is given; the first
    // failure stops the rest, and files already written stay.
    if (!files.json.empty() && !writeJson(events, fileName(files.json), why, gameId, competition))
        return failed(why);
    if (!files.csvFolder.empty() && !writeCsv(record, fileName(files.csvFolder), why))
        return failed(why);
    if (!files.pdf.empty()) {
        // The GUI is raised only for the PDF and torn down at the end of this block.
        const OffscreenGui gui(programName, files.language);
        // Without an origin, the PDF gets an empty place.
        const QString where = origin ? playedAt(origin->venue, origin->table) : QString();
        if (!writePdf(record, fileName(files.pdf), why, where))
            return failed(why);
    }
    return 0;
}

int listPlayers(const std::string &folder)
{
    if (!holdsGames(folder))
        return 0;
    std::string error;
    const std::unique_ptr<Game> game = gamesIn(folder, error);
    if (!game)
        return failed(error);
    QString why;
    const std::vector<league::PlayerRecord> players = game->leagues().players(why);
    if (!why.isEmpty())
        return failed(QStringLiteral("the players cannot be listed: ") + why);
    for (const league::PlayerRecord &player : players) {
        const QString lastPlayed = QDateTime::fromMSecsSinceEpoch(player.lastPlayed).date().toString(Qt::ISODate);
        // The average frame time is divided by 1000 and truncated, so 754999 becomes 754; the
        // last-played day is the local date in ISO form.
        const QStringList fields{QString::fromStdString(oneLine(player.name)),
                                 QString::number(player.played),
                                 QString::number(player.won),
                                 QString::number(player.framesWon),
                                 QString::number(player.framesLost),
                                 QString::number(player.points),
                                 QString::number(player.highestBreak),
                                 QString::number(player.breaks50),
                                 QString::number(player.breaks100),
                                 decimals(player.averageBreak, 1),
                                 decimals(player.foulsPerFrame, 2),
                                 decimals(player.foulPointsPerFrame, 2),
                                 QString::number(player.averageFrameTime / 1000),
                                 lastPlayed};
        std::printf("%s\n", fields.join(QLatin1Char('\t')).toUtf8().constData());
    }
    return 0;
}

int exportLeague(const std::string &folder, const std::string &competition, const Span &days, const ExportFiles &files,
                 char *programName)
{
    const QString name = QString::fromStdString(competition);
    if (!holdsGames(folder))
        return failed(QStringLiteral("there is no competition “%1” on record: there are no games in %2")
                          .arg(name, shownPath(fileName(folder))));
    std::string error;
    const std::unique_ptr<Game> game = gamesIn(folder, error);
    if (!game)
        return failed(error);
    // Text that is not an ISO date gives an invalid QDate, which is passed on to table as it is.
    const auto day = [](const std::string &text) {
        return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    };
    QString why;
    const std::optional<league::Table> table = game->leagues().table(name, day(days.from), day(days.to), why);
    if (!table)
        return failed(why);
    // Only CSV and PDF are written for a league; files.json is not used here.
    if (!files.csvFolder.empty() && !writeLeagueCsv(*table, fileName(files.csvFolder), why))
        return failed(why);
    if (!files.pdf.empty()) {
        const OffscreenGui gui(programName, files.language);
        if (!writeLeaguePdf(*table, fileName(files.pdf), why))
            return failed(why);
    }
    return 0;
}

} // namespace report

// The Cuetally: a snooker scoreboard kept by one operator at one screen.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>

#include <QApplication>
#include <QHostAddress>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QStandardPaths>

#include "Application.h"
#include "Clock.h"
#include "CommandLine.h"
#include "Game.h"
#include "Main.h"
#include "Server.h"
#include "Windows.h"

namespace {

// Qt's own messages while it connects to the display are held back: when it
// cannot start they would only bury the one line that says why.
QList<QByteArray> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    (void)context;
    if (type != QtFatalMsg) {
        heldMessages.append(message.toLocal8Bit());
        return;
    }
    const bool noDisplay = std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const QByteArray &held) {
        return held.contains("could not connect to display");
    });
    if (noDisplay || heldMessages.isEmpty())
        std::fprintf(stderr, "cuetally: cannot show its windows: no display could be reached "
                             "(check that DISPLAY or WAYLAND_DISPLAY names a running display)\n");
    else
        std::fprintf(stderr, "cuetally: cannot show its windows: %s\n", heldMessages.first().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

const char *const usage =
    "usage: cuetally [--data-dir DIR] [--resume] [--feed PORT [--feed-address ADDRESS]]\n"
    "       cuetally [--data-dir DIR] --list-games\n"
    "       cuetally [--data-dir DIR] --export GAME [--pdf FILE] [--csv DIR] [--json FILE]\n"
    "  --data-dir DIR          keep the games in DIR (default: $XDG_DATA_HOME/cuetally)\n"
    "  --resume                take up the latest unfinished game at once\n"
    "  --feed PORT             serve the live feed on PORT (0: any free port)\n"
    "  --feed-address ADDRESS  serve it on ADDRESS instead of 127.0.0.1\n"
    "  --list-games            list the games on record, one a line, and end\n"
    "  --export GAME           export the game of that number (see --list-games), and end:\n"
    "    --pdf FILE            its record as a PDF\n"
    "    --csv DIR             its frames and breaks as DIR/frames.csv and DIR/breaks.csv\n"
    "    --json FILE           the whole game as JSON, to be opened again with Game > Open Record...\n";

struct Options {
    std::string dataDir;
    bool resume = false;
    std::optional<quint16> feedPort;
    std::string feedAddress = "127.0.0.1";
    bool listGames = false;
    std::optional<std::int64_t> exportGame;
    report::ExportFiles exportFiles;
};

// A port number as typed: digits only, 0 to 65535.
std::optional<quint16> portNumber(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || !std::isdigit(static_cast<unsigned char>(*text)) || value < 0
        || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

// A game's number as the list of games gives it: digits only, from 1.
std::optional<std::int64_t> gameNumber(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || !std::isdigit(static_cast<unsigned char>(*text)) || value < 1)
        return std::nullopt;
    return value;
}

// The options that list or export go only with the data folder, and with
// each other as the usage shows.
bool optionsGoTogether(const Options &options)
{
    const report::ExportFiles &files = options.exportFiles;
    const bool anyFile = !files.pdf.empty() || !files.csvFolder.empty() || !files.json.empty();
    const bool windows = options.resume || options.feedPort;
    const char *why = nullptr;
    if (options.listGames && (windows || options.exportGame || anyFile))
        why = "--list-games goes with --data-dir alone";
    else if (options.exportGame && windows)
        why = "--export goes with --data-dir, --pdf, --csv and --json alone";
    else if (options.exportGame && !anyFile)
        why = "--export needs at least one of --pdf FILE, --csv DIR and --json FILE";
    else if (!options.exportGame && anyFile)
        why = "--pdf, --csv and --json go with --export GAME";
    if (why)
        std::fprintf(stderr, "cuetally: %s\n%s", why, usage);
    return why == nullptr;
}

// The program's own options; anything else is refused with the usage.
bool readOptions(int argc, char *argv[], Options &options)
{
    // A file to export to, named with its option.
    const auto exportFile = [&](int &i, std::string &file) {
        file = argv[++i];
        if (file.empty())
            std::fprintf(stderr, "cuetally: %s needs a name\n", argv[i - 1]);
        return !file.empty();
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-games") == 0) {
            options.listGames = true;
        } else if (std::strcmp(argv[i], "--export") == 0 && i + 1 < argc) {
            options.exportGame = gameNumber(argv[++i]);
            if (!options.exportGame) {
                std::fprintf(stderr, "cuetally: '%s' is not a game's number (see --list-games)\n", argv[i]);
                return false;
            }
        } else if (std::strcmp(argv[i], "--pdf") == 0 && i + 1 < argc) {
            if (!exportFile(i, options.exportFiles.pdf))
                return false;
        } else if (std::strcmp(argv[i], "--csv") == 0 && i + 1 < argc) {
            if (!exportFile(i, options.exportFiles.csvFolder))
                return false;
        } else if (std::strcmp(argv[i], "--json") == 0 && i + 1 < argc) {
            if (!exportFile(i, options.exportFiles.json))
                return false;
        } else if (std::strcmp(argv[i], "--resume") == 0) {
            options.resume = true;
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (std::strncmp(argv[i], "--data-dir=", 11) == 0) {
            options.dataDir = argv[i] + 11;
        } else if (std::strcmp(argv[i], "--feed") == 0 && i + 1 < argc) {
            options.feedPort = portNumber(argv[++i]);
            if (!options.feedPort) {
                std::fprintf(stderr, "cuetally: '%s' is not a port (0 to 65535)\n", argv[i]);
                return false;
            }
        } else if (std::strcmp(argv[i], "--feed-address") == 0 && i + 1 < argc) {
            options.feedAddress = argv[++i];
            if (QHostAddress(QString::fromLocal8Bit(argv[i])).isNull()) {
                std::fprintf(stderr, "cuetally: '%s' is not an address to listen on\n", argv[i]);
                return false;
            }
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(usage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "cuetally: unknown option '%s'\n%s", argv[i], usage);
            return false;
        }
    }
    return optionsGoTogether(options);
}

// Where the games are kept.
std::string dataFolder(const Options &options)
{
    if (!options.dataDir.empty())
        return options.dataDir;
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cuetally"))
        .toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!readOptions(argc, argv, options))
        return 2;
    // Listing and exporting need no window and no display.
    if (options.listGames)
        return report::listGames(dataFolder(options));
    if (options.exportGame) {
        char programName[] = "cuetally";
        return report::exportGame(dataFolder(options), *options.exportGame, options.exportFiles,
                                  argc > 0 ? argv[0] : programName);
    }
    // Only the program's own name reaches Qt.
    int qtArgc = argc > 0 ? 1 : 0;
    qtHandler = qInstallMessageHandler(holdMessage);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QByteArray &message : heldMessages)
        std::fprintf(stderr, "%s\n", message.constData());

    // Every game is kept in the journal. It opens on a thread of its own
    // while the windows are made; one that cannot be opened leaves the
    // program scoring without saving, and says why.
    const std::string folder = dataFolder(options);
    std::string error;
    std::future<std::unique_ptr<journal::Journal>> opening =
        std::async(std::launch::async, [&folder, &error] { return journal::Journal::open(folder, error); });

    QApplication::setApplicationName(QStringLiteral("cuetally"));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/cuetally-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    std::unique_ptr<journal::Journal> journal = opening.get();
    Game game(std::move(journal), QString::fromStdString(error),
              [] { return wallclock::now().toMSecsSinceEpoch(); });

    std::int64_t resumeAtOnce = 0;
    if (options.resume) {
        const std::vector<journal::GameSummary> unfinished = game.unfinishedGames();
        if (!unfinished.empty())
            resumeAtOnce = unfinished.front().id;
    }
    createWindows(game, resumeAtOnce);
    if (options.feedPort) {
        QString why;
        const QHostAddress address(QString::fromStdString(options.feedAddress));
        if (MainScreen->startFeed(address, *options.feedPort, why)) {
            std::printf("cuetally: live feed at http://%s:%u/\n", qPrintable(address.toString()),
                        unsigned(MainScreen->feedServer()->port()));
            std::fflush(stdout);
        } else {
            std::fprintf(stderr, "cuetally: the live feed cannot start: %s\n", qPrintable(why));
            application::notify(MainScreen, QStringLiteral("The live feed cannot start: ") + why);
        }
    }
    const int code = QApplication::exec();
    destroyWindows();
    return code;
}

// The Cuetally: a snooker scoreboard kept by one operator at one screen.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QHostAddress>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QStandardPaths>

#include "Application.h"
#include "Clock.h"
#include "Game.h"
#include "Main.h"
#include "Server.h"
#include "Publisher.h"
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
    "                [--mqtt HOST[:PORT] --table NAME]\n"
    "  --data-dir DIR          keep the games in DIR (default: $XDG_DATA_HOME/cuetally)\n"
    "  --resume                take up the latest unfinished game at once\n"
    "  --feed PORT             serve the live feed on PORT (0: any free port)\n"
    "  --feed-address ADDRESS  serve it on ADDRESS instead of 127.0.0.1\n"
    "  --mqtt HOST[:PORT]      publish the game to the MQTT broker at HOST (port 1883 by default)\n"
    "  --table NAME            as table NAME, on cuetally/NAME/state; goes with --mqtt\n";

struct Options {
    std::string dataDir;
    bool resume = false;
    std::optional<quint16> feedPort;
    std::string feedAddress = "127.0.0.1";
    std::optional<mqtt::Settings> venue;
};

// A port number as typed: digits only, 0 to 65535.
std::optional<quint16> portNumber(const std::string &text)
{
    if (text.empty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const long value = std::stol(text);
    return value <= 65535 ? std::optional<quint16>(static_cast<quint16>(value)) : std::nullopt;
}

bool refuse(const std::string &message)
{
    std::fprintf(stderr, "cuetally: %s\n%s", message.c_str(), usage);
    return false;
}

// An option with a value, as "--name VALUE" or "--name=VALUE", at argv[i].
bool takeValue(int argc, char *argv[], int &i, std::string_view name, std::string &value)
{
    const std::string_view given = argv[i];
    if (given == name && i + 1 < argc) {
        value = argv[++i];
        return true;
    }
    if (given.size() > name.size() && given.starts_with(name) && given[name.size()] == '=') {
        value = given.substr(name.size() + 1);
        return true;
    }
    return false;
}

// The broker and the table name are checked here, before anything starts:
// the name becomes a level of every topic.
bool readVenue(const std::optional<std::string> &broker, const std::optional<std::string> &table,
               std::optional<mqtt::Settings> &venue)
{
    if (!broker && !table)
        return true;
    if (!table)
        return refuse("--mqtt needs --table NAME as well");
    if (!broker)
        return refuse("--table needs --mqtt HOST[:PORT] as well");
    std::string error;
    const std::optional<mqtt::Broker> address = mqtt::readBroker(*broker, error);
    if (!address)
        return refuse("--mqtt: " + error);
    const std::string problem = mqtt::tableNameProblem(*table);
    if (!problem.empty())
        return refuse("--table: " + problem);
    venue = mqtt::Settings{*address, *table};
    return true;
}

// The program's own options; anything else is refused with the usage.
bool readOptions(int argc, char *argv[], Options &options)
{
    std::optional<std::string> broker;
    std::optional<std::string> table;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        const std::string_view given = argv[i];
        if (given == "--resume") {
            options.resume = true;
        } else if (takeValue(argc, argv, i, "--data-dir", value)) {
            options.dataDir = value;
        } else if (takeValue(argc, argv, i, "--feed", value)) {
            options.feedPort = portNumber(value);
            if (!options.feedPort)
                return refuse("--feed: '" + value + "' is not a port (0 to 65535)");
        } else if (takeValue(argc, argv, i, "--feed-address", value)) {
            if (QHostAddress(QString::fromStdString(value)).isNull())
                return refuse("--feed-address: '" + value + "' is not an address to listen on");
            options.feedAddress = value;
        } else if (takeValue(argc, argv, i, "--mqtt", value)) {
            broker = value;
        } else if (takeValue(argc, argv, i, "--table", value)) {
            table = value;
        } else if (given == "--help") {
            std::fputs(usage, stdout);
            std::exit(0);
        } else if (i + 1 == argc
                   && (given == "--data-dir" || given == "--feed" || given == "--feed-address" || given == "--mqtt"
                       || given == "--table")) {
            return refuse("option '" + std::string(given) + "' needs a value");
        } else {
            return refuse("unknown option '" + std::string(given) + "'");
        }
    }
    return readVenue(broker, table, options.venue);
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!readOptions(argc, argv, options))
        return 2;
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
    const std::string folder = !options.dataDir.empty()
        ? options.dataDir
        : (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cuetally"))
              .toStdString();
    std::string error;
    std::future<std::unique_ptr<journal::Journal>> opening =
        std::async(std::launch::async, [&folder, &error] { return journal::Journal::open(folder, error); });

    QApplication::setApplicationName(QStringLiteral("cuetally"));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/cuetally-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Declared before the game, so it goes after it: leaving the broker may
    // wait for a connection under way, and the games must not wait with it.
    std::unique_ptr<mqtt::Publisher> publisher;
    std::unique_ptr<journal::Journal> journal = opening.get();
    Game game(std::move(journal), QString::fromStdString(error),
              [] { return wallclock::now().toMSecsSinceEpoch(); });

    // The venue's broker is reached in the background; scoring never waits
    // for it, and it says nothing when it cannot be reached.
    if (options.venue)
        publisher = std::make_unique<mqtt::Publisher>(*options.venue, game);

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

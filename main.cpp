// The Cuetally: a snooker scoreboard kept by one operator at one screen.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QList>
#include <QPixmap>

#include "Application.h"
#include "Clock.h"
#include "CollectCommand.h"
#include "CommandLine.h"
#include "Game.h"
#include "Loader.h"
#include "Main.h"
#include "Options.h"
#include "StartingLanguage.h"
#include "Windows.h"
#include "fonts.h"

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

// The icons are PNGs, read as such: a reader left to find an image's format
// loads every image plugin to ask it first.
QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/cuetally-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void startFeed(const Options &options)
{
    QString why;
    if (MainScreen->startFeed(QString::fromStdString(options.feedAddress), *options.feedPort, why)) {
        const outlets::Feed *feed = MainScreen->feedServer();
        std::printf("cuetally: live feed at %s\n", feedLocation(feed->address().toStdString(), feed->port()).c_str());
        // The pad's address only: its pairing code is never written out.
        if (options.pad && MainScreen->turnPadOn(true))
            std::printf("cuetally: scoring pad at %s\n", qPrintable(feed->padAddress()));
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "cuetally: the live feed cannot start: %s\n", qPrintable(why));
        application::notify(MainScreen, QStringLiteral("The live feed cannot start: ") + why);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!readOptions(argc, argv, options))
        return 2;
    // Listing and exporting need no window and no display.
    char programName[] = "cuetally";
    char *const program = argc > 0 ? argv[0] : programName;
    if (options.listGames)
        return report::listGames(dataFolder(options));
    // An exported PDF is in English unless a language is given for it: a
    // script gets the same file whatever was chosen in the windows.
    options.exportFiles.language = options.language.value_or(std::string());
    if (options.exportGame)
        return report::exportGame(dataFolder(options), *options.exportGame, options.exportFiles, program);
    if (options.listPlayers)
        return report::listPlayers(dataFolder(options));
    if (options.league)
        return report::exportLeague(dataFolder(options), *options.league, options.leagueDays, options.exportFiles,
                                    program);
    if (options.collect)
        return results::collect(dataFolder(options), *options.collect, argc, argv);
    // The system's fonts are read while the program connects to the
    // display, on a thread of their own: they are a fifth of the start-up.
    std::future<void> fontsRead = std::async(std::launch::async, [] { fonts::readConfiguration(); });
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
    // The language for this run, else the one the operator chose last; one
    // that cannot be loaded leaves the program in English, and says so.
    QString language;
    if (!speakStartingLanguage(QString::fromStdString(options.language.value_or(std::string())), language))
        std::fprintf(stderr, "cuetally: cannot speak '%s': the program goes on in English\n", qPrintable(language));
    QApplication::setWindowIcon(windowIcon());

    // Declared before the game, so it goes after it: leaving the broker may
    // wait for a connection under way, and the games must not wait with it.
    std::unique_ptr<QObject> publisher;
    // The windows are made while the journal opens; the first start, which
    // makes its file and waits for the disk, takes no longer for it.
    Game game([] { return wallclock::msecsNow(); });
    fontsRead.get();
    fonts::addFaces();
    ProgramWindows windows(game);
    std::unique_ptr<journal::Journal> journal = opening.get();
    game.keepIn(std::move(journal), QString::fromStdString(error));

    // The venue's broker is reached in the background; scoring never waits
    // for it, and it says nothing when it cannot be reached, only when it
    // refuses the program.
    if (options.venue) {
        QString why;
        if (outlets::Outlets *outlets = outlets::find(why))
            publisher = outlets->newPublisher(
                *options.venue, game.asSource(),
                [](const QString &refusal) {
                    // The publisher outlives the windows.
                    if (MainScreen)
                        MainScreen->noteBroker(refusal);
                },
                // A table started again after a crash keeps its unfinished
                // game in the venue's view until the operator takes a game
                // up. Read only for the broker: the setup window reads no
                // more than the game's summary.
                game.onRecord().lastUnfinishedBoard());
        else
            std::fprintf(stderr, "cuetally: the venue's broker cannot be reached: %s\n", qPrintable(why));
    }

    std::int64_t resumeAtOnce = 0;
    if (options.resume) {
        const std::vector<journal::GameSummary> unfinished = game.onRecord().unfinished();
        if (!unfinished.empty())
            resumeAtOnce = unfinished.front().id;
    }
    windows.openTheGame(resumeAtOnce);
    if (options.feedPort)
        startFeed(options);
    return QApplication::exec();
}

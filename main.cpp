// The Cuetally: a snooker scoreboard kept by one operator at one screen.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>

#include "Application.h"
#include "CommandLine.h"
#include "Feed.h"
#include "MainScreen.h"
#include "Options.h"
#include "Program.h"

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

void startFeed(Program &program, const Options &options)
{
    QString why;
    LiveFeed &feed = program.liveFeed();
    if (feed.start(QString::fromStdString(options.feedAddress), *options.feedPort, why)) {
        const outlets::Feed *server = feed.server();
        std::printf("cuetally: live feed at %s\n",
                    feedLocation(server->address().toStdString(), server->port()).c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "cuetally: the live feed cannot start: %s\n", qPrintable(why));
        application::notify(&program.mainScreen(), QStringLiteral("The live feed cannot start: ") + why);
    }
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

    QApplication::setApplicationName(QStringLiteral("cuetally"));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/cuetally-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The games are kept in the data folder; the journal opens while the
    // windows are made.
    const std::string folder = dataFolder(options);
    Program program([&folder](std::string &error) { return journal::Journal::open(folder, error); });

    // The venue's broker is reached in the background; scoring never waits
    // for it, and it says nothing when it cannot be reached.
    if (options.venue) {
        QString why;
        if (!program.publishTo(*options.venue, why))
            std::fprintf(stderr, "cuetally: the venue's broker cannot be reached: %s\n", qPrintable(why));
    }

    program.openTheGame(options.resume);
    if (options.feedPort)
        startFeed(program, options);
    return QApplication::exec();
}

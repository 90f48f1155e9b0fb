// The Cuetally: a snooker scoreboard kept by one operator at one screen.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>

#include "Application.h"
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

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no options: only its own name reaches Qt.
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

    createWindows();
    return QApplication::exec();
}

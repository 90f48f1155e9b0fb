// The floor the scoreboard is measured against: the least a Qt Widgets
// program of its shape costs. One empty window of the main screen's size and
// three timers at the main screen's intervals, doing nothing.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(625, 420);
    for (int interval : {20, 100, 400}) {
        auto *timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, &window, [] {});
        timer->start(interval);
    }
    window.show();
    return QApplication::exec();
}

// The floor the scoreboard is measured against: the least a Qt Widgets
// program of its shape costs. One empty window of the main screen's size and
// three timers at the main screen's intervals, doing nothing.
//
// With "--text" the window also shows a label and a focused one-line entry:
// the fonts and text input that any window with words in it brings, for
// reference beside the bare floor.

#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(625, 420);
    if (text) {
        auto *label = new QLabel(QStringLiteral("Player 1 Name"), &window);
        label->move(12, 24);
        auto *entry = new QLineEdit(QStringLiteral("Player 1"), &window);
        entry->setGeometry(111, 24, 261, 18);
        entry->setFocus();
    }
    for (int interval : {20, 100, 400}) {
        auto *timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, &window, [] {});
        timer->start(interval);
    }
    window.show();
    return QApplication::exec();
}

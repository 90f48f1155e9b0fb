// Prints the text on the X display's clipboard, for the process tests: what
// a window's Copy button put there.
//
// Usage: clipboard (with DISPLAY set)

#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    std::puts(qPrintable(QGuiApplication::clipboard()->text()));
    return 0;
}

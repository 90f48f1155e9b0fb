#include "Help.h"

#include <QMessageBox>

#include "Application.h"

namespace help {

namespace {

void showText(QWidget *over, const char *name, const QString &heading, const QString &text)
{
    // One of each: asked again, the open one comes to the front.
    if (auto *open = over->findChild<QMessageBox *>(QString::fromLatin1(name))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, application::title, heading, QMessageBox::Ok, over);
    box->setObjectName(QString::fromLatin1(name));
    box->setInformativeText(text);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // It has the keys as it opens, Enter closing it, with or without a
    // window manager to hand them over; a click on the game takes them back.
    box->show();
    box->raise();
    box->activateWindow();
}

} // namespace

void showKeys(QWidget *over)
{
    showText(over, "KeysWindow", QStringLiteral("Keys"),
             QStringLiteral("<table>"
                            "<tr><td>Enter</td><td>presses the focused button, or the window's default button "
                            "(End of Break on the main screen); it closes a message</td></tr>"
                            "<tr><td>Space</td><td>presses the focused button</td></tr>"
                            "<tr><td>Tab</td><td>moves between the buttons and entries</td></tr>"
                            "<tr><td>Ctrl+Z</td><td>takes back the last step, also with End of Frame or "
                            "End of Game open</td></tr>"
                            "<tr><td>Ctrl+Shift+Z, Ctrl+Y</td><td>puts back the step taken back</td></tr>"
                            "<tr><td>Escape</td><td>does nothing: windows close through their own "
                            "buttons</td></tr>"
                            "<tr><td>Ctrl+R</td><td>opens the report of the game in play</td></tr>"
                            "<tr><td>F2</td><td>opens and closes the audience display; F11 or a double-click "
                            "on it puts it full screen and back</td></tr>"
                            "<tr><td>F11</td><td>puts the main screen full screen and back (Shift+F11 while "
                            "the audience display is open)</td></tr>"
                            "</table>"
                            "<p>On the main screen, whatever has the focus, and in the report and Past Games, "
                            "from the numeric keypad (NumLock on or off) or the main keys:</p><table>"
                            "<tr><td>1</td><td>a red</td></tr>"
                            "<tr><td>2 to 7</td><td>the yellow, green, brown, blue, pink and black, each by "
                            "its value</td></tr>"
                            "<tr><td>0</td><td>End of Break</td></tr>"
                            "<tr><td>the keypad's Enter</td><td>End of Break on the main screen, whatever button "
                            "has the focus</td></tr>"
                            "<tr><td>/</td><td>Foul...</td></tr>"
                            "<tr><td>*</td><td>Freeball Potted</td></tr>"
                            "<tr><td>P, or the keypad's decimal key</td><td>Play Again, after a foul</td></tr>"
                            "<tr><td>-</td><td>takes back the last step</td></tr>"
                            "<tr><td>+</td><td>puts it back</td></tr>"
                            "</table>"));
}

void showAbout(QWidget *over)
{
    showText(over, "AboutWindow", QStringLiteral("The Cuetally"),
             QStringLiteral("A scoreboard for a game of snooker, kept by one operator who mirrors a real "
                            "table on the screen. Every step of every game is kept on disk."));
}

} // namespace help

#include "Help.h"

#include <iterator>

#include <QCoreApplication>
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

// The keys and what they do, a row each: a key's name and what it does
// are translated apart, each language naming its keys as its keyboards do;
// a key that is a figure or a sign, or one written on every keyboard alike
// (F2, Ctrl+Z), is not translated.
struct KeyRow
{
    const char *key;
    const char *does;
};

// clang-format off
const KeyRow everywhere[] = {
    {QT_TRANSLATE_NOOP("Help", "Enter"),
     QT_TRANSLATE_NOOP("Help", "presses the focused button, or the window's default button (End of Break on the "
                               "main screen); it closes a message")},
    {QT_TRANSLATE_NOOP("Help", "Space"), QT_TRANSLATE_NOOP("Help", "presses the focused button")},
    {QT_TRANSLATE_NOOP("Help", "Tab"), QT_TRANSLATE_NOOP("Help", "moves between the buttons and entries")},
    {"Ctrl+Z",
     QT_TRANSLATE_NOOP("Help", "takes back the last step, also with End of Frame or End of Game open")},
    {"Ctrl+Shift+Z, Ctrl+Y", QT_TRANSLATE_NOOP("Help", "puts back the step taken back")},
    {QT_TRANSLATE_NOOP("Help", "Escape"),
     QT_TRANSLATE_NOOP("Help", "does nothing: windows close through their own buttons")},
    {"Ctrl+R", QT_TRANSLATE_NOOP("Help", "opens the report of the game in play")},
    {"F2",
     QT_TRANSLATE_NOOP("Help", "opens and closes the audience display; F11 or a double-click on it puts it full "
                               "screen and back")},
    {"F11",
     QT_TRANSLATE_NOOP("Help", "puts the main screen full screen and back (Shift+F11 while the audience display "
                               "is open)")},
};

const KeyRow ofPlay[] = {
    {"1", QT_TRANSLATE_NOOP("Help", "a red")},
    {QT_TRANSLATE_NOOP("Help", "2 to 7"),
     QT_TRANSLATE_NOOP("Help", "the yellow, green, brown, blue, pink and black, each by its value")},
    {"0", QT_TRANSLATE_NOOP("Help", "End of Break")},
    {QT_TRANSLATE_NOOP("Help", "the keypad's Enter"),
     QT_TRANSLATE_NOOP("Help", "End of Break on the main screen, whatever button has the focus")},
    {"/", QT_TRANSLATE_NOOP("Help", "Foul...")},
    {"*", QT_TRANSLATE_NOOP("Help", "Freeball Potted")},
    {QT_TRANSLATE_NOOP("Help", "P, or the keypad's decimal key"), QT_TRANSLATE_NOOP("Help", "Play Again, after a foul")},
    {"-", QT_TRANSLATE_NOOP("Help", "takes back the last step")},
    {"+", QT_TRANSLATE_NOOP("Help", "puts it back")},
};
// clang-format on

QString help(const char *text)
{
    return QCoreApplication::translate("Help", text);
}

QString table(const KeyRow *rows, std::size_t count)
{
    QString html = QStringLiteral("<table>");
    for (std::size_t i = 0; i < count; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(help(rows[i].key), help(rows[i].does));
    return html + QStringLiteral("</table>");
}

} // namespace

void showKeys(QWidget *over)
{
    showText(over, "KeysWindow", QCoreApplication::translate("Help", "Keys"),
             table(everywhere, std::size(everywhere)) + QStringLiteral("<p>")
                 + QCoreApplication::translate("Help", "On the main screen, whatever has the focus, and in the report "
                                                       "and Past Games, from the numeric keypad (NumLock on or off) "
                                                       "or the main keys:")
                 + QStringLiteral("</p>") + table(ofPlay, std::size(ofPlay)));
}

void showAbout(QWidget *over)
{
    showText(over, "AboutWindow", QStringLiteral("The Cuetally"),
             QCoreApplication::translate("Help", "A scoreboard for a game of snooker, kept by one operator who "
                                                 "mirrors a real table on the screen. Every step of every game is "
                                                 "kept on disk."));
}

} // namespace help

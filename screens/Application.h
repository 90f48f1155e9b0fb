#pragma once
// What the whole program shares: its title, the report of a refused entry,
// and the end of the run. Tests answer the message boxes and catch the end
// through ApplicationTesting.h.

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace application {

inline const QString title = QStringLiteral("The Cuetally");

// The stop-icon message box with one "OK", captioned with the title, over
// the given window, which has the keys again once it is answered. The message
// is shown followed by a full stop. This box, and every question below,
// holds up the other windows of the program and has the keys until it is
// answered.
void reportFailure(QWidget *over, const QString &message);

// What a notice tells: a warning (the exclamation icon) of something that
// went wrong but lets play go on, or information (the "i" icon) on what was
// done.
enum class Notice { warning, information };

// A notice: a message box, captioned with the title, in front of the given
// window (or of the window in front of it). The caller goes on at once, but
// the notice has the keys until its "OK", or Enter, closes it; the keys then
// go back. The message is shown followed by a full stop.
void notify(QWidget *over, const QString &message, Notice kind = Notice::warning);

// Asks for a whole number between the bounds, offering the given one; none
// when the question is cancelled.
std::optional<int> askNumber(QWidget *over, const QString &title, const QString &question, int offered, int lowest,
                             int highest);

// Asks for a file to open, showing the files the filter names ("Game
// records (*.json)"); none when the question is cancelled.
std::optional<QString> askFileToOpen(QWidget *over, const QString &caption, const QString &filter);

// Asks for a file to write, showing the files the filter names ("PDF
// files (*.pdf)"), offering the given name; none when cancelled.
std::optional<QString> askFileToSave(QWidget *over, const QString &caption, const QString &filter,
                                     const QString &offered);

// Asks which of the choices to take, offering the first; its place among
// them, or none when the question is cancelled.
std::optional<int> askChoice(QWidget *over, const QString &heading, const QString &question,
                             const QStringList &choices);

// Asks for a line of text, offering the given one; none when cancelled.
std::optional<QString> askText(QWidget *over, const QString &heading, const QString &question, const QString &offered);

// Asks for a name, offering the choices (the first in the box, the others
// in its list) and taking any other typed instead; none when cancelled.
std::optional<QString> askName(QWidget *over, const QString &heading, const QString &question,
                               const QStringList &choices);

// Asks a yes-or-no question, in a window that holds up the others until it
// is answered; "No" is the answer Enter gives. True for "Yes".
bool confirm(QWidget *over, const QString &question);

// Ends the program at once with the given exit code.
void end(int exitCode);

} // namespace application

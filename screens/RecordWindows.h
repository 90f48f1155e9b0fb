#pragma once
// What the windows over the record share (the report, Past Games, Players,
// a player's page, the league table): made as windows of their own, shown
// within the screen, their buttons and tables, and a file saved from them.

#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace recordwindows {

// A resizable window of its own, named and titled "The Cuetally - TITLE"
// (the title translated from QT_TRANSLATE_NOOP("RecordWindows", ...); none
// for a window that titles itself), which holds up no other, leaves the
// program running when closed, and closes with Escape as with its "Close".
void makeWindow(QWidget *window, const char *objectName, const char *title);

// "The Cuetally - WHAT": the program's name as it is in every language.
QString title(const QString &what);

// Sets texts in the language in use, now and again each time another is
// chosen, as a Form's keepTranslated does for the windows that are not one.
void keepTranslated(QWidget *window, std::function<void()> setTexts);

QPushButton *button(QWidget *parent, const char *objectName, const QString &caption);

// The row of buttons at the foot of a window that saves what it shows:
// "Save PDF…" and "Save CSV…", then "Close" at the right.
QHBoxLayout *saveButtons(QWidget *window, const std::function<void()> &savePdf, const std::function<void()> &saveCsv);

// A read-only table of whole rows with these headers.
QTableWidget *table(QWidget *parent, const char *objectName, const QStringList &headers);
// The rows as given, one text a cell; cells from the column given on (the
// figures) aligned right.
void fill(QTableWidget *table, const std::vector<QStringList> &rows, int firstFigure);

// The kinds of file a window saves.
struct Kind
{
    const char *caption;
    const char *filter;
    const char *extension;
};
inline constexpr Kind pdf{QT_TRANSLATE_NOOP("RecordWindows", "Save as PDF"),
                          QT_TRANSLATE_NOOP("RecordWindows", "PDF files (*.pdf)"), ".pdf"};
inline constexpr Kind csv{QT_TRANSLATE_NOOP("RecordWindows", "Save as CSV"),
                          QT_TRANSLATE_NOOP("RecordWindows", "CSV files (*.csv)"), ".csv"};

// Asks where to save, offering a file named after what is saved, then
// writes there; a file that cannot be written is reported over the window.
using Writer = std::function<bool(const QString &file, QString &error)>;
void save(QWidget *over, const Kind &kind, const QString &name, const Writer &write);

// Shows the window in front, with the keys. Not on the screen yet, it opens
// on the screen of the window it was asked from, over it, within the
// screen's free area, made smaller if it must be, at any scale.
void bringToFront(QWidget *window, const QWidget *over);

} // namespace recordwindows

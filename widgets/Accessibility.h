#pragma once
// What screen readers and UI automation see of the scoreboard's own controls:
// - labels, panels and the audience display's labels as labels whose text is
//   their caption, named by it unless given a name of their own; a figure
//   that is a number also has it as its value; a label that draws a picture
//   with its letters as that picture;
// - the main screen and the audience display as frames, every other window
//   as a dialog, described by its accessible description;
// - a shape that takes presses as a button that can be pressed, any other
//   shape as a picture;
// - an entry as a text box labelled by its label;
// - no trace of a control left out as decoration.
// A change of a text, a number or a name is announced as it happens, and
// only then.

class QString;
class QWidget;

namespace accessibility {

// Registers the controls with Qt's accessibility; safe to call often.
void install();

// Announces that a control's text changed from `before` to `after`, and its
// name with it unless it has a name of its own.
void textChanged(QWidget *control, const QString &before, const QString &after);

// The number a figure shows among its words, read as its value. The first
// call makes the figure one that has a value, for as long as it lives: call
// it before the figure is first shown.
void setNumber(QWidget *figure, int number);

// A control's name, announced when it differs from the name it has.
void rename(QWidget *control, const QString &name);

// A control's description, announced when it differs from the one it has.
void describe(QWidget *control, const QString &description);

// Leaves a control that only decorates out of what screen readers see.
void leaveOut(QWidget *decoration);

// A label whose letters draw a picture, such as a column of arrows: read as
// a picture by its name, its letters left unread.
void readAsPicture(QWidget *label);

// Whether a label was made one that is read as a picture.
bool isReadAsPicture(const QWidget *label);

} // namespace accessibility

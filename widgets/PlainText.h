#pragma once
// Texts from outside the program (a player's name, a file's path, an
// address) are shown as they are written, whatever they hold. Qt takes a
// text that looks like markup for rich text in a tooltip, and in a label or
// message box left to guess: "<b>Ann</b>" would be drawn in bold, and an
// image it names read from the disk. Labels and boxes are told their texts
// are plain; tooltips, which cannot be, are made of markup that shows the
// text as it is.

#include <QString>

class QWidget;

namespace plaintext {

// A tooltip that shows the text as it is, blanks and all; the text itself
// when Qt would not take it for markup anyway.
QString toolTip(const QString &text);

// Gives the control the text as its tooltip, shown as it is. Screen readers,
// which read a control's tooltip as its description, are given the text
// itself, never markup: for controls with no description of their own.
void setToolTip(QWidget *control, const QString &text);

} // namespace plaintext

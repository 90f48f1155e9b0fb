#pragma once
// A label whose text can be selected lays it out as a document, and a
// document takes each line's direction from the first letter written one
// way or the other, even one inside a name set apart (Isolated.h): a line
// that begins with a name written right to left would be laid out right to
// left, its words and figures in reverse. The program's lines read left to
// right, as its other labels' do.

class QLabel;

namespace lefttoright {

// The label's lines read left to right: given after each new text, for
// which the label makes its document anew.
void keep(QLabel *label);

} // namespace lefttoright

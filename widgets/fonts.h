#pragma once
// The scoreboard's typefaces. Sizes are character heights in pixels. Where a
// face is not installed, the closest one on the system stands in for it.

#include <QFont>

namespace fonts {

// The system's font configuration read, on any thread and before the
// application exists: it is most of the cost of the first text, and can be
// read while the program connects to the display.
void readConfiguration();
// The scoreboard's own faces added where the system has none. Called before
// the first text is measured: a face added later throws away every font
// loaded until then, to be loaded again.
void addFaces();

QFont tahoma(int pixels, bool bold = false);
QFont arial(int pixels);
// The plain face of the small dialogs: a bitmap shown at its one size, or at
// a scale other than 1 a scalable face of the same weight and size.
QFont system(int pixels);
// A face that has the left and right arrows of the arrow columns; sized so
// that seventeen lines of arrows fill a column beside the table.
QFont arrows(int pixels);
// The audience display's face, for reading from afar.
QFont board(int pixels, bool bold);

inline constexpr char16_t leftArrow = u'\u2190';
inline constexpr char16_t rightArrow = u'\u2192';

} // namespace fonts

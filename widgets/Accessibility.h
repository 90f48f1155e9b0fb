#pragma once
// What screen readers and UI automation see of the scoreboard's own
// controls: labels and panels read as static text whose value is their
// caption, and a shape that takes presses as a button that can be pressed.

namespace accessibility {

// Registers the controls with Qt's accessibility; safe to call often.
void install();

} // namespace accessibility

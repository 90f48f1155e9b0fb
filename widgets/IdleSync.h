#pragma once
// On X11 with shared memory, Qt makes a round trip to the X server before it
// paints over an area handed to the server since its last such wait, so that
// the server is not still reading what is being painted. A window that
// repaints the same figures on every change pays that wait on the way from
// each press to the screen. This makes the wait while the window is idle,
// just after it has painted, so that the next change paints at once.

class QWidget;

namespace idlesync {

// Waits for the window system after each of the top-level window's paints,
// once the event loop is idle. Does nothing where there is no such wait: on
// other window systems, and for a window that draws with transparency or
// holds areas that scroll, whose backing store keeps state this would touch.
void install(QWidget *window);

} // namespace idlesync

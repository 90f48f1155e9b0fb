#pragma once
// Taps on a touch screen come to the controls as the mouse's presses and
// releases, made up by Qt; but no finger stays over a control once lifted, so
// a control tapped is left with no hover state stuck on it.

class QMouseEvent;
class QWidget;

namespace touch {

// After the control has handled a release: when it came from a tap, the
// control is no longer under the pointer, and shows it.
void liftFinger(QWidget *control, const QMouseEvent *release);

} // namespace touch

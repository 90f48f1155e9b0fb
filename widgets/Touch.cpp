/*
 * Clears the hover state that a synthesized tap leaves on a control, and repaints it.
 */
#include "Touch.h"

#include <QMouseEvent>
#include <QWidget>

namespace touch {

void liftFinger(QWidget *control, const QMouseEvent *release)
{
    // A real mouse release keeps hover, since the pointer is still there.
    if (release->source() != Qt::MouseEventSynthesizedBySystem && release->source() != Qt::MouseEventSynthesizedByQt)
        return;
    if (!control->testAttribute(Qt::WA_UnderMouse))
        return;
    control->setAttribute(Qt::WA_UnderMouse, false);
    control->update();
}

} // namespace touch

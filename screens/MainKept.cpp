// What the main screen keeps from one run to the next: where it stands, and
// whether the audience display was open and on which screen. (The live
// feed's port is kept as the feed starts.)

#include "Main.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Audience.h"
#include "Kept.h"
#include "OnCallWindows.h"
#include "Placement.h"
#include "Scaler.h"

namespace {

// A window being dragged moves many times a second: its place is kept once
// it has been still this long.
constexpr int restingMilliseconds = 500;

} // namespace

TMainScreen::~TMainScreen()
{
    if (m_placeToKeep && m_placeToKeep->isActive())
        keepPlace();
}

void TMainScreen::takeItsPlace()
{
    // A place not yet kept is where it stands now.
    if (m_placeToKeep && m_placeToKeep->isActive())
        keepPlace();
    if (isFullScreen() || isMaximized())
        return;
    const std::optional<QPoint> place = kept::mainPlace();
    if (place && placement::onTheScreens(QRect(*place, frameGeometry().size())))
        placeAt(*place);
    else
        centreOnScreen();
}

void TMainScreen::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    // Full screen or maximised, the window stands where the screen puts it:
    // the place kept is the one it comes back to.
    if (!isVisible() || isMinimized() || isFullScreen() || isMaximized())
        return;
    if (!m_placeToKeep) {
        m_placeToKeep = new QTimer(this);
        m_placeToKeep->setObjectName(QStringLiteral("placeToKeep"));
        m_placeToKeep->setSingleShot(true);
        m_placeToKeep->setInterval(restingMilliseconds);
        connect(m_placeToKeep, &QTimer::timeout, this, &TMainScreen::keepPlace);
    }
    m_placeToKeep->start();
}

void TMainScreen::keepPlace()
{
    m_placeToKeep->stop();
    kept::keepMainPlace(pos());
}

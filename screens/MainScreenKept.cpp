// What the main screen keeps from one run to the next: where it stands, and
// whether the audience display was open and on which screen. (The live
// feed's port is kept as the feed starts.)

#include "MainScreen.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "AudienceDisplay.h"
#include "Kept.h"
#include "Placement.h"

namespace {

// A window being dragged moves many times a second: its place is kept once
// it has been still this long.
constexpr int restingMilliseconds = 500;

} // namespace

MainScreen::~MainScreen()
{
    // The audience display goes before the screen whose menu follows it.
    m_audience.reset();
    if (m_placeToKeep && m_placeToKeep->isActive())
        keepPlace();
}

void MainScreen::takeItsPlace()
{
    // A place not yet kept is where it stands now.
    if (m_placeToKeep && m_placeToKeep->isActive())
        keepPlace();
    const std::optional<QPoint> place = kept::mainPlace();
    if (place && placement::onTheScreens(QRect(*place, frameGeometry().size())))
        placeAt(*place);
    else
        centreOnScreen();
}

void MainScreen::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    if (!isVisible() || isMinimized())
        return;
    if (!m_placeToKeep) {
        m_placeToKeep = new QTimer(this);
        m_placeToKeep->setObjectName(QStringLiteral("placeToKeep"));
        m_placeToKeep->setSingleShot(true);
        m_placeToKeep->setInterval(restingMilliseconds);
        connect(m_placeToKeep, &QTimer::timeout, this, &MainScreen::keepPlace);
    }
    m_placeToKeep->start();
}

void MainScreen::keepPlace()
{
    m_placeToKeep->stop();
    kept::keepMainPlace(pos());
}

void MainScreen::reopenAudience()
{
    if (kept::audience().open)
        showAudience(true);
}

void MainScreen::keepAudience(bool open)
{
    QString screen = kept::audience().screen;
    if (open && m_audience->screen())
        screen = m_audience->screen()->name();
    kept::keepAudience({open, screen});
}

// The main screen's part in the audience display: opened and closed (F2,
// View > Audience Display), put full screen from the menu, and kept open or
// closed, on its screen, for the next run.

#include "Main.h"

#include <QAction>
#include <QScreen>
#include <QWindow>

#include "Audience.h"
#include "Kept.h"
#include "OnCallWindows.h"

void TMainScreen::showAudience(bool open)
{
    if (!open) {
        if (TAudienceScreen *audience = m_onCall.audience.made())
            audience->hide();
        offerAudienceFullScreen(false);
        keepAudience(false);
        return;
    }
    // Made when first asked for, so that a program that never shows it
    // starts as quickly as one without it.
    const bool made = m_onCall.audience.made();
    TAudienceScreen &audience = m_onCall.audience.window();
    if (!made)
        connect(&audience, &TAudienceScreen::closed, this, [this] {
            m_audienceAction->setChecked(false);
            offerAudienceFullScreen(false);
            keepAudience(false);
        });
    audience.refresh();
    audience.open(*this, kept::audience().screen);
    // Moved to another screen while open, it opens there next time.
    if (!made)
        connect(audience.windowHandle(), &QWindow::screenChanged, this, [this, &audience](const QScreen *moved) {
            if (moved && audience.isVisible())
                keepAudience(true);
        });
    m_audienceAction->setChecked(true);
    offerAudienceFullScreen(true);
    keepAudience(true);
}

void TMainScreen::reopenAudience()
{
    if (kept::audience().open)
        showAudience(true);
}

void TMainScreen::keepAudience(bool open)
{
    QString screen = kept::audience().screen;
    const TAudienceScreen *audience = m_onCall.audience.made();
    if (open && audience && audience->screen())
        screen = audience->screen()->name();
    kept::keepAudience({open, screen});
}

void TMainScreen::offerAudienceFullScreen(bool open)
{
    // Two actions on one key would leave the key to neither.
    m_audienceFullScreen->setEnabled(open);
    m_audienceFullScreen->setShortcut(open ? QKeySequence(Qt::Key_F11) : QKeySequence());
    m_fullScreenAction->setShortcut(open ? QKeySequence(Qt::SHIFT | Qt::Key_F11) : QKeySequence(Qt::Key_F11));
}

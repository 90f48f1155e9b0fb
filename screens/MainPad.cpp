// The main screen's part in the scoring pad: turning it on with the live
// feed, and its window.

#include "Feed.h"
#include "Kept.h"
#include "Main.h"
#include "ScoringPad.h"

outlets::Feed *TMainScreen::turnPadOn(bool on)
{
    // The pad is served by the feed: turned on, it starts the feed as
    // View > Live Feed would.
    if (on && (!m_feed || !m_feed->listening()))
        askAndStartFeed();
    if (!m_feed || !m_feed->listening())
        return nullptr;
    kept::keepPadOn(on);
    m_feed->setPadOn(on);
    showFeed();
    return m_feed;
}

void TMainScreen::showScoringPad()
{
    if (!m_padScreen)
        m_padScreen = new ScoringPadScreen([this](bool on) { return turnPadOn(on); }, this);
    m_padScreen->showPad(m_feed);
    m_padScreen->show();
    m_padScreen->raise();
    m_padScreen->activateWindow();
}

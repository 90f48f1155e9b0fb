// The main screen's part in the live feed and the scoring pad: starting and
// stopping the feed (View > Live Feed, --feed), its note at the right of the
// menu bar, turning the pad on with it, and the pad's window.

#include "Main.h"

#include <QAction>
#include <QLabel>
#include <QUrl>

#include "Application.h"
#include "Feed.h"
#include "Game.h"
#include "Kept.h"
#include "Loader.h"
#include "Outlets.h"
#include "PlainText.h"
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
    keepPairing();
    showFeed();
    return m_feed;
}

void TMainScreen::renewPadCode()
{
    if (!m_feed)
        return;
    m_feed->renewPadCode();
    keepPairing();
}

void TMainScreen::keepPairing()
{
    if (m_feed->padOn() && !kept::keepPadCode(m_feed->padCode()))
        application::notify(this, tr("The scoring pad's pairing cannot be kept for the next run: %1 "
                                     "cannot be made readable by this user alone")
                                      .arg(kept::file()));
    else if (!m_feed->padOn())
        kept::forgetPadCode();
}

void TMainScreen::openFeedToTheNetwork()
{
    if (!m_feed || !m_feed->listening())
        return;
    const QString was = m_feed->address();
    const quint16 port = m_feed->port();
    QString error;
    if (startFeedOn(QStringLiteral("0.0.0.0"), port, false, error))
        return;
    // Back where it was, so that this machine's pages go on.
    QString again;
    startFeedOn(was, port, false, again);
    application::notify(this, tr("The live feed cannot listen on the network on port %1: %2").arg(port).arg(error));
}

void TMainScreen::showScoringPad()
{
    if (!m_padScreen) {
        // A window of its own, not the main screen's: the operator renews
        // the code and hands the pad over whatever window of play is up,
        // while the main screen waits greyed behind it.
        m_padScreen = new ScoringPadScreen({[this](bool on) { return turnPadOn(on); }, [this] { renewPadCode(); },
                                            [this] { openFeedToTheNetwork(); }});
        connect(this, &QObject::destroyed, m_padScreen, [pad = m_padScreen] { delete pad; });
    }
    m_padScreen->showPad(m_feed);
    m_padScreen->show();
    m_padScreen->raise();
    m_padScreen->activateWindow();
}

bool TMainScreen::startFeed(const QString &address, quint16 port, QString &error)
{
    // A port asked for is served on again at the next run; any free port
    // is a new one each time.
    return startFeedOn(address, port, port != 0, error);
}

bool TMainScreen::startFeedOn(const QString &address, quint16 port, bool keepPort, QString &error)
{
    if (!m_feed) {
        outlets::Outlets *outlets = outlets::find(error);
        if (!outlets) {
            m_feedAction->setChecked(false);
            return false;
        }
        m_feed = outlets->newFeed(m_game.asSource(), this);
        // The phones paired in an earlier run stay paired.
        if (kept::padOn())
            m_feed->setPadCode(kept::padCode());
    }
    const bool started = m_feed->start(address, port, error);
    m_feedAction->setChecked(started);
    if (started) {
        m_feedPort = m_feed->port();
        m_feed->setPadOn(kept::padOn());
        keepPairing();
    }
    if (started && keepPort)
        kept::keepFeedPort(port);
    showFeed();
    return started;
}

void TMainScreen::askAndStartFeed()
{
    // The port is asked the first time; after that the feed comes back on it.
    if (m_feedPort == 0) {
        const std::optional<int> port =
            application::askNumber(this, tr("Live Feed"), tr("The port to serve the live feed on:"), 8080, 1, 65535);
        if (!port) {
            m_feedAction->setChecked(false);
            return;
        }
        m_feedPort = static_cast<quint16>(*port);
    }
    const QString localHost = QStringLiteral("127.0.0.1");
    const QString address = m_feed && !m_feed->address().isEmpty() ? m_feed->address() : localHost;
    QString error;
    if (!startFeed(address, m_feedPort, error)) {
        application::notify(this, tr("The live feed cannot start on port %1: %2").arg(m_feedPort).arg(error));
        m_feedPort = 0;
    }
}

void TMainScreen::stopFeed()
{
    if (m_feed)
        m_feed->stop();
    m_feedAction->setChecked(false);
    showFeed();
}

void TMainScreen::showFeed()
{
    if (!m_feed || !m_feed->listening()) {
        m_feedNote->clear();
        plaintext::setToolTip(m_feedNote, QString());
        return;
    }
    // Written as a browser takes it: an IPv6 address in brackets.
    QUrl location;
    location.setScheme(QStringLiteral("http"));
    location.setHost(m_feed->address());
    location.setPort(m_feed->port());
    location.setPath(QStringLiteral("/"));
    const QString where = location.authority();
    if (m_feed->openBeyondThisMachine()) {
        // Two notes in one, each a sentence of its own.
        m_feedNote->setText(
            tr("Live feed open to the network at %1").arg(where)
            + (m_feed->padOn() ? QStringLiteral(" · ") + tr("Scoring pad open to the network") : QString()));
        m_feedNote->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold; padding: 0 6px;"));
    } else {
        m_feedNote->setText(tr("Live feed at %1").arg(where));
        m_feedNote->setStyleSheet(QStringLiteral("padding: 0 6px;"));
    }
    plaintext::setToolTip(m_feedNote, location.toString());
}

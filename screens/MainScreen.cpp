// The main screen made: its parts built and wired to the game, and the
// hand-off from the setup window. The parts are built in the files of their
// own (Main.cpp the table, the players' columns and the buttons; MainMenus,
// MainScaling, MainKept, MainAudience, MainPad), none of which calls back
// into this one.

#include "Main.h"

#include <QTimer>

#include "Application.h"
#include "Button.h"
#include "Game.h"
#include "IdleSync.h"
#include "Kept.h"
#include "Scaler.h"
#include "Setup.h"
#include "colours.h"
#include "fonts.h"

TMainScreen::TMainScreen(Game &game, OnCallWindows &onCall)
    : Form(QStringLiteral("MainScreen"), application::title, {625, 420}, fonts::tahoma(15), colours::black),
      m_game(game),
      m_onCall(onCall)
{
    // The feed comes back on the port it was last served on.
    m_feedPort = kept::feedPort().value_or(0);
    buildMenus();
    buildTable();
    buildPlayerColumns();
    buildPanelsAndButtons();
    // The scoreboard as built is the drawing every size of it is scaled from.
    m_scaler = std::make_unique<Scaler>(m_client);
    resize(firstSize());
    fitTheBoard();
    m_endofbreakbutton->setFocus();
    setDefaultButton(m_endofbreakbutton);
    setFormEnabled(false);

    const auto every = [this](const char *name, int milliseconds, void (TMainScreen::*tick)()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        connect(timer, &QTimer::timeout, this, tick);
        timer->start(milliseconds);
        return timer;
    };
    m_timer1 = every("Timer1", 20, &TMainScreen::Timer1Timer);
    every("Timer2", 100, &TMainScreen::Timer2Timer);
    every("Timer3", 400, &TMainScreen::Timer3Timer);

    // Whatever changes the game, an action, an undo or a resume, is shown
    // in the same turn of the event loop.
    buildKeypad();
    connect(&m_game, &Game::changed, this, [this] {
        Timer2Timer();
        followTheGame();
        showUndoAndRedo();
        showFrameMenu();
        showMisses();
    });
    idlesync::install(this);
}

void TMainScreen::Timer1Timer()
{
    // The timer runs while the setup window is awaited; the hand-off is made
    // once, as the window goes, so that no key pressed just after it finds
    // this window still disabled.
    if (!m_timer1->isActive() || SetupForm->isVisible())
        return;
    m_timer1->stop();
    takeInputWhileAlone();
    takeItsPlace();
    raise();
    activateWindow();
    m_endofbreakbutton->setFocus(Qt::ActiveWindowFocusReason);
    // A game taken up from the record, or a new one from the setup.
    QString why;
    if (const std::int64_t resumed = SetupForm->resumeChosen(); resumed != 0) {
        if (!m_game.onRecord().takeUp(resumed, why))
            application::reportFailure(this, tr("The game cannot be taken up: %1").arg(why));
    } else if (SetupForm->accepted()) {
        m_game.leagues().nameCompetitionOfNewGame(SetupForm->competition());
        m_game.start(*SetupForm->accepted());
    }
    Timer2Timer();
}

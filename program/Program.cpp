/*
 * Builds the program's game and windows while the journal opens on a second thread, then hands the
 * journal to the game. It wires what one window asks of another, and loads the outlets module only
 * when a venue broker is asked for. The report and Past Games windows are made by report() and
 * pastGames() on their first request, which signals connected here trigger. The destructor tears
 * everything down in a fixed order before the game itself goes.
 */
#include "Program.h"

#include <future>

#include "Application.h"
#include "AudienceDisplay.h"
#include "ChangeScoresDialog.h"
#include "Clock.h"
#include "EndOfFrameDialog.h"
#include "EndOfGameDialog.h"
#include "FoulDialog.h"
#include "Loader.h"
#include "MainScreen.h"
#include "PastGamesWindow.h"
#include "ReportWindow.h"
#include "SetupWindow.h"

Program::Program(const OpenJournal &openJournal)
    : m_game([] { return wallclock::now().toMSecsSinceEpoch(); }), m_feed(std::make_unique<LiveFeed>(m_game))
{
    // The windows are made while the journal opens; the first start, which
    // makes its file and waits for the disk, takes no longer for it.
    std::string error;
    // The other thread writes `error`. This thread reads it only after get() below has returned,
    // which waits for that thread to finish.
    std::future<std::unique_ptr<journal::Journal>> opening =
        std::async(std::launch::async, [&openJournal, &error] { return openJournal(error); });
    makeWindows();
    std::unique_ptr<journal::Journal> journal = opening.get();
    // The game receives the reason along with the journal, which may be null, and decides from
    // them whether games are saved.
    m_game.keepIn(std::move(journal), QString::fromStdString(error));
}

void Program::makeWindows()
{
    m_mainScreen = std::make_unique<MainScreen>(m_game, *m_feed);
    MainScreen &main = *m_mainScreen;
    main.takeItsPlace();
    main.showForm();
    m_setup = std::make_unique<SetupWindow>();
    m_setup->stayInFrontOf(&main);
    QObject::connect(m_setup.get(), &Form::shownOrHidden, &main, &MainScreen::takeOverFromSetup);
    m_endOfFrame = std::make_unique<EndOfFrameDialog>(m_game);
    m_changeScores = std::make_unique<ChangeScoresDialog>(m_game);
    m_foul = std::make_unique<FoulDialog>(m_game);
    m_endOfGame = std::make_unique<EndOfGameDialog>();
    main.keepInFront({m_setup.get(), m_endOfFrame.get(), m_changeScores.get(), m_foul.get(), m_endOfGame.get()});
    // Only these four dialogs connect to takeInputWhileAlone. The setup window connects to
    // takeOverFromSetup instead.
    for (Form *dialog : {static_cast<Form *>(m_endOfFrame.get()), static_cast<Form *>(m_changeScores.get()),
                         static_cast<Form *>(m_foul.get()), static_cast<Form *>(m_endOfGame.get())}) {
        dialog->stayInFrontOf(&main);
        QObject::connect(dialog, &Form::shownOrHidden, &main, &MainScreen::takeInputWhileAlone);
    }
    // Undo and redo reach back from the end of a frame and of the game.
    main.lendUndoAndRedo(m_endOfFrame.get());
    main.lendUndoAndRedo(m_endOfGame.get());

    // Each lambda has the main screen or the end-of-game dialog as its context, so the connection
    // ends when that window is destroyed.
    QObject::connect(&main, &MainScreen::reportAsked, &main, [this] { report().showGameInPlay(m_mainScreen.get()); });
    QObject::connect(&main, &MainScreen::pastGamesAsked, &main, [this] { pastGames().open(m_mainScreen.get()); });
    QObject::connect(m_endOfGame.get(), &EndOfGameDialog::reportAsked, m_endOfGame.get(),
                     [this] { report().showGameInPlay(m_endOfGame.get()); });
    QObject::connect(m_endOfGame.get(), &EndOfGameDialog::exitAsked, m_endOfGame.get(),
                     [this] { m_mainScreen->exitProgram(m_endOfGame.get()); });
    main.reopenAudience();
}

Program::~Program()
{
    // Windows made on request go first, then the dialogs, the main screen and the feed. The game,
    // which LiveFeed was built on, and the publisher are destroyed only after this body, as
    // members in reverse order of declaration.
    m_pastGames.reset();
    m_report.reset();
    m_endOfGame.reset();
    m_foul.reset();
    m_changeScores.reset();
    m_endOfFrame.reset();
    m_setup.reset();
    m_mainScreen.reset();
    m_feed.reset();
}

bool Program::publishTo(const mqtt::Settings &venue, QString &error)
{
    outlets::Outlets *outlets = outlets::find(error);
    if (!outlets)
        return false;
    // Assigning a new publisher deletes any earlier one.
    m_publisher = outlets->newPublisher(venue, m_game.asSource());
    return true;
}

bool Program::openTheGame(bool resumeTheLatest)
{
    // Zero stands for no game to take up.
    std::int64_t resumeAtOnce = 0;
    if (resumeTheLatest) {
        // The first entry of unfinished() is the one taken up.
        const std::vector<journal::GameSummary> unfinished = m_game.onRecord().unfinished();
        if (!unfinished.empty())
            resumeAtOnce = unfinished.front().id;
    }
    if (resumeAtOnce != 0) {
        m_setup->takeUpAtOnce(resumeAtOnce);
    } else {
        // unfinished() is asked again here, so the setup window gets the full list.
        m_setup->offerResume(m_game.onRecord().unfinished());
        m_setup->showForm();
    }
    // A journal that cannot be used leaves the program scoring, unsaved. The
    // notice stands in front of the setup window, if it is open.
    if (!m_game.saved())
        application::notify(m_mainScreen.get(),
                            m_game.notSavedBecause() + QStringLiteral(". Games are not being saved"));
    return resumeAtOnce != 0;
}

AudienceDisplay *Program::audienceDisplay() const
{
    return m_mainScreen->audienceDisplay();
}

ReportWindow &Program::report()
{
    if (!m_report) {
        // Made once and reused afterwards. The scoring keys are lent only at this creation.
        m_report = std::make_unique<ReportWindow>(m_game);
        // Opened beside the game in play, it scores as the main screen does.
        m_mainScreen->lendScoringKeys(m_report.get());
    }
    return *m_report;
}

PastGamesWindow &Program::pastGames()
{
    if (!m_pastGames) {
        // Past Games gets report() rather than a window of its own, so a report it opens is the
        // same window the main screen uses.
        m_pastGames =
            std::make_unique<PastGamesWindow>(m_game, *m_mainScreen, [this]() -> ReportWindow & { return report(); });
        m_mainScreen->lendScoringKeys(m_pastGames.get());
        // A report of a game deleted goes with it.
        QObject::connect(m_pastGames.get(), &PastGamesWindow::deleting, m_pastGames.get(), [this](std::int64_t id) {
            // The report closes only when it shows the game being deleted.
            if (m_report && m_report->gameOnRecord() == id)
                m_report->close();
        });
    }
    return *m_pastGames;
}

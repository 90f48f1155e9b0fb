#include "Windows.h"

#include <QAction>
#include <QApplication>

#include "Application.h"
#include "Chngesco.h"
#include "DeferredIcons.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Game.h"
#include "Main.h"
#include "OnCallWindows.h"
#include "Setup.h"

namespace {

// While the window is open, the operator is in the middle of a step at the
// desk: it takes its own step as it closes, and no other hand takes one.
void holdsTheDesk(Form *window, Desk &desk, Desk::Task task)
{
    QObject::connect(window, &Form::shownOrHidden, window, [window, &desk, task] {
        if (window->isVisible())
            desk.hold(window, task);
        else
            desk.letGo(window);
    });
}

// A question is waiting while a message box or a question of the window
// system's holds up the other windows; a notice, which asks nothing, does
// not hold up play.
bool aQuestionWaits()
{
    const QWidget *box = QApplication::activeModalWidget();
    return box && box->objectName() != QLatin1String("NoticeMessage");
}

} // namespace

ProgramWindows::ProgramWindows(Game &game)
    : m_game(game),
      m_onCall(std::make_unique<OnCallWindows>(game, [](QWidget *window) { MainScreen->lendScoringKeys(window); }))
{
    static const bool styled = [] {
        QApplication::setStyle(new DeferredIconsStyle);
        return true;
    }();
    (void)styled;
    MainScreen = new TMainScreen(game, *m_onCall);
    MainScreen->takeItsPlace();
    MainScreen->showForm();
    SetupForm = new TSetupForm;
    SetupForm->stayInFrontOf(MainScreen);
    QObject::connect(SetupForm, &Form::shownOrHidden, MainScreen, &TMainScreen::Timer1Timer);
    Form1 = new TForm1(game);
    Form2 = new TForm2(game);
    Form3 = new TForm3(game);
    Form4 = new TForm4(game, m_onCall->report);
    for (Form *dialog : {static_cast<Form *>(Form1), static_cast<Form *>(Form2), static_cast<Form *>(Form3),
                         static_cast<Form *>(Form4)}) {
        dialog->stayInFrontOf(MainScreen);
        QObject::connect(dialog, &Form::shownOrHidden, MainScreen, &TMainScreen::takeInputWhileAlone);
    }
    // The main screen's menus are out of reach while the setup window is up:
    // the windows over the record, the scoring pad's (the pad scores on while
    // a game is set up) and the help are offered in it too.
    QList<QAction *> records;
    for (const char *name : {"actionPastGames", "actionPlayers", "actionLeagueTable", "actionCollectResults",
                             "actionScoringPad", "actionKeys", "actionAbout"})
        records << MainScreen->findChild<QAction *>(QString::fromLatin1(name));
    SetupForm->offerRecords(records);
    holdsTheDesk(SetupForm, game.desk(), Desk::Task::settingUp);
    holdsTheDesk(Form2, game.desk(), Desk::Task::changingTheScores);
    holdsTheDesk(Form3, game.desk(), Desk::Task::enteringAFoul);
    game.desk().seeQuestionsBy(aQuestionWaits);
    // Undo and redo reach back from the end of a frame and of the game; a
    // new game is set up from the end of the game too.
    for (const char *name : {"actionUndo", "actionRedo"}) {
        QAction *action = MainScreen->findChild<QAction *>(QString::fromLatin1(name));
        Form1->addAction(action);
        Form4->addAction(action);
    }
    Form4->offerNewGame(MainScreen->findChild<QAction *>(QStringLiteral("actionNewGame")));
    MainScreen->reopenAudience();
}

void ProgramWindows::openTheGame(std::int64_t resumeAtOnce)
{
    if (resumeAtOnce != 0) {
        SetupForm->takeUpAtOnce(resumeAtOnce);
    } else {
        SetupForm->offerResume(m_game.onRecord().unfinished());
        SetupForm->showForm();
    }
    // A journal that cannot be used leaves the program scoring, unsaved. The
    // notice stands in front of the setup window, if it is open.
    if (!m_game.saved())
        application::notify(MainScreen, m_game.notSavedBecause() + QStringLiteral(". Games are not being saved"));
}

ProgramWindows::~ProgramWindows()
{
    // Those made on call first: they may follow the windows of play.
    m_onCall.reset();
    // The game outlives the windows: nothing of theirs stays at its desk.
    for (const QObject *window :
         {static_cast<QObject *>(SetupForm), static_cast<QObject *>(Form2), static_cast<QObject *>(Form3)})
        m_game.desk().letGo(window);
    m_game.desk().seeQuestionsBy({});
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    delete SetupForm;
    delete MainScreen;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    SetupForm = nullptr;
    MainScreen = nullptr;
}

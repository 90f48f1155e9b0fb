#include "Windows.h"

#include <QAction>

#include "Application.h"
#include "Audience.h"
#include "Chngesco.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Game.h"
#include "League.h"
#include "Main.h"
#include "PastGames.h"
#include "PlayerPage.h"
#include "Players.h"
#include "Report.h"
#include "Setup.h"

void makeWindows(Game &game)
{
    MainScreen = new TMainScreen(game);
    MainScreen->takeItsPlace();
    MainScreen->showForm();
    SetupForm = new TSetupForm;
    SetupForm->stayInFrontOf(MainScreen);
    QObject::connect(SetupForm, &Form::shownOrHidden, MainScreen, &TMainScreen::Timer1Timer);
    Form1 = new TForm1(game);
    Form2 = new TForm2(game);
    Form3 = new TForm3(game);
    Form4 = new TForm4(game);
    for (Form *dialog : {static_cast<Form *>(Form1), static_cast<Form *>(Form2), static_cast<Form *>(Form3),
                         static_cast<Form *>(Form4)}) {
        dialog->stayInFrontOf(MainScreen);
        QObject::connect(dialog, &Form::shownOrHidden, MainScreen, &TMainScreen::takeInputWhileAlone);
    }
    // Undo and redo reach back from the end of a frame and of the game.
    for (const char *name : {"actionUndo", "actionRedo"}) {
        QAction *action = MainScreen->findChild<QAction *>(QString::fromLatin1(name));
        Form1->addAction(action);
        Form4->addAction(action);
    }
    MainScreen->reopenAudience();
}

void openTheGame(Game &game, std::int64_t resumeAtOnce)
{
    if (resumeAtOnce != 0) {
        SetupForm->takeUpAtOnce(resumeAtOnce);
    } else {
        SetupForm->offerResume(game.onRecord().unfinished());
        SetupForm->showForm();
    }
    // A journal that cannot be used leaves the program scoring, unsaved. The
    // notice stands in front of the setup window, if it is open.
    if (!game.saved())
        application::notify(MainScreen, game.notSavedBecause() + QStringLiteral(". Games are not being saved"));
}

void destroyWindows()
{
    delete LeagueScreen;
    LeagueScreen = nullptr;
    delete PlayerPage;
    PlayerPage = nullptr;
    delete PlayersScreen;
    PlayersScreen = nullptr;
    delete PastGamesScreen;
    PastGamesScreen = nullptr;
    delete ReportScreen;
    ReportScreen = nullptr;
    delete AudienceScreen;
    AudienceScreen = nullptr;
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

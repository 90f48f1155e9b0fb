#include "Windows.h"

#include "Chngesco.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Main.h"
#include "Setup.h"

void createWindows()
{
    match = scoring::MatchState{};
    MainScreen = new TMainScreen;
    MainScreen->showForm();
    SetupForm = new TSetupForm;
    SetupForm->stayInFrontOf(MainScreen);
    SetupForm->showForm();
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    for (Form *dialog : {static_cast<Form *>(Form1), static_cast<Form *>(Form2), static_cast<Form *>(Form3),
                         static_cast<Form *>(Form4)})
        dialog->stayInFrontOf(MainScreen);
}

void destroyWindows()
{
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

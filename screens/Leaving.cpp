#include "Leaving.h"

#include <QCoreApplication>
#include <QString>

#include "Application.h"
#include "Game.h"

namespace {

// The context of the questions asked before the game is left.
struct Leaving
{
    Q_DECLARE_TR_FUNCTIONS(Leaving)
};

} // namespace

bool leaveTheGameInPlay(Game &game, QWidget *over, const QString &toDo)
{
    // Steps the disk has not taken would be lost with the game left: the
    // operator is asked first, "No" being the answer Enter gives.
    if (const std::size_t unsaved = game.saveWhatIsLeft(); unsaved > 0) {
        //: %1 why the step is not on disk; %2 what the operator is about to do: "Exit"
        const QString question = unsaved == 1
                                   ? Leaving::tr("1 step is not saved: %1. %2 anyway?")
                                   //: %n steps of the game not on disk (2 or more); %1 why; %2
                                   //: what the operator is about to do: "Exit"
                                   : Leaving::tr("%n steps are not saved: %1. %2 anyway?", nullptr, int(unsaved));
        return application::confirm(over, question.arg(game.whyNotSaved(), toDo));
    }
    return true;
}

bool exitTheProgram(Game &game, QWidget *over)
{
    //: What the operator is about to do, in "… Exit anyway?"
    if (!leaveTheGameInPlay(game, over, Leaving::tr("Exit")))
        return false;
    application::end(0);
    return true;
}

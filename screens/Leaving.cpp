#include "Leaving.h"

#include <QString>

#include "Application.h"
#include "Game.h"

bool leaveTheGameInPlay(Game &game, QWidget *over, const QString &toDo)
{
    // Steps the disk has not taken would be lost with the game left: the
    // operator is asked first, "No" being the answer Enter gives.
    if (const std::size_t unsaved = game.saveWhatIsLeft(); unsaved > 0) {
        const QString steps = unsaved == 1 ? QStringLiteral("1 step is") : QStringLiteral("%1 steps are").arg(unsaved);
        return application::confirm(
            over, QStringLiteral("%1 not saved: %2. %3 anyway?").arg(steps, game.whyNotSaved(), toDo));
    }
    return true;
}

bool exitTheProgram(Game &game, QWidget *over)
{
    if (!leaveTheGameInPlay(game, over, QStringLiteral("Exit")))
        return false;
    application::end(0);
    return true;
}

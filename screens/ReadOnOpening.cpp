/*
 * Records the game's change count when a window reads the game, and later reports over that window
 * if the count has since moved.
 */
#include "ReadOnOpening.h"

#include <QString>

#include "Application.h"
#include "Game.h"

void ReadOnOpening::read()
{
    m_read = m_game.changes();
}

bool ReadOnOpening::movedOn(QWidget *window) const
{
    if (m_game.changes() == m_read)
        return false;
    application::reportFailure(window, QStringLiteral("The game changed while this window was open: it now shows "
                                                      "the game as it stands. Check it and press OK again"));
    return true;
}

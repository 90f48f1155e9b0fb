#pragma once
// End of Game: the game is over. "Exit" ends the program; "Report..."
// shows the game's report in front, leaving this window open behind it.

#include "Form.h"

class Game;

class TForm4 : public Form
{
    Q_OBJECT
public:
    explicit TForm4(Game &game);

private:
    void Button1Click();
    void reportbuttonClick();

    Game &m_game;
};

extern TForm4 *Form4;

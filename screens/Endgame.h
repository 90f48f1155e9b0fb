#pragma once
// End of Game: the game is over. "Exit" ends the program; "Report..."
// shows the game's report in front, leaving this window open behind it.

#include "Form.h"
#include "OnCall.h"

class Game;
class TReportScreen;

class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4(Game &game, OnCall<TReportScreen> &report);

private:
    void Button1Click();
    void reportbuttonClick();

    Game &m_game;
    OnCall<TReportScreen> &m_report;
};

extern TForm4 *Form4;

#pragma once
// End of Game: the game is over. "Exit" ends the program; "Report..."
// shows the game's report in front, leaving this window open behind it;
// "New Game..." (Ctrl+N) sets up the next game without leaving the program.

#include "Form.h"
#include "OnCall.h"

class Game;
class QAction;
class TReportScreen;

class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4(Game &game, OnCall<TReportScreen> &report);

    // The main screen's Game > New Game..., offered here as a button and by
    // its key, for the main screen's menus are out of reach behind this window.
    void offerNewGame(QAction *newGame);

private:
    void Button1Click();
    void reportbuttonClick();

    Game &m_game;
    OnCall<TReportScreen> &m_report;
    QPushButton *m_newGame = nullptr;
};

extern TForm4 *Form4;

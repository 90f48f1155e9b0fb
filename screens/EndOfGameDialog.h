#pragma once
// End of Game: the game is over. "Exit" ends the program; "Report..."
// shows the game's report in front, leaving this window open behind it.

#include "Form.h"

class EndOfGameDialog : public Form
{
    Q_OBJECT
public:
    EndOfGameDialog();

signals:
    void exitAsked();
    void reportAsked();
};

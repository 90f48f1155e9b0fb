#pragma once
// End of Frame: names the winner of the frame just ended, or, on level scores,
// asks which player won the black that settles it. Closing it sets up the next
// frame and ends the game when a player has won enough frames.

#include "Form.h"

class Button;
class ColourLabel;

class TForm1 : public Form {
    Q_OBJECT
public:
    TForm1();

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void finish();

    ColourLabel *m_message = nullptr;
    Button *m_player1 = nullptr;
    Button *m_player2 = nullptr;
    Button *m_ok = nullptr;
};

extern TForm1 *Form1;

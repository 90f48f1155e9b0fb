#pragma once
// End of Frame: names the winner of the frame just ended, or, on level scores,
// asks which player won the black that settles it. It is open while the game
// has a frame over; answering it closes the frame, which sets up the next one
// or ends the game.

#include "Form.h"

class Button;
class ColourLabel;
class Game;

class TForm1 : public Form
{
    Q_OBJECT
public:
    explicit TForm1(Game &game);

protected:
    void FormShow() override;
    void hideEvent(QHideEvent *event) override;
    void retranslate() override;

private:
    // The message, and the names to choose from on a level frame; opening,
    // the keys go where the answer is given.
    void showTheOutcome(bool opening);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    Game &m_game;
    ColourLabel *m_message = nullptr;
    Button *m_player1 = nullptr;
    Button *m_player2 = nullptr;
    Button *m_ok = nullptr;
};

extern TForm1 *Form1;

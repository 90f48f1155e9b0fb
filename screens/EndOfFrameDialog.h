#pragma once
// End of Frame: names the winner of the frame just ended, or, on level scores,
// asks which player won the black that settles it. It is open while the game
// has a frame over; answering it closes the frame, which sets up the next one
// or ends the game.

#include "Form.h"

class Button;
class ColourLabel;
class Game;

class EndOfFrameDialog : public Form
{
    Q_OBJECT
public:
    explicit EndOfFrameDialog(Game &game);

protected:
    void beforeShowing() override;
    void hideEvent(QHideEvent *event) override;

private:
    // Closes the frame; on level scores, for the winner of the black.
    void closeFrame(int winner = 0);

    Game &m_game;
    ColourLabel *m_message = nullptr;
    Button *m_player1 = nullptr;
    Button *m_player2 = nullptr;
    Button *m_ok = nullptr;
};

#pragma once
// Change Scores: corrects both frame scores and, while reds are left, the
// number of reds. Nothing is written unless every entry reads as a number.

#include "Form.h"

class ColourLabel;
class EditBox;
class Game;

class ChangeScoresDialog : public Form
{
    Q_OBJECT
public:
    explicit ChangeScoresDialog(Game &game);

protected:
    void beforeShowing() override;
    bool mayClose() override;

private:
    Game &m_game;
    ColourLabel *m_player1 = nullptr;
    ColourLabel *m_player2 = nullptr;
    ColourLabel *m_redsCaption = nullptr;
    EditBox *m_player1Score = nullptr;
    EditBox *m_player2Score = nullptr;
    EditBox *m_reds = nullptr;
};

#pragma once
// Change Scores: corrects both frame scores and, while reds are left, the
// number of reds. Nothing is written unless every entry reads as a number.

#include "Form.h"
#include "ReadOnOpening.h"

class ColourLabel;
class EditBox;
class Game;

class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(Game &game);

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    Game &m_game;
    ReadOnOpening m_read;
    ColourLabel *m_player1 = nullptr;
    ColourLabel *m_player2 = nullptr;
    ColourLabel *m_redsCaption = nullptr;
    EditBox *m_p1score = nullptr;
    EditBox *m_p2score = nullptr;
    EditBox *m_reds = nullptr;
};

extern TForm2 *Form2;

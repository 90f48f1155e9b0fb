#pragma once
// Foul: names the player at the table as the one who fouled and asks what the
// foul is worth; "OK" gives the points to the opponent. 0 cancels the foul.

#include "Form.h"

class ColourLabel;
class EditBox;
class Game;

class TForm3 : public Form {
    Q_OBJECT
public:
    explicit TForm3(Game &game);

protected:
    void FormShow() override;
    bool FormClose() override;

    Game &m_game;
    ColourLabel *m_question = nullptr;
    EditBox *m_points = nullptr;
};

extern TForm3 *Form3;

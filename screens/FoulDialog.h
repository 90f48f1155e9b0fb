#pragma once
// Foul: names the player at the table as the one who fouled and asks what the
// foul is worth; "OK" gives the points to the opponent. 0 cancels the foul.
// "Miss" marks a foul the referee called a miss.

#include "Form.h"

class ColourLabel;
class QCheckBox;
class EditBox;
class Game;

class FoulDialog : public Form
{
    Q_OBJECT
public:
    explicit FoulDialog(Game &game);

protected:
    void beforeShowing() override;
    bool mayClose() override;

    Game &m_game;
    ColourLabel *m_question = nullptr;
    EditBox *m_points = nullptr;
    QCheckBox *m_miss = nullptr;
};

#pragma once
// Foul: names the player at the table as the one who fouled and asks what the
// foul is worth; "OK" gives the points to the opponent. 0 cancels the foul.
// "Miss" marks a foul the referee called a miss.

#include "Form.h"
#include "ReadOnOpening.h"

class ColourLabel;
class QCheckBox;
class EditBox;
class Game;

class TForm3 : public Form
{
    Q_OBJECT
public:
    explicit TForm3(Game &game);

protected:
    void FormShow() override;
    bool FormClose() override;
    void retranslate() override;

private:
    // Names the player at the table as the one who fouled, as the game
    // stands when the window opens.
    void showTheFouler();
    void askWhatTheFoulIsWorth();

    Game &m_game;
    ReadOnOpening m_read;
    ColourLabel *m_question = nullptr;
    EditBox *m_points = nullptr;
    QCheckBox *m_miss = nullptr;
};

extern TForm3 *Form3;

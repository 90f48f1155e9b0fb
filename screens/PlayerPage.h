#pragma once
// A player's page: their figures over every game on record, their games,
// last played first (a double-click, or Enter, opens a game's report), and
// a chart of their highest break in each game over time. Saved as a PDF or
// CSV. One window, opened from Players; it holds up no other.

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "league.h"

class BreakChart;
class Game;
class QLabel;
class QTableWidget;

class TPlayerPage : public QWidget
{
    Q_OBJECT
public:
    explicit TPlayerPage(Game &game);

    // Shows the player's page, read afresh, in front; false, with the
    // reason, when it cannot be read.
    bool showPlayer(const std::string &key, QString &error);
    const std::string &player() const { return m_key; }

private:
    void display(const league::PlayerPage &page);
    void reportOfChosen();
    void savePdf();
    void saveCsv();

    Game &m_play;
    std::string m_key;
    league::PlayerPage m_page;
    QLabel *m_name = nullptr;
    QLabel *m_figures = nullptr;
    QTableWidget *m_games = nullptr;
    BreakChart *m_chart = nullptr;
};

extern TPlayerPage *PlayerPage;

// The player's page window, made the first time it is asked for.
TPlayerPage &playerPage(Game &game);

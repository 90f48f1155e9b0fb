#pragma once
// A player's page: their figures over every game on record, their games,
// last played first (a double-click, or Enter, opens a game's report), and
// a chart of their highest break in each game over time. Saved as a PDF or
// CSV. One window, opened from Players; it holds up no other.

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "OnCall.h"
#include "league.h"

class BreakChart;
class Game;
class QLabel;
class QTableWidget;
class TReportScreen;

class TPlayerPage : public QWidget
{
    Q_OBJECT
public:
    // A game's report opens in the report window.
    TPlayerPage(Game &game, OnCall<TReportScreen> &report);

    // Shows the player's page, read afresh, in front of the window it was
    // asked from; false, with the reason, when it cannot be read.
    bool showPlayer(const std::string &key, const QWidget *over, QString &error);
    const std::string &player() const { return m_key; }

private:
    void display(const league::PlayerPage &page);
    void reportOfChosen();
    void savePdf();
    void saveCsv();

    Game &m_play;
    OnCall<TReportScreen> &m_report;
    std::string m_key;
    league::PlayerPage m_page;
    QLabel *m_name = nullptr;
    QLabel *m_figures = nullptr;
    QTableWidget *m_games = nullptr;
    BreakChart *m_chart = nullptr;
};

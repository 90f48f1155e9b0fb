#pragma once
// The league table: one competition's standings over a span of days (open
// at either end), ordered by points, frame difference, the result between
// the tied players and frames for; under it, the results of every game and
// the breaks of 50 and over. The points for a win, a draw of frames and a
// loss are the competition's, changed here for every table of it. Saved as
// a PDF or CSV. It holds up no other window.

#include <array>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "board.h"
#include "league.h"

class Game;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;
class QTableWidget;

class TLeagueScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TLeagueScreen(Game &game);

    // Reads the competitions and the table afresh, and shows the window in
    // front of the one it was asked from, which has the keys again when it
    // closes.
    void open(QWidget *over);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildChoice();
    QWidget *buildPoints();
    void listCompetitions();
    void competitionChosen();
    void pointsChanged();
    void showTable();
    void followTheGameInPlay();
    void savePdf();
    void saveCsv();

    Game &m_play;
    QComboBox *m_competition = nullptr;
    QLabel *m_competitionLabel = nullptr;
    std::array<QLabel *, 3> m_pointsLabels{}; // before the points for a win, a draw, a loss
    QCheckBox *m_fromOn = nullptr;
    QDateEdit *m_from = nullptr;
    QCheckBox *m_toOn = nullptr;
    QDateEdit *m_to = nullptr;
    QSpinBox *m_win = nullptr;
    QSpinBox *m_draw = nullptr;
    QSpinBox *m_loss = nullptr;
    QLabel *m_note = nullptr;
    QTableWidget *m_standings = nullptr;
    QTableWidget *m_results = nullptr;
    QTableWidget *m_breaks = nullptr;
    std::optional<league::Table> m_table;
    QPointer<QWidget> m_over;
    bool m_showingPoints = false;
    bool m_gameOver = false;
};

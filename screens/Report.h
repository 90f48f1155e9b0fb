#pragma once
// The report of a game: its players, result, date and length; a table of
// its frames, their scores marked with who broke off and a frame won
// otherwise than on the scores, with a legend of the marks; its breaks of
// 20 and over; and the chart of the chosen frame's scores against the time.
// It shows the game in play, following it as it is played, or a game on
// record as it was left. One window, opened from the Game menu, from the End
// of Game window and from Past Games; it holds up no other window.

#include <cstdint>
#include <optional>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "board.h"
#include "journal.h"
#include "record.h"

class FrameChart;
class Game;
class QLabel;
class QTableWidget;

class TReportScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TReportScreen(Game &game);

    // Shows the game in play, in front of the window it was asked from,
    // which has the keys again when the report closes.
    void showGameInPlay(QWidget *over);
    // Shows a game on record as it stands; false, with the reason, when it
    // cannot be read. The game in play, asked for by its number, is followed.
    bool showGameOnRecord(std::int64_t id, QWidget *over, QString &error);

    // The game on record it shows; 0 while it follows the game in play.
    std::int64_t gameOnRecord() const { return m_onRecord; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildTables();
    QWidget *buildChart();
    void present(QWidget *over);

    // The game in play: its header follows the board at once; its frames,
    // breaks and chart, read from the record, a moment later, once for a
    // burst of steps.
    void gameChanged();
    void readGameInPlay();
    void showInPlay(const scoring::Board &board);

    void display(record::Game game);
    void showHeader();
    void showFrames();
    void showBreaks();
    void showChosenFrame();
    void chooseFrame(int row);

    Game &m_play;
    std::int64_t m_onRecord = 0;
    // Where the game shown was played, when it was collected from a venue.
    std::optional<journal::Origin> m_playedAt;
    bool m_followsPlay = false;
    bool m_stale = false;
    record::Game m_game;
    QTimer m_readAgain;
    QPointer<QWidget> m_over;

    QLabel *m_names = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_when = nullptr;
    QLabel *m_totals = nullptr;
    QTableWidget *m_frames = nullptr;
    QLabel *m_legend = nullptr;
    QLabel *m_breaksTitle = nullptr;
    QTableWidget *m_breaks = nullptr;
    QLabel *m_chartTitle = nullptr;
    FrameChart *m_chart = nullptr;
};

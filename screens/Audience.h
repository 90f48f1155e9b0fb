#pragma once
// The audience display: the score for the players and the audience, in
// letters large enough to read across the room, on a second screen or in a
// window of its own. It has no controls and never takes the keys from the
// operator's windows; it shows the game it is given, following every change
// at once.

#include <array>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "board.h"

class FitLabel;
class Game;

class TAudienceScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TAudienceScreen(Game &game);

    // Full screen on a screen other than the operator's when the desktop
    // has one, the kept screen if it is one of them; otherwise a window
    // beside the operator's, within the free area of the same screen.
    void open(QWidget &operatorWindow, const QString &keptScreen = QString());
    void toggleFullScreen();

    // Every figure from the game's board, and the frame's running time from
    // the clock. The display follows every change of the game by itself.
    void refresh();

signals:
    // Closed by its window's close box or by the window system.
    void closed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Side
    {
        FitLabel *name = nullptr;
        FitLabel *score = nullptr;
        FitLabel *highestBreak = nullptr;
        QWidget *atTheTable = nullptr; // a bar under the name of the player at the table
    };

    // The window's title and what a screen reader calls each figure.
    void nameTheFigures();
    void layOut();
    void showFrameTime();
    void setFullScreen(bool full);
    void placeBeside(const QWidget &operatorWindow);
    // Placed before the window system framed it, its frame may stand out of
    // the screen's free area once framed: it is moved, and made smaller if
    // it must be, to lie within it.
    void keepWithinTheScreen();

    Game &m_game;
    QPointer<QWidget> m_operatorWindow;
    std::array<Side, 2> m_sides;
    FitLabel *m_frames = nullptr;
    FitLabel *m_bestOf = nullptr;
    FitLabel *m_break = nullptr;
    FitLabel *m_ballOn = nullptr;
    QWidget *m_ballOnDisc = nullptr;
    FitLabel *m_remaining = nullptr;
    FitLabel *m_snookers = nullptr;
    FitLabel *m_misses = nullptr;
    FitLabel *m_result = nullptr;
    FitLabel *m_frame = nullptr;
    QTimer m_clock;                   // ticks the frame's running time
    int m_breakSide = -1;             // the side the break stands under
    bool m_warningsShareARow = false; // the snookers and the misses, side by side
    QRect m_normalPlace;              // where it stood before it went full screen
    QTimer m_beingFramed;             // looks at its frame while the window system frames it
    QTimer m_framedBy;                // how long that takes at most
};

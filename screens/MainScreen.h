#pragma once
// The main scoring screen: the drawn table whose balls the operator presses as
// they are potted, both players' figures, the ball on, and the buttons of play.
// It shows the game it is given and asks it to take the operator's actions;
// it changes nothing of the game itself.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Form.h"
#include "actions.h"
#include "board.h"

class AudienceDisplay;
class Button;
class ChangeScoresDialog;
class ColourLabel;
class EndOfFrameDialog;
class EndOfGameDialog;
class FoulDialog;
class Game;
class GroupBox;
class LiveFeed;
class Panel;
class QAction;
class QLabel;
class QMenuBar;
class QTimer;
class SetupWindow;
class Shape;
namespace keypad {
class NumLockOff;
}

class MainScreen : public Form
{
    Q_OBJECT
public:
    // Shows the game and turns the live feed on and off from its menu.
    MainScreen(Game &game, LiveFeed &feed);
    ~MainScreen() override;

    // The windows that stand in front of this screen, made after it: while
    // any is open the screen takes no input. The setup window hands the
    // game over as it closes; End of Frame and End of Game follow the game.
    struct InFront
    {
        SetupWindow *setup = nullptr;
        EndOfFrameDialog *endOfFrame = nullptr;
        ChangeScoresDialog *changeScores = nullptr;
        FoulDialog *foul = nullptr;
        EndOfGameDialog *endOfGame = nullptr;
    };
    void keepInFront(const InFront &windows);
    // Whether a window in front of this screen is waiting for an answer:
    // the setup, End of Frame, Change Scores or Foul.
    bool answerAwaited() const;

    // Ends the frame in play; the End of Frame window decides it.
    void endFrame();

    // The refresh: every text, colour and per-player visibility, and the
    // balls on the drawn table, from the game. Ticks every 100 ms for the
    // clock and runs at once after every change of the game.
    void refresh();
    // The blink of the highest-break labels, every 400 ms.
    void blink();

    // Shows the setup window again for a new game, filled with the names
    // and the frames to win of the game in play.
    void newGame();

    // The windows in front of the screen follow the game: End of Frame while
    // a frame is over, End of Game once it is won. The screen takes input
    // while no other window of the program is open.
    void followTheGame();
    // Takes input while no other window of the program is open.
    void takeInputWhileAlone();
    // The hand-off from the setup window, once it is closed: this screen
    // takes the keys and the game starts, or is taken up, as it says.
    void takeOverFromSetup();

    // Ends the run, once the operator agrees (asked over the given window)
    // when steps of play are not saved; false when they stay.
    bool exitProgram(QWidget *over);
    // True once the operator may leave the game in play for another (or for
    // none, at Exit): no step of it is unsaved, or the operator, asked over
    // the given window whether to do so all the same, says yes.
    bool leaveTheGameInPlay(QWidget *over, const QString &toDo);

    // Gives a window the keys of play, the balls' and the buttons', as the
    // keypad types them on this screen; the window keeps Enter, the arrows
    // and Tab for its own controls.
    void lendScoringKeys(QWidget *window) const;
    // Gives a window the menu's Undo and Redo, with their keys.
    void lendUndoAndRedo(QWidget *window) const;
    // Stands where it stood at the end of the last run, or centred when that
    // place is no longer on a screen (or there is none).
    void takeItsPlace();
    // Opens the audience display if it was open at the end of the last run,
    // on the screen it was on.
    void reopenAudience();
    // The audience display, once it has been opened.
    AudienceDisplay *audienceDisplay() const { return m_audience.get(); }

signals:
    // Game > Report... and Game > Past Games...: the windows are made by
    // whoever owns the windows, the first time they are asked for.
    void reportAsked();
    void pastGamesAsked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    struct PlayerColumn;

    void buildMenus();
    void placeUnderTheBar(int barHeight);
    void buildTable();
    void buildPlayerColumns();
    void buildPanelsAndButtons();

    void potRed();
    void potColour(scoring::Colour colour);
    void potFreeBall();
    void endBreak();
    void showFoulDialog();
    void showChangeScoresDialog();
    void endTheRun();

    void keepNamesOffTheFrames();
    void showRemaining();
    void showBallsOnTable();
    const PlayerColumn &columnOf(int player) const;
    void showPlayerAtTheTable(int player);
    void blinkRecords(const PlayerColumn &at, const PlayerColumn &away, std::int16_t brk, std::int16_t frameRecord,
                      std::int16_t gameRecord);
    void showUndoAndRedo();
    void showFrameMenu();
    void showMisses();
    void buildKeypad();
    QAction *keyOfPlay(const char *name, Qt::Key key, const std::function<void()> &press);
    void showAudience(bool open);
    void keepAudience(bool open);
    void keepPlace();
    void askAndStartFeed();
    void showFeed(bool on);

    Game &m_game;
    LiveFeed &m_feed;
    InFront m_inFront;
    std::unique_ptr<AudienceDisplay> m_audience;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QLabel *m_savingNote = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_playAgain = nullptr;
    std::array<QAction *, 2> m_awardFrame{};
    QLabel *m_missNote = nullptr;
    QAction *m_audienceAction = nullptr;
    QAction *m_audienceFullScreen = nullptr;
    QAction *m_feedAction = nullptr;
    QList<QAction *> m_scoringKeys;
    keypad::NumLockOff *m_numLockOff = nullptr;
    QLabel *m_feedNote = nullptr;
    QTimer *m_placeToKeep = nullptr; // the place is kept once the window comes to rest

    std::array<Shape *, 6> m_colourBalls{};
    std::array<Shape *, 6> m_redShapes{};
    Shape *m_redBall = nullptr;
    // Which balls a press would take, as their names last said: none, as
    // they are named when made.
    scoring::BallsOnTable m_ballsOn{false, {}};
    ColourLabel *m_redsLabel = nullptr;

    struct PlayerColumn
    {
        ColourLabel *arrows = nullptr;
        ColourLabel *name = nullptr;
        ColourLabel *currentBreak = nullptr;
        ColourLabel *frameHighestBreak = nullptr;
        ColourLabel *frameFouls = nullptr;
        ColourLabel *gameHighestBreak = nullptr;
        ColourLabel *gameFouls = nullptr;
        GroupBox *scoringInformation = nullptr;
        ColourLabel *lead = nullptr;
        ColourLabel *remaining = nullptr;
        ColourLabel *possibleBreak = nullptr;
    };
    PlayerColumn m_one;
    PlayerColumn m_two;

    Panel *m_topPanel = nullptr;
    Panel *m_bottomPanel = nullptr;
    Panel *m_ballOnPanel = nullptr;
    Button *m_endOfBreakButton = nullptr;

    QTimer *m_setupPoll = nullptr; // the start-up poll, stopped at each hand-off
    // What the screen last showed: the game's board and the clock's second.
    // A refresh that finds both the same has nothing to draw.
    struct Shown
    {
        scoring::Board board;
        qint64 second = 0;
    };
    std::optional<Shown> m_shown;
    // The blink's phases: one for both frame labels, one for both game labels.
    std::int16_t m_frameBlinkPhase = 0;
    std::int16_t m_gameBlinkPhase = 0;
};

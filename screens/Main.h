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

class Button;
namespace outlets {
class Feed;
}
namespace keypad {
class NumLockOff;
}
class ColourLabel;
class OnCallWindows;
class Scaler;
class ScoringPadScreen;
class Game;
class GroupBox;
class Panel;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class Shape;

class TMainScreen : public Form
{
    Q_OBJECT
public:
    // The windows made on call are those its menus open.
    TMainScreen(Game &game, OnCallWindows &onCall);
    ~TMainScreen() override;

    // Ends the frame in play; the End of Frame window decides it.
    void endframe();

    // The refresh: every text, colour and per-player visibility, and the
    // balls on the drawn table, from the game. Ticks every 100 ms for the
    // clock and runs at once after every change of the game.
    void Timer2Timer();
    // The blink of the highest-break labels, every 400 ms.
    void Timer3Timer();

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
    void Timer1Timer();

    // The live feed on the address and port (0: any free port); false, with
    // the reason, when it cannot listen there.
    bool startFeed(const QString &address, quint16 port, QString &error);
    outlets::Feed *feedServer() const { return m_feed; }
    // The scoring pad on or off, the feed started for it if need be (kept
    // for later runs, its pairing too); the feed serving it, null when there
    // is none.
    outlets::Feed *turnPadOn(bool on);
    // A new pairing code for the pad, kept in place of the old one.
    void renewPadCode();
    // The feed served on every network of the machine, on its port, so that
    // a phone can reach the pad.
    void openFeedToTheNetwork();
    void showScoringPad();
    // The venue's broker refuses the program, as said on standard error:
    // noted at the right of the menu bar, the whole of it in the note's tip;
    // empty once the broker takes the program again.
    void noteBroker(const QString &refusal);
    // Whether League > Collect Results… is collecting, at the right of the bar.
    void noteCollecting();

    // Gives a window the keys of play, the balls' and the buttons', as the
    // keypad types them on this screen; the window keeps Enter, the arrows
    // and Tab for its own controls.
    void lendScoringKeys(QWidget *window) const;
    // Stands where it stood at the end of the last run, or centred when that
    // place is no longer on a screen (or there is none).
    void takeItsPlace();
    // Opens the audience display if it was open at the end of the last run,
    // on the screen it was on.
    void reopenAudience();

    // The scoreboard full screen, scaled to the screen, or back in its window.
    void setFullScreen(bool full);
    // A window that may be resized and maximised, the scoreboard scaled to
    // it, or the window of a fixed size it always had.
    void setResizable(bool resizable);

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct PlayerColumn;

    void buildMenus();
    void placeUnderTheBar(int barHeight);
    void buildSizeMenu(QMenu *viewMenu);
    void buildLanguageMenu(QMenu *viewMenu);
    // The window's first size: the scoreboard at its drawn size under the
    // bar, scaled down to fit the screen's free area when it would not.
    QSize firstSize() const;
    // The fixed first size, or the sizes a resizable window may take.
    void takeItsSizes();
    // The scoreboard as large as the window lets it, centred under the bar.
    void fitTheBoard();
    // F11 puts the audience display full screen while it is open, as it
    // always has; this screen while it is not.
    void offerAudienceFullScreen(bool open);
    void buildTable();
    void buildPlayerColumns();
    void buildPanelsAndButtons();

    void redballMouseDown();
    void colourballMouseDown(scoring::Colour colour);
    void freeballbuttonClick();
    void endofbreakbuttonClick();
    void foulbuttonClick();
    void changescoresbuttonClick();
    void endframebuttonClick();
    void exitbuttonClick();

    void keepNamesOffTheFrames();
    void calcremaining();
    void showBallsOnTable();
    // Names the balls for a screen reader, saying which are on.
    void nameBalls();
    // Shows everything made from the game again, in the language in use.
    void showTheGameAnew();
    const PlayerColumn &columnOf(int player) const;
    void showPlayerAtTheTable(int player);
    void blink(const PlayerColumn &at, const PlayerColumn &away, std::int16_t brk, std::int16_t framerecord,
               std::int16_t gamerecord);
    void showUndoAndRedo();
    void showFrameMenu();
    void showMisses();
    void showNotSaved();
    void buildKeypad();
    QAction *keyOfPlay(const char *name, Qt::Key key, const std::function<void()> &press);
    void showAudience(bool open);
    void keepAudience(bool open);
    void keepPlace();
    void askAndStartFeed();
    bool startFeedOn(const QString &address, quint16 port, bool keepPort, QString &error);
    void stopFeed();
    void showFeed();
    // The pad's code kept while the pad is on, forgotten while it is off.
    void keepPairing();

    Game &m_game;
    OnCallWindows &m_onCall;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QLabel *m_savingNote = nullptr;
    QLabel *m_brokerNote = nullptr;
    QLabel *m_collectingNote = nullptr;
    // Why the games are not saved, as the saving note's tooltip says it:
    // the words (untranslated, for tr()) and the system's reason.
    struct NotSaved
    {
        const char *because = nullptr;
        QString why;
    };
    NotSaved m_notSaved;
    QString m_brokerRefusal;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_playAgain = nullptr;
    std::array<QAction *, 2> m_awardFrame{};
    // Each player's name as the menu last showed it, in the menu's font.
    struct AwardedName
    {
        QString name;
        QFont font;
        bool operator==(const AwardedName &) const = default;
    };
    std::array<std::optional<AwardedName>, 2> m_awardedNames;
    QLabel *m_missNote = nullptr;
    QAction *m_audienceAction = nullptr;
    QAction *m_audienceFullScreen = nullptr;
    QAction *m_feedAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_resizableAction = nullptr;
    int m_barHeight = 0;
    QRect m_normalPlace;              // where the window stood before it was full screen
    std::unique_ptr<Scaler> m_scaler; // made once the scoreboard is built
    QList<QAction *> m_scoringKeys;
    keypad::NumLockOff *m_numLockOff = nullptr;
    QLabel *m_feedNote = nullptr;
    outlets::Feed *m_feed = nullptr;
    quint16 m_feedPort = 0; // the port the feed is served on when turned on; 0: asked
    ScoringPadScreen *m_padScreen = nullptr;
    QTimer *m_placeToKeep = nullptr; // the place is kept once the window comes to rest

    std::array<Shape *, 6> m_colourBalls{};
    std::array<Shape *, 6> m_redShapes{};
    Shape *m_redball = nullptr;
    // Which balls a press would take, as their names last said: none, as
    // they are named when made.
    scoring::BallsOnTable m_ballsOn{false, {}};
    ColourLabel *m_redsLabel = nullptr;

    struct PlayerColumn
    {
        ColourLabel *arrows = nullptr;
        ColourLabel *name = nullptr;
        ColourLabel *currentbreak = nullptr;
        ColourLabel *framehighestbreak = nullptr;
        ColourLabel *framefouls = nullptr;
        ColourLabel *gamehighestbreak = nullptr;
        ColourLabel *gamefouls = nullptr;
        GroupBox *scoringInformation = nullptr;
        ColourLabel *lead = nullptr;
        ColourLabel *remaining = nullptr;
        ColourLabel *possiblebreak = nullptr;
    };
    PlayerColumn m_one;
    PlayerColumn m_two;

    Panel *m_topPanel = nullptr;
    Panel *m_bottomPanel = nullptr;
    Panel *m_ballOnPanel = nullptr;
    Button *m_endofbreakbutton = nullptr;

    QTimer *m_timer1 = nullptr; // the start-up poll, stopped at each hand-off
    // What the screen last showed: the game's board and the clock's second.
    // A refresh that finds both the same has nothing to draw.
    struct Shown
    {
        scoring::Board board;
        qint64 second = 0;
    };
    std::optional<Shown> m_shown;
    // The blink's phases: one for both frame labels, one for both game labels.
    std::int16_t m_frameblinkphase = 0;
    std::int16_t m_gameblinkphase = 0;
};

extern TMainScreen *MainScreen;

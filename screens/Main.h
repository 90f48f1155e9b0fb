#pragma once
// The main scoring screen: the drawn table whose balls the operator presses as
// they are potted, both players' figures, the ball on, and the buttons of play.

#include <array>

#include "Form.h"
#include "matchstate.h"
#include "table.h"

class Button;
class ColourLabel;
class GroupBox;
class Panel;
class QTimer;
class Shape;

class TMainScreen : public Form {
    Q_OBJECT
public:
    TMainScreen();

    // Ends the frame in play: the screen is disabled and the End of Frame
    // window decides the frame before this returns.
    void endframe();

    // The refresh: every text, colour and per-player visibility from the
    // match, and the highest breaks raised to the breaks. Ticks every 100 ms
    // and runs at once after anything changes the match.
    void Timer2Timer();
    // The blink of the highest-break labels, every 400 ms.
    void Timer3Timer();

    // Carries out what a rule asks of the drawn table.
    void applyTableChange(const scoring::TableChange &change);
    // Every ball back on the table for a new frame.
    void showAllBalls();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct PlayerColumn;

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
    void Timer1Timer();

    void keepNamesOffTheFrames();
    void calcremaining();
    void showPlayerAtTheTable(const PlayerColumn &at, const PlayerColumn &away, int player);
    void blink(const PlayerColumn &at, const PlayerColumn &away, std::int16_t brk, std::int16_t framerecord,
               std::int16_t gamerecord);

    std::array<Shape *, 6> m_colourBalls{};
    std::array<Shape *, 6> m_redShapes{};
    Shape *m_redball = nullptr;
    ColourLabel *m_redsLabel = nullptr;

    struct PlayerColumn {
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

    QTimer *m_timer1 = nullptr; // the start-up poll, stopped at the hand-off
};

// The main screen, and the one record of the match that every window shares.
extern TMainScreen *MainScreen;
extern scoring::MatchState match;

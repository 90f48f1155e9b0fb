// Random play through the real windows: thousands of operator actions over
// whole games (presses anywhere on the table with any button, double-clicks,
// every button, keys, the dialogs with good and bad entries, long names),
// with the scoring pad's presses, posted as the pad posts them, in among
// them, while the dialogs and a new game's setup are open too,
// each followed by a check of what the operator relies on and of every view
// open (the main screen, the audience display, the live feed's document as a
// WebSocket gets it, the broker's payload as a subscriber gets it), against a
// small model of the game kept here, apart from the scoring library: its
// rules are tables of cases, written from the rules as the operator knows
// them, not code shaped like the library's. Now and then every window open
// is shown in a made-up language for a moment, and must show no English word
// and no text cut unseen, over another or out of its window.
//
// The run is seeded; the seed is printed first. To replay a run:
//     CUETALLY_STRESS_SEED=<seed> tests/stress/tst_stress
// CUETALLY_STRESS_ACTIONS sets the number of actions (6000 by default).

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include "Broker.h"
#include "Clock.h"
#include "ExpectedBoard.h"
#include "Feed.h"
#include "Game.h"
#include "Loader.h"
#include "Main.h"
#include "PadPresses.h"
#include "Play.h"
#include "PseudoLanguage.h"
#include "Scoreboard.h"
#include "StateText.h"
#include "Views.h"
#include "WindowTexts.h"

namespace {

const QString mainScreen = QStringLiteral("MainScreen");
const QString setupForm = QStringLiteral("SetupForm");
const QString frameDialog = QStringLiteral("Form1");
const QString scoresDialog = QStringLiteral("Form2");
const QString foulDialog = QStringLiteral("Form3");
const QString gameDialog = QStringLiteral("Form4");

const QString red = QStringLiteral("Red");
const QString colourOn = QStringLiteral("Colour");
const QStringList colourNames{"Yellow", "Green", "Brown", "Blue", "Pink", "Black"};
const QStringList colourBalls{"yellowball", "greenball", "brownball", "blueball", "pinkball", "blackball"};
// Where the balls are drawn, in the order of colourNames; a press anywhere in
// a ball's square is that ball.
const QRect colourPlaces[] = {{262, 103, 17, 17}, {342, 104, 17, 17}, {302, 104, 17, 17},
                              {301, 172, 17, 17}, {302, 227, 17, 17}, {302, 290, 17, 17}};
// The pack: a press anywhere in it is a red, except where the count of reds
// stands over its right edge. The count's width follows its text, so no
// press is aimed where it may stand.
const QRect packArea{284, 248, 51, 42};
const QRect redsCount{334, 250, 30, 30};
const QRect redPlaces[] = {{304, 250, 13, 13}, {312, 262, 13, 13}, {296, 262, 13, 13},
                           {304, 274, 13, 13}, {319, 273, 13, 13}, {288, 273, 13, 13}};
// What the windows paint is looked at after one check of the views in so many;
// and every window open, in a made-up language, after one in so many more.
constexpr int paintedEvery = 4;
constexpr int madeUpEvery = 10 * paintedEvery;

// The clock moves on by as much before most actions.
constexpr qint64 secondsAnAction = 7;

// The table and the dark band round it, where no button stands.
const QRect tableRegion{170, 46, 280, 283};

int clamp16(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -32768, 32767));
}

QString number(long long value)
{
    return QString::number(value);
}

// The first 255 characters of a text.
QString cut(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= 255)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), 255);
}

// A name as the game keeps it: read from its box cut to 255 characters,
// then the blanks at its ends taken off and a run of them inside made one.
QString keptName(const QString &typed)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return cut(typed).trimmed().replace(blanks, QStringLiteral(" "));
}

// How many reds a rule sees on the table. Reds below 0 can be set up, but
// never potted.
enum class Reds { left, none, belowZero, any };

bool fits(Reds row, int reds)
{
    const Reds actual = reds > 0 ? Reds::left : reds == 0 ? Reds::none : Reds::belowZero;
    return row == Reds::any || row == actual;
}

// In the tables of cases below, a ball on that any ball on fits.
constexpr const char *anyBall = nullptr;

bool fits(const char *row, const QString &ball)
{
    return row == anyBall || ball == QLatin1String(row);
}

template <typename Case, std::size_t count, typename Fits>
const Case *firstFitting(const Case (&cases)[count], Fits fits)
{
    const Case *found = std::find_if(std::begin(cases), std::end(cases), fits);
    return found == std::end(cases) ? nullptr : found;
}

// Whose ball on a pot moves on, and what becomes of the ball potted.
enum class MovesOn { potter, both };
enum class Potted { respotted, off, endsFrame };

// Every pot the rules take: by the potter's ball on, the ball potted and the
// reds left, the points, the ball on after it and what becomes of the ball.
// A pot that fits no row is not on, and changes nothing.
struct PotCase
{
    const char *on;
    const char *ball;
    Reds reds;
    int points;
    const char *next;
    MovesOn movesOn;
    Potted potted;
};

const PotCase potCases[] = {
    // A red while reds are left, on the red or on a colour: any colour next.
    {"Red", "Red", Reds::left, 1, "Colour", MovesOn::potter, Potted::off},
    {"Colour", "Red", Reds::left, 1, "Colour", MovesOn::potter, Potted::off},
    // A colour after a red scores its value and goes back on its spot; with
    // reds left a red is next.
    {"Colour", "Yellow", Reds::left, 2, "Red", MovesOn::potter, Potted::respotted},
    {"Colour", "Green", Reds::left, 3, "Red", MovesOn::potter, Potted::respotted},
    {"Colour", "Brown", Reds::left, 4, "Red", MovesOn::potter, Potted::respotted},
    {"Colour", "Blue", Reds::left, 5, "Red", MovesOn::potter, Potted::respotted},
    {"Colour", "Pink", Reds::left, 6, "Red", MovesOn::potter, Potted::respotted},
    {"Colour", "Black", Reds::left, 7, "Red", MovesOn::potter, Potted::respotted},
    // After the last red, both players go on to the yellow.
    {"Colour", "Yellow", Reds::none, 2, "Yellow", MovesOn::both, Potted::respotted},
    {"Colour", "Green", Reds::none, 3, "Yellow", MovesOn::both, Potted::respotted},
    {"Colour", "Brown", Reds::none, 4, "Yellow", MovesOn::both, Potted::respotted},
    {"Colour", "Blue", Reds::none, 5, "Yellow", MovesOn::both, Potted::respotted},
    {"Colour", "Pink", Reds::none, 6, "Yellow", MovesOn::both, Potted::respotted},
    {"Colour", "Black", Reds::none, 7, "Yellow", MovesOn::both, Potted::respotted},
    // With reds set below 0 no red can follow: the player stays on a colour.
    {"Colour", "Yellow", Reds::belowZero, 2, "Colour", MovesOn::potter, Potted::respotted},
    {"Colour", "Green", Reds::belowZero, 3, "Colour", MovesOn::potter, Potted::respotted},
    {"Colour", "Brown", Reds::belowZero, 4, "Colour", MovesOn::potter, Potted::respotted},
    {"Colour", "Blue", Reds::belowZero, 5, "Colour", MovesOn::potter, Potted::respotted},
    {"Colour", "Pink", Reds::belowZero, 6, "Colour", MovesOn::potter, Potted::respotted},
    {"Colour", "Black", Reds::belowZero, 7, "Colour", MovesOn::potter, Potted::respotted},
    // The clearance: the colour on only, which leaves the table; both players
    // go on to the next colour, and the black ends the frame.
    {"Yellow", "Yellow", Reds::any, 2, "Green", MovesOn::both, Potted::off},
    {"Green", "Green", Reds::any, 3, "Brown", MovesOn::both, Potted::off},
    {"Brown", "Brown", Reds::any, 4, "Blue", MovesOn::both, Potted::off},
    {"Blue", "Blue", Reds::any, 5, "Pink", MovesOn::both, Potted::off},
    {"Pink", "Pink", Reds::any, 6, "Black", MovesOn::both, Potted::off},
    {"Black", "Black", Reds::any, 7, "Black", MovesOn::both, Potted::endsFrame},
};

// A free ball is worth the ball on; on the red it counts as a red, so a
// colour is next. It never ends the frame.
struct FreeBallCase
{
    const char *on;
    int points;
    const char *next;
};

const FreeBallCase freeBallCases[] = {
    {"Red", 1, "Colour"},  {"Colour", 1, "Colour"}, {"Yellow", 2, "Yellow"}, {"Green", 3, "Green"},
    {"Brown", 4, "Brown"}, {"Blue", 5, "Blue"},     {"Pink", 6, "Pink"},     {"Black", 7, "Black"},
};

// Where both players stand once the turn passes, at the end of a break or
// after a foul: the first row that fits the reds left and the balls on of
// the player leaving and of the player coming in.
struct TurnCase
{
    Reds reds;
    const char *leaving;
    const char *incoming;
    const char *bothOn; // stays: each keeps the ball on they had
};

constexpr const char *stays = nullptr;

const TurnCase turnCases[] = {
    // Reds left: both on a red.
    {Reds::left, anyBall, anyBall, "Red"},
    // The last red gone with no colour after it: the clearance, from the yellow.
    {Reds::none, "Red", anyBall, "Yellow"},
    {Reds::none, "Colour", anyBall, "Yellow"},
    {Reds::none, anyBall, "Red", "Yellow"},
    {Reds::none, anyBall, "Colour", "Yellow"},
    // A clearance under way goes on where it stands.
    {Reds::none, anyBall, anyBall, stays},
    // Reds set below 0 move nobody on.
    {Reds::belowZero, anyBall, anyBall, stays},
};

// What a foul does beyond its points and the turn, by the fouler's ball on:
// a foul on the last black ends the frame, decided on the scores it leaves;
// any other leaves the player fouled a choice for the next stroke, a free
// ball or Play Again.
struct FoulCase
{
    const char *on;
    bool endsFrame;
    bool leavesAChoice;
};

const FoulCase foulCases[] = {
    {"Black", true, false},
    {anyBall, false, true},
};

// What each colour is worth, in the order of colourNames; a red is worth 1.
const int colourValues[] = {2, 3, 4, 5, 6, 7};

// What a snooker is worth to the player behind, by the ball on: the foul it
// forces, the value of the ball on and at least 4.
struct SnookerCase
{
    const char *on;
    int worth;
};

const SnookerCase snookerCases[] = {
    {"Blue", 5},
    {"Pink", 6},
    {"Black", 7},
    {anyBall, 4},
};

// What a game can be set up with, in the order "OK" reads the numbers: the
// two starts, the two scores, the frames to win, the frames won of each
// player, the reds. The frames won go up to one short of the frames to win.
constexpr int oneShortOfFirstTo = -1;
struct SetupLimit
{
    int low;
    int high;
};

const SetupLimit setupLimits[] = {
    {-32768, 32767}, {-32768, 32767},        {-32768, 32767},        {-32768, 32767},
    {1, 32767},      {0, oneShortOfFirstTo}, {0, oneShortOfFirstTo}, {0, 15},
};
// Where each number stands among them.
enum SetupPlace { p1Start, p2Start, p1Score, p2Score, firstToPlace, p1FramesWon, p2FramesWon, redsPlace, setupPlaces };

// What the operator expects to see: the game as the rules of snooker and the
// scoreboard's own conventions make it, worked out here without the program,
// from the tables of cases above. A value: a step taken back restores the
// model as it was before the step.
struct Model
{
    enum class Stage { setup, playing, frameOver, gameOver };

    QString name[2];
    int score[2] = {0, 0};
    int start[2] = {0, 0}; // what every frame after the first begins from
    int brk[2] = {0, 0};
    int frameRecord[2] = {0, 0};
    int gameRecord[2] = {0, 0};
    int frameFouls[2] = {0, 0};
    int frameFoulPoints[2] = {0, 0};
    int gameFouls[2] = {0, 0};
    int gameFoulPoints[2] = {0, 0};
    int frames[2] = {0, 0};
    int firstTo = 3;
    int reds = 15;
    bool colourShown[6] = {true, true, true, true, true, true};
    QString on[2];
    int at = 0;             // 0 for player 1, 1 for player 2
    int brokeOff = 0;       // who broke off the frame: the other breaks off the next
    bool fouled = false;    // the last step was the opponent's foul: a free ball or Play Again may follow
    int misses[2] = {0, 0}; // in a row
    Stage stage = Stage::setup;
    bool drawn = false;                                // the frame over was level
    int frame = 1;                                     // its number in the game
    qint64 frameStarted = 0;                           // on the test's clock, in seconds
    std::optional<ExpectedBoard::LastFrame> lastFrame; // the frame over, or the last one finished

    bool operator==(const Model &) const = default;

    // The pack stays drawn with reds below 0: they cannot be potted.
    bool packShown() const { return reds != 0; }

    // The game as set up: the numbers in their places, and who broke off
    // (0 for player 1), who is at the table.
    void begin(const QString &name1, const QString &name2, const int numbers[setupPlaces], int brokeOffBy, qint64 now)
    {
        name[0] = keptName(name1);
        name[1] = keptName(name2);
        start[0] = numbers[p1Start];
        start[1] = numbers[p2Start];
        score[0] = numbers[p1Score];
        score[1] = numbers[p2Score];
        firstTo = numbers[firstToPlace];
        frames[0] = numbers[p1FramesWon];
        frames[1] = numbers[p2FramesWon];
        reds = numbers[redsPlace];
        on[0] = on[1] = reds == 0 ? colourNames[0] : red;
        at = brokeOffBy;
        brokeOff = brokeOffBy;
        stage = Stage::playing;
        // A game taken up at 2-1 goes on with the fourth frame.
        frame = clamp16(std::max(1LL, 1LL + frames[0] + frames[1]));
        frameStarted = now;
    }

    // Points to the player at the table, and to the break.
    void gain(int points)
    {
        score[at] = clamp16(score[at] + points);
        brk[at] = clamp16(brk[at] + points);
    }

    // The pot of "Red" or of a colour, by its name, as the rules take it
    // from here; none when the ball is not on.
    const PotCase *potOf(const QString &ball) const
    {
        return firstFitting(potCases, [&](const PotCase &pot) {
            return fits(pot.on, on[at]) && ball == QLatin1String(pot.ball) && fits(pot.reds, reds);
        });
    }

    // A pot of "Red" or of a colour, by its name.
    void pot(const QString &ball)
    {
        const PotCase *row = potOf(ball);
        if (!row)
            return;
        anotherStep();
        gain(row->points);
        if (row->movesOn == MovesOn::both)
            on[0] = on[1] = row->next;
        else
            on[at] = row->next;
        if (row->potted == Potted::off)
            takeOff(ball);
        else if (row->potted == Potted::endsFrame)
            endFrame();
    }

    void takeOff(const QString &ball)
    {
        if (ball == red)
            --reds;
        else
            colourShown[colourNames.indexOf(ball)] = false;
    }

    void freeBall()
    {
        if (!fouled)
            return;
        anotherStep();
        const FreeBallCase *row =
            firstFitting(freeBallCases, [&](const FreeBallCase &free) { return fits(free.on, on[at]); });
        if (!row)
            qFatal("no free-ball case for a ball on of '%s'", qPrintable(on[at]));
        gain(row->points);
        on[at] = row->next;
    }

    void turnPasses()
    {
        const TurnCase *row = firstFitting(turnCases, [&](const TurnCase &turn) {
            return fits(turn.reds, reds) && fits(turn.leaving, on[at]) && fits(turn.incoming, on[1 - at]);
        });
        if (row->bothOn != stays)
            on[0] = on[1] = row->bothOn;
        at = 1 - at;
    }

    // Any step but a foul or Play Again: the choice a foul left is gone, and
    // so are the misses in a row.
    void anotherStep()
    {
        fouled = false;
        misses[0] = misses[1] = 0;
    }

    void endOfBreak()
    {
        anotherStep();
        brk[at] = 0;
        turnPasses();
    }

    void foul(int points, bool miss)
    {
        if (points <= 0)
            return;
        const int fouler = at;
        // A miss counts on the fouler's run of them; any other foul ends both.
        const int missesBefore = misses[fouler];
        anotherStep();
        if (miss)
            misses[fouler] = missesBefore + 1;
        const FoulCase *kind = firstFitting(foulCases, [&](const FoulCase &foul) { return fits(foul.on, on[fouler]); });
        score[1 - fouler] = clamp16(score[1 - fouler] + points);
        frameFouls[fouler] = clamp16(frameFouls[fouler] + 1);
        frameFoulPoints[fouler] = clamp16(frameFoulPoints[fouler] + points);
        gameFouls[fouler] = clamp16(gameFouls[fouler] + 1);
        gameFoulPoints[fouler] = clamp16(gameFoulPoints[fouler] + points);
        // The break before the foul counts towards the records.
        refresh();
        brk[fouler] = 0;
        turnPasses();
        if (kind->endsFrame)
            decide();
        fouled = kind->leavesAChoice;
    }

    // The player fouled has the offender play again: the table is the
    // fouler's, as the foul left it; the misses go on.
    void playAgain()
    {
        if (!fouled)
            return;
        fouled = false;
        at = 1 - at;
    }

    // The referee gives the frame to the player, whatever the scores.
    void awardFrame(int player)
    {
        anotherStep();
        drawn = false;
        award(player);
        over(true);
    }

    void changeScores(int score1, int score2, int newReds)
    {
        anotherStep();
        score[0] = score1;
        score[1] = score2;
        if (reds > 0 && newReds > 0)
            reds = newReds;
    }

    // The black on the black, or "End Frame": the frame is decided at once,
    // or left to the operator on level scores.
    void endFrame()
    {
        anotherStep();
        decide();
    }

    void decide()
    {
        drawn = score[0] == score[1];
        if (!drawn)
            award(score[0] > score[1] ? 0 : 1);
        over(false);
    }

    // The frame over, with the scores as they stand: its winner is the
    // player at the table once it is decided.
    void over(bool awarded)
    {
        stage = Stage::frameOver;
        lastFrame = ExpectedBoard::LastFrame{frame, drawn ? 0 : at + 1, {score[0], score[1]}, awarded, false};
    }

    void award(int player)
    {
        frames[player] = clamp16(frames[player] + 1);
        at = player;
    }

    void closeFrame(std::optional<int> chosen, qint64 now)
    {
        anotherStep();
        if (drawn) {
            // Settled on the re-spotted black, its 7 to the winner.
            award(*chosen);
            lastFrame->winner = *chosen + 1;
            lastFrame->scores[*chosen] = clamp16(lastFrame->scores[*chosen] + 7LL);
            lastFrame->respottedBlack = true;
        }
        drawn = false;
        score[0] = start[0];
        score[1] = start[1];
        brk[0] = brk[1] = 0;
        frameRecord[0] = frameRecord[1] = 0;
        frameFouls[0] = frameFouls[1] = frameFoulPoints[0] = frameFoulPoints[1] = 0;
        reds = 15;
        std::fill(std::begin(colourShown), std::end(colourShown), true);
        on[0] = on[1] = red;
        stage = frames[0] >= firstTo || frames[1] >= firstTo ? Stage::gameOver : Stage::playing;
        // The players break off in turn, whoever won; after the last frame
        // the winner stays at the table.
        if (stage == Stage::playing) {
            brokeOff = 1 - brokeOff;
            at = brokeOff;
            frame = clamp16(frame + 1LL);
            frameStarted = now;
        }
    }

    // The refresh that follows every change raises the records to the breaks.
    void refresh()
    {
        for (int player : {0, 1}) {
            frameRecord[player] = std::max(frameRecord[player], brk[player]);
            gameRecord[player] = std::max(gameRecord[player], brk[player]);
        }
    }

    // Whether a press on the ball would pot it.
    bool isOn(const QString &ball) const { return stage == Stage::playing && potOf(ball); }

    // What is left to score for the player at the table: each red with a
    // black after it, the black owed after a red just potted, and the
    // colours on the table. Reds set below 0 count against it.
    int remaining() const
    {
        long long left = 8LL * reds + (on[at] == colourOn ? 7 : 0);
        for (int colour = 0; colour < 6; ++colour)
            left += colourShown[colour] ? colourValues[colour] : 0;
        return clamp16(left);
    }

    // The snookers the player behind needs while the frame is in play: the
    // gap beyond what is left, in snookers, rounded up.
    int snookersRequired() const
    {
        if (stage != Stage::playing)
            return 0;
        const long long beyond = std::abs(static_cast<long long>(score[0]) - score[1]) - std::max(remaining(), 0);
        const SnookerCase *snooker =
            firstFitting(snookerCases, [&](const SnookerCase &row) { return fits(row.on, on[at]); });
        const int worth = snooker->worth;
        return beyond > 0 ? clamp16((beyond + worth - 1) / worth) : 0;
    }

    QString lead(int player) const
    {
        const long long margin = static_cast<long long>(score[player]) - score[1 - player];
        if (margin == 0)
            return QStringLiteral("Scores Equal");
        return cut(name[player] + (margin > 0 ? " leading by " : " trailing by ") + number(clamp16(std::abs(margin))));
    }

    // "Ann: 2 misses — a third loses the frame" once a player has missed
    // twice in a row, "Ann: 3 misses" after; the player, or none.
    std::pair<int, QString> missWarning() const
    {
        for (int player : {0, 1})
            if (misses[player] >= 2)
                return {player, name[player]
                                    + (misses[player] == 2 ? QStringLiteral(": 2 misses \u2014 a third loses the frame")
                                                           : QStringLiteral(": %1 misses").arg(misses[player]))};
        return {-1, QString()};
    }

    // The frame's result while it is over, the game's once it is won, each
    // beginning with the winner's name, the winner's figure first; a level
    // frame's waits for its black. The winner, or none.
    std::pair<int, QString> result() const
    {
        const auto scoreline = [](int winner, int loser) {
            return number(winner) + QStringLiteral("\u2013") + number(loser);
        };
        if (stage == Stage::frameOver && lastFrame->winner == 0)
            return {-1, "Frame level at " + scoreline(lastFrame->scores[0], lastFrame->scores[1])
                            + ": the black is re-spotted"};
        if (stage == Stage::frameOver) {
            const int winner = lastFrame->winner - 1;
            return {winner, name[winner] + " wins the frame "
                                + scoreline(lastFrame->scores[winner], lastFrame->scores[1 - winner])};
        }
        if (stage == Stage::gameOver) {
            const int winner = frames[0] >= firstTo ? 0 : 1;
            return {winner, name[winner] + " wins " + scoreline(frames[winner], frames[1 - winner])};
        }
        return {-1, QString()};
    }

    // Every figure the views show of the game.
    ExpectedBoard board() const
    {
        ExpectedBoard shown;
        for (int player : {0, 1})
            shown.players[player] = {
                name[player],        score[player],          frames[player],     brk[player],
                frameRecord[player], gameRecord[player],     frameFouls[player], frameFoulPoints[player],
                gameFouls[player],   gameFoulPoints[player], misses[player]};
        shown.phase = stage == Stage::gameOver  ? ExpectedBoard::Phase::gameOver
                    : stage == Stage::frameOver ? ExpectedBoard::Phase::frameOver
                                                : ExpectedBoard::Phase::playing;
        shown.atTheTable = at + 1;
        shown.firstTo = firstTo;
        shown.bestOf = clamp16(2LL * firstTo - 1);
        shown.ballOn = on[at];
        shown.reds = reds;
        std::copy(std::begin(colourShown), std::end(colourShown), std::begin(shown.colours));
        shown.redOn = isOn(red);
        for (int colour = 0; colour < 6; ++colour)
            shown.coloursOn[colour] = isOn(colourNames[colour]);
        shown.remaining = remaining();
        shown.possibleBreak = clamp16(static_cast<long long>(brk[at]) + remaining());
        shown.lead = lead(at);
        shown.snookersRequired = snookersRequired();
        shown.frame = frame;
        shown.frameStarted = Scoreboard::fixedMoment.addSecs(frameStarted);
        shown.brokeOff = brokeOff + 1;
        shown.freeBallOpen = shown.playAgainOpen = stage == Stage::playing && fouled;
        shown.missWarning = missWarning().second;
        const auto [winner, text] = result();
        shown.result = text;
        shown.resultWinner = winner + 1;
        shown.lastFrame = lastFrame;
        return shown;
    }

    // The ball a press at a point of the main screen hits: "Red" or a
    // colour's name; nothing for the bare table.
    std::optional<QString> ballAt(QPoint where) const
    {
        if (packShown() && packArea.contains(where))
            return red;
        for (int colour = 5; colour >= 0; --colour)
            if (colourShown[colour] && colourPlaces[colour].contains(where))
                return colourNames[colour];
        return std::nullopt;
    }
};

// A number as the operator might type it, and what reading it gives.
struct Typed
{
    QString text;
    std::optional<int> value;
    QString failure; // the message when it is refused
};

QString refusal(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

QString outOfRange(const QString &text, int low = -32768, int high = 32767)
{
    return QStringLiteral("'%1' is out of range (%2 to %3).").arg(text).arg(low).arg(high);
}

// The limits of the setup's number read at the place given, the frames to
// win as read before it.
SetupLimit setupLimit(int place, int firstTo)
{
    SetupLimit limit = setupLimits[place];
    if (limit.high == oneShortOfFirstTo)
        limit.high = std::max(0, firstTo - 1);
    return limit;
}

} // namespace

class Stress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayKeepsTheScoreboardRight();

private:
    // The random choices.
    int upTo(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    QPoint pointIn(const QRect &area)
    {
        return {between(area.left(), area.right()), between(area.top(), area.bottom())};
    }

    Typed typedNumber(int value);
    Typed badNumber();
    Typed numberOrBad(int value, double badChance) { return chance(badChance) ? badNumber() : typedNumber(value); }
    QString name();

    // The games and the actions.
    void newGame();
    void setUp();
    void act();
    void playMain();
    void intoDisabledMain();
    void waitForTicks();
    void pressBall();
    QPoint onColour(int colour);
    QPoint onThePack();
    void pressMainButton(const QString &button);
    void mainButtonPressed(const QString &button);
    void playAgain();
    void awardFrame();
    void toggleAudience();
    void chooseFromMenu(const QString &title, const QString &itemName);
    void mainKey();
    void answerFoul();
    void answerScores();
    void answerFrame();
    void answerEndOfGame();
    void askForANewGame();
    void cancelTheNewGame();
    void padPress();
    void endGame();

    // The window in front of the main screen that holds the desk: a dialog
    // of play, or the setup of a new game asked for during play.
    enum class Dialog { none, foul, scores, setup };
    bool mainTakesInput() const { return m_game.stage == Model::Stage::playing && m_dialog == Dialog::none; }
    // The window that takes the keys while no dialog of play is open.
    QString windowInFront() const;
    void pressedAt(QPoint where);
    // A step of play, named as the Edit menu names it: the model changes as
    // the game should, and a step that changes it can be taken back.
    template <typename Change>
    void step(const QString &what, Change change);

    // Steps taken back and put back, by the keys or the Edit menu.
    void undoOrRedo(const QString &window);
    void undoKey(const QString &window, bool back);
    void chooseFromEditMenu(bool back);
    void takeBack();
    void putBack();

    // Typing into a dialog and pressing its "OK" by a click or by Enter.
    void type(const QString &window, const QString &box, const QString &text);
    void confirm(const QString &window, const QString &button);
    void expectFailure(const QString &message) { m_expectedFailures << message; }

    void log(const QString &action);
    QStringList problems();
    // Every view of the game open, against the board the model expects.
    QStringList viewsShow();
    // Every window open in a made-up language, for a moment: no English
    // left (the players' names aside), no text cut unseen, over another or
    // out of its window.
    QStringList inAnotherLanguage();
    QStringList takenBackAndPutBack(const scoring::GameState &before, std::size_t stepsBefore);
    QStringList journalReplayed();
    void fail(const QString &when, const QStringList &found);

    quint64 m_seed = 0;
    qint64 m_clockSeconds = 0;
    std::mt19937_64 m_random;
    std::optional<Scoreboard> m_board;
    Model m_game;
    // The views outside the program, each followed by one reader for the
    // length of each run of the program: the live feed by a WebSocket, the
    // venue's broker (one for the whole test) by a subscription.
    std::optional<Broker> m_broker;
    std::unique_ptr<BrokerReader> m_brokerReader;
    std::unique_ptr<QObject> m_publisher;
    std::unique_ptr<FeedReader> m_feedReader;
    std::optional<PadPresses> m_pad;
    PseudoLanguage m_madeUp;
    QStringList m_padFound; // what the pad was told that the model did not expect
    bool m_audienceOpen = false;
    int m_checksOfViews = 0;
    // The audience display shows the frame's running time as of its last
    // refresh: at the last change of the game, at its opening, or at any
    // tick of the refresh after.
    qint64 m_audienceSince = 0;
    // A step and the model on the other side of it: before it, for a step
    // that can be taken back (the last one last); after it, for one that can
    // be put back (the next one last).
    struct Taken
    {
        Model model;
        QString what;
    };
    std::vector<Taken> m_undoable;
    std::vector<Taken> m_redoable;
    bool m_undoing = false; // the last action was an undo or a redo
    Dialog m_dialog = Dialog::none;
    bool m_exited = false; // "Exit" pressed
    int m_gameActions = 0;
    int m_gameLength = 0;
    int m_lastFrames[2] = {0, 0};
    QStringList m_expectedFailures;
    bool m_retrying = false;   // a dialog still open after a refused entry, its boxes as typed
    bool m_missTicked = false; // "Miss" in the Foul dialog
    QStringList m_recent;
    int m_games = 0;
    int m_frames = 0;
    int m_drawnFrames = 0;
    int m_gamesWon = 0;
    bool m_won = false; // the game in play has reached its end, if only for a while
    int m_refusals = 0;
    int m_takenBack = 0;
    int m_putBack = 0;
};

Typed Stress::typedNumber(int value)
{
    QString text;
    switch (upTo(6)) {
    case 0:
        text = QString(between(1, 3), QLatin1Char(' ')) + number(value);
        break;
    case 1:
        text = value >= 0 ? QStringLiteral("+") + number(value) : number(value);
        break;
    case 2:
        text = (value < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("00") + number(std::abs(value));
        break;
    case 3: {
        const QString hex = QString::number(std::abs(value), 16);
        text = (value < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + (chance(0.5) ? hex.toUpper() : hex);
        break;
    }
    default:
        text = number(value);
    }
    return {text, value, {}};
}

Typed Stress::badNumber()
{
    static const QStringList notNumbers{"",    "   ",  "abc",         "3 ",         "12a",         "+-4",
                                        "$",   "$G1",  "1 2",         "- 5",        "5-",          "$-1",
                                        "1e3", "0x10", "99999999999", "2147483648", "-2147483649", "$123456789"};
    if (chance(0.3)) {
        // A number that reads, but beyond what a field holds.
        const long long wide = chance(0.5) ? between(32768, INT32_MAX) : -1LL - between(32768, INT32_MAX);
        const QString text = wide > 0 && chance(0.3) ? QStringLiteral("$") + QString::number(wide, 16) : number(wide);
        return {text, std::nullopt, outOfRange(text)};
    }
    const QString text = notNumbers[upTo(notNumbers.size())];
    return {text, std::nullopt, refusal(text)};
}

QString Stress::name()
{
    static const char32_t letters[] = {U'a', U'B', U'z', U' ', U'\u00e9', U'\u540d', U'\U0001d11e', U'-'};
    int length = 0;
    switch (upTo(8)) {
    case 0:
        length = 0;
        break;
    case 1:
        length = 255;
        break;
    case 2:
        length = 256;
        break;
    case 3:
        length = 10000;
        break;
    default:
        length = between(1, 12);
    }
    std::u32string text;
    for (int i = 0; i < length; ++i)
        text += chance(0.8) ? static_cast<char32_t>(U'a' + upTo(26)) : letters[upTo(std::size(letters))];
    return QString::fromStdU32String(text);
}

void Stress::log(const QString &action)
{
    m_recent << action.left(120);
    if (m_recent.size() > 25)
        m_recent.removeFirst();
}

void Stress::type(const QString &window, const QString &box, const QString &text)
{
    auto *entry = qobject_cast<QLineEdit *>(Scoreboard::control(window, box));
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (text.size() > 40 || !ascii) {
        // Pasted in one go: a long text, or one with characters no key types.
        entry->setFocus(Qt::TabFocusReason);
        entry->selectAll();
        entry->insert(text);
        return;
    }
    Scoreboard::type(window, box, text);
}

void Stress::confirm(const QString &window, const QString &button)
{
    // Escape closes nothing.
    if (chance(0.1)) {
        log(QStringLiteral("Escape in %1").arg(window));
        Scoreboard::key(window, Qt::Key_Escape);
    }
    // In a window whose one button is "OK", Tab may go anywhere before Enter
    // (or Space on the button itself); in the setup, Enter is "OK" from an
    // entry only, as Tab may reach "More...".
    const bool oneButton = window != setupForm;
    if (oneButton && chance(0.2)) {
        const int tabs = between(1, 3);
        for (int tab = 0; tab < tabs; ++tab)
            Scoreboard::key(window, Qt::Key_Tab);
        const bool onButton = qobject_cast<QPushButton *>(Scoreboard::window(window)->focusWidget());
        const Qt::Key key = onButton && chance(0.5) ? Qt::Key_Space : Qt::Key_Return;
        log(QStringLiteral("%1 Tab and %2 in %3").arg(tabs).arg(QKeySequence(key).toString(), window));
        Scoreboard::key(window, key);
    } else if (chance(0.5) && qobject_cast<QLineEdit *>(Scoreboard::window(window)->focusWidget())) {
        log(QStringLiteral("Enter in %1").arg(window));
        Scoreboard::key(window, Qt::Key_Return);
    } else {
        log(QStringLiteral("click %1 of %2").arg(button, window));
        Scoreboard::click(window, button);
    }
}

void Stress::newGame()
{
    m_board.emplace();
    // The clock moves on with most actions, never by itself: the steps'
    // times, on which undo, redo and the disk must not go wrong, differ.
    // Now and then two actions come within the same second, as quick hands
    // make them: the windows must follow the game, not the clock.
    wallclock::setNowForTesting([this] { return Scoreboard::fixedMoment.addSecs(m_clockSeconds); });
    m_game = Model{};
    m_won = false;
    m_undoable.clear();
    m_redoable.clear();
    m_undoing = false;
    m_dialog = Dialog::none;
    m_exited = false;
    m_gameActions = 0;
    m_gameLength = between(60, 900);
    ++m_games;
    log(QStringLiteral("-- game %1 --").arg(m_games));

    // The live feed on any free port of loopback, read by one WebSocket;
    // the game published to the broker as with a venue's settings.
    QString error;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    m_feedReader = std::make_unique<FeedReader>(MainScreen->feedServer()->port());
    // The scoring pad served with the feed, and paired.
    outlets::Feed *feed = MainScreen->turnPadOn(true);
    QVERIFY(feed);
    m_pad.emplace(feed->port(), feed->padCode());
    outlets::Outlets *outlets = outlets::find(error);
    QVERIFY2(outlets, qPrintable(error));
    const mqtt::Settings venue{{"127.0.0.1", m_broker->port()}, "Stress", 1, 1};
    m_publisher = outlets->newPublisher(venue, Scoreboard::game().asSource(), {}, {});
    m_audienceOpen = false;
}

void Stress::setUp()
{
    // The pad may press before the game is set up: refused, the setup named.
    if (chance(0.2)) {
        padPress();
        if (!m_padFound.isEmpty())
            QFAIL(qPrintable(m_padFound.join(QLatin1String("; "))));
    }
    const QString name1 = name();
    const QString name2 = name();
    type(setupForm, QStringLiteral("p1nameeditbox"), name1);
    type(setupForm, QStringLiteral("p2nameeditbox"), name2);
    log(QStringLiteral("names of %1 and %2 characters").arg(name1.toUcs4().size()).arg(name2.toUcs4().size()));

    // In the order "OK" reads them.
    const QString boxes[] = {"p1starteditbox", "p2starteditbox",     "p1scoreeditbox",     "p2scoreeditbox",
                             "firsttoeditbox", "p1frameswoneditbox", "p2frameswoneditbox", "redsontableeditbox"};
    const QString shown[] = {"0", "0", "0", "0", "3", "0", "0", "15"};
    const auto scoreValue = [this] {
        const int kind = upTo(10);
        return kind < 6 ? 0 : kind < 8 ? between(0, 120) : kind < 9 ? between(32700, 32767) : between(-32768, -1);
    };
    int firstTo = chance(0.9) ? between(1, 3) : chance(0.5) ? between(-2, 0) : 16384;
    const int frameKind = upTo(10);
    const auto framesWon = [&] {
        return frameKind < 7 ? 0 : frameKind < 9 ? std::max(0, firstTo - 1) : between(firstTo, firstTo + 2);
    };
    const int redsKind = upTo(20);
    const int reds = redsKind < 8 ? 15 : redsKind < 14 ? between(1, 3) : redsKind < 16 ? 0 : redsKind < 18 ? 20 : -2;
    // A handicap now and then: a start for one player or both.
    const auto startValue = [&] { return chance(0.8) ? 0 : scoreValue(); };
    int values[setupPlaces] = {startValue(), startValue(), scoreValue(), scoreValue(),
                               firstTo,      framesWon(),  framesWon(),  reds};
    // Refused for a number out of its limits, the operator puts it right.
    const auto putRight = [&] {
        for (int i = 0; i < setupPlaces; ++i) {
            const SetupLimit limit = setupLimit(i, values[firstToPlace]);
            values[i] = std::clamp(values[i], limit.low, limit.high);
        }
    };
    // Each Score box, and what the window last put in it: a start typed is
    // carried into it while it holds just that (typing empties a box before
    // it fills it, so a box left empty by an empty start takes nothing).
    Typed scoreBoxes[2] = {{shown[p1Score], 0, {}}, {shown[p2Score], 0, {}}};
    QString putByTheWindow[2] = {shown[p1Score], shown[p2Score]};
    QString startTexts[2] = {shown[p1Start], shown[p2Start]};
    int brokeOff = 0;

    // Behind "More..." the boxes keep what the window shows unless opened.
    const bool more = chance(0.6);
    if (more)
        Scoreboard::click(setupForm, QStringLiteral("Button1"));
    else
        for (int i = 0; i < setupPlaces; ++i)
            if (i != firstToPlace)
                values[i] = shown[i].toInt();
    // Who broke off, by the keys: Tab from the last start, then Down for
    // player 2 or Up for player 1.
    if (more && chance(0.3)) {
        Scoreboard::click(setupForm, QStringLiteral("p2starteditbox"));
        Scoreboard::key(setupForm, Qt::Key_Tab);
        brokeOff = chance(0.5) ? 1 : 0;
        Scoreboard::key(setupForm, brokeOff == 1 ? Qt::Key_Down : Qt::Key_Up);
    }
    for (bool firstTry = true;; firstTry = false) {
        if (!firstTry)
            putRight();
        // Entries typed, some of them bad or out of limits; the first such
        // in reading order is refused and the window stays for another try.
        // A Score box is sometimes left as it stands, with a start carried.
        std::optional<QString> failure;
        for (int i = 0; i < setupPlaces; ++i) {
            const SetupLimit limit = setupLimit(i, values[firstToPlace]);
            if (i != firstToPlace && !more) {
                if ((values[i] < limit.low || values[i] > limit.high) && !failure)
                    failure = outOfRange(shown[i], limit.low, limit.high);
                continue;
            }
            const bool score = i == p1Score || i == p2Score;
            const int player = score ? i - p1Score : i - p1Start;
            Typed typed;
            if (score && chance(0.3)) {
                typed = scoreBoxes[player];
            } else {
                typed = numberOrBad(values[i], 0.08);
                type(setupForm, boxes[i], typed.text);
            }
            if (i == p1Start || i == p2Start) {
                const bool changes = !startTexts[player].isEmpty() || !typed.text.isEmpty();
                if (changes && scoreBoxes[player].text == putByTheWindow[player]) {
                    scoreBoxes[player] = typed;
                    putByTheWindow[player] = typed.text;
                }
                startTexts[player] = typed.text;
            } else if (score) {
                scoreBoxes[player] = typed;
            }
            if (typed.value)
                values[i] = *typed.value;
            if (failure)
                continue;
            if (!typed.value)
                failure = typed.failure;
            else if (values[i] < limit.low || values[i] > limit.high)
                failure = outOfRange(typed.text, limit.low, limit.high);
        }
        confirm(setupForm, QStringLiteral("BitBtn1"));
        if (!failure)
            break;
        expectFailure(*failure);
        ++m_refusals;
        const QStringList found = problems();
        if (!found.isEmpty() || !Scoreboard::window(setupForm)->isVisible())
            QFAIL(qPrintable(QStringLiteral("a refused setup: ") + found.join(QLatin1String("; "))));
    }

    // The hand-off to the main screen comes with the start-up poll; checked
    // at every turn of the event loop (QTRY_ looks only every 50 ms, which a
    // hundred games a run would feel).
    QVERIFY(QTest::qWaitFor([] { return MainScreen->isEnabled(); }, 2000));
    m_game.begin(name1, name2, values, brokeOff, m_clockSeconds);
    m_game.refresh();
    m_lastFrames[0] = values[p1FramesWon];
    m_lastFrames[1] = values[p2FramesWon];
    log(QStringLiteral("setup %1 %2 first to %3, frames %4 %5, reds %6, starts %7 %8, broken off by %9")
            .arg(values[p1Score])
            .arg(values[p2Score])
            .arg(values[firstToPlace])
            .arg(values[p1FramesWon])
            .arg(values[p2FramesWon])
            .arg(values[redsPlace])
            .arg(values[p1Start])
            .arg(values[p2Start])
            .arg(brokeOff + 1));
    // The audience display mostly open from the start.
    if (chance(0.7))
        toggleAudience();
}

void Stress::act()
{
    // Steps are often taken back a few at a time.
    const bool undoing = std::exchange(m_undoing, false);
    // The pad presses whatever the operator is doing, a window open or not.
    if (chance(0.08))
        padPress();
    else if (m_dialog == Dialog::foul)
        chance(0.1) ? intoDisabledMain() : answerFoul();
    else if (m_dialog == Dialog::scores)
        chance(0.1) ? intoDisabledMain() : answerScores();
    else if (m_dialog == Dialog::setup)
        chance(0.3) ? intoDisabledMain() : cancelTheNewGame();
    else if (undoing && chance(0.5))
        undoOrRedo(windowInFront());
    else if (m_game.stage == Model::Stage::playing)
        playMain();
    else if (m_game.stage == Model::Stage::frameOver)
        chance(0.1) ? intoDisabledMain() : chance(0.1) ? undoOrRedo(frameDialog) : answerFrame();
    else if (m_game.stage == Model::Stage::gameOver)
        chance(0.25) ? intoDisabledMain() : chance(0.3) ? undoOrRedo(gameDialog) : answerEndOfGame();
}

QString Stress::windowInFront() const
{
    switch (m_game.stage) {
    case Model::Stage::frameOver:
        return frameDialog;
    case Model::Stage::gameOver:
        return gameDialog;
    default:
        return mainScreen;
    }
}

template <typename Change>
void Stress::step(const QString &what, Change change)
{
    Model before = m_game;
    change(m_game);
    m_game.refresh();
    // Refused, or nothing to change: not a step, and nothing it would have
    // closed, a free ball say, is closed.
    Model unchanged = m_game;
    unchanged.fouled = before.fouled;
    std::copy(std::begin(before.misses), std::end(before.misses), std::begin(unchanged.misses));
    if (unchanged == before) {
        m_game = std::move(before);
        return;
    }
    m_undoable.push_back({std::move(before), what});
    m_redoable.clear();
}

void Stress::undoOrRedo(const QString &window)
{
    m_undoing = true;
    const bool back = chance(0.6);
    // The operator picks from the menu only what it offers.
    const bool offered = !(back ? m_undoable : m_redoable).empty();
    if (window == mainScreen && offered && chance(0.3))
        chooseFromEditMenu(back);
    else
        undoKey(window, back);
    if (QTest::currentTestFailed())
        return;
    back ? takeBack() : putBack();
}

void Stress::undoKey(const QString &window, bool back)
{
    const QKeySequence keys = back        ? QKeySequence(Qt::CTRL | Qt::Key_Z)
                            : chance(0.5) ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
                                          : QKeySequence(Qt::CTRL | Qt::Key_Y);
    log(QStringLiteral("%1 in %2").arg(keys.toString(), window));
    Scoreboard::key(window, keys[0].key(), keys[0].keyboardModifiers());
}

// Edit > Undo or Redo, by Alt+E and the item's letter, or by two clicks.
void Stress::chooseFromEditMenu(bool back)
{
    auto *bar = MainScreen->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    auto *item = MainScreen->findChild<QAction *>(back ? QStringLiteral("actionUndo") : QStringLiteral("actionRedo"));
    auto *edit = qobject_cast<QMenu *>(item->parent());
    if (chance(0.5)) {
        log(QStringLiteral("Alt+E, %1").arg(back ? "U" : "R"));
        Scoreboard::key(mainScreen, Qt::Key_E, Qt::AltModifier);
        if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, 2000))
            QFAIL("Alt+E does not open the Edit menu");
        QTest::keyClick(edit->windowHandle(), back ? Qt::Key_U : Qt::Key_R);
    } else {
        log(QStringLiteral("click Edit, then %1").arg(item->text()));
        const QPoint title = bar->mapTo(MainScreen, bar->actionGeometry(edit->menuAction()).center());
        QTest::mouseClick(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
        if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, 2000))
            QFAIL("a click on Edit does not open its menu");
        QTest::mouseClick(edit->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(item).center());
    }
    if (!QTest::qWaitFor([edit] { return !edit->isVisible(); }, 2000))
        QFAIL("the Edit menu stays open after its item was chosen");
}

// The game's start is never taken back: with nothing to take back, or to
// put back, nothing happens.
void Stress::takeBack()
{
    if (m_undoable.empty())
        return;
    m_redoable.push_back({m_game, m_undoable.back().what});
    m_game = std::move(m_undoable.back().model);
    m_undoable.pop_back();
    ++m_takenBack;
    // A closed frame taken back is no longer won.
    std::copy(std::begin(m_game.frames), std::end(m_game.frames), std::begin(m_lastFrames));
}

void Stress::putBack()
{
    if (m_redoable.empty())
        return;
    m_undoable.push_back({m_game, m_redoable.back().what});
    m_game = std::move(m_redoable.back().model);
    m_redoable.pop_back();
    ++m_putBack;
}

// Presses, clicks and keys on the main screen while another window is open:
// all of them are lost.
void Stress::intoDisabledMain()
{
    static const QStringList buttons{"endofbreakbutton",   "freeballbutton", "foulbutton",
                                     "changescoresbutton", "endframebutton", "exitbutton"};
    const int kind = upTo(3);
    if (kind == 0)
        pressBall();
    else if (kind == 1)
        pressMainButton(buttons[upTo(buttons.size())]);
    else
        mainKey();
}

void Stress::playMain()
{
    const int roll = upTo(100);
    if (roll < 50)
        pressBall();
    else if (roll < 62)
        pressMainButton(QStringLiteral("endofbreakbutton"));
    else if (roll < 67)
        pressMainButton(QStringLiteral("freeballbutton"));
    else if (roll < 74)
        pressMainButton(QStringLiteral("foulbutton"));
    else if (roll < 78)
        pressMainButton(QStringLiteral("changescoresbutton"));
    else if (roll < 81)
        pressMainButton(QStringLiteral("endframebutton"));
    else if (roll < 84)
        playAgain();
    else if (roll < 85)
        awardFrame();
    else if (roll < 92)
        mainKey();
    else if (roll < 93)
        toggleAudience();
    else if (roll < 98)
        undoOrRedo(mainScreen);
    else if (roll < 99)
        askForANewGame();
    else if (chance(0.2))
        pressMainButton(QStringLiteral("exitbutton"));
    else
        waitForTicks();
}

// The operator waits: the refresh, and now and then the blink, tick on.
void Stress::waitForTicks()
{
    const bool blink = chance(0.15);
    log(QStringLiteral("wait for a tick of the %1").arg(blink ? "blink" : "refresh"));
    if (!play::ticksPassed(blink ? "Timer3" : "Timer2", 1))
        QFAIL("the main screen's timers do not tick");
}

QPoint Stress::onColour(int colour)
{
    const QRect place = colourPlaces[colour];
    return chance(0.6) ? place.center() : pointIn(place);
}

QPoint Stress::onThePack()
{
    if (chance(0.5))
        return redPlaces[upTo(6)].center();
    QPoint where;
    do
        where = pointIn(packArea);
    while (redsCount.contains(where));
    return where;
}

void Stress::pressBall()
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    const Qt::MouseButton button = buttons[upTo(std::size(buttons))];
    QPoint where;
    const int kind = upTo(10);
    const QString &on = m_game.on[m_game.at];
    if (kind < 5 && on != colourOn && on != red) {
        // Half the presses are on the ball on, as at a real table, where the
        // ball on is what goes down most: clearances are played out.
        where = onColour(colourNames.indexOf(on));
    } else if (kind < 5 && on == red) {
        where = onThePack();
    } else if (kind < 7) {
        where = onColour(upTo(6));
    } else if (kind < 9) {
        where = onThePack();
    } else {
        // Anywhere on the table, between the balls too.
        do
            where = pointIn(tableRegion);
        while (redsCount.contains(where));
    }

    if (chance(0.08)) {
        log(QStringLiteral("double-click at %1,%2").arg(where.x()).arg(where.y()));
        Scoreboard::doubleClickAt(where, button);
        pressedAt(where);
        pressedAt(where);
    } else {
        log(QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(where.x()).arg(where.y()));
        Scoreboard::pressAt(where, button);
        pressedAt(where);
    }
}

// What a press at a point of the main screen does: it pots the ball there,
// if that ball is on.
void Stress::pressedAt(QPoint where)
{
    if (!mainTakesInput())
        return;
    if (const std::optional<QString> ball = m_game.ballAt(where))
        step(*ball + " potted", [&](Model &game) { game.pot(*ball); });
}

void Stress::pressMainButton(const QString &button)
{
    log(QStringLiteral("click %1").arg(button));
    Scoreboard::click(mainScreen, button);
    mainButtonPressed(button);
}

// What a button of the main screen does, pressed by a click or by a key.
void Stress::mainButtonPressed(const QString &button)
{
    if (!mainTakesInput())
        return;
    if (button == QLatin1String("endofbreakbutton"))
        step(QStringLiteral("End of Break"), [](Model &game) { game.endOfBreak(); });
    else if (button == QLatin1String("freeballbutton"))
        step(QStringLiteral("Free ball"), [](Model &game) { game.freeBall(); });
    else if (button == QLatin1String("foulbutton"))
        m_dialog = Dialog::foul, m_missTicked = false;
    else if (button == QLatin1String("changescoresbutton"))
        m_dialog = Dialog::scores;
    else if (button == QLatin1String("endframebutton"))
        step(QStringLiteral("End Frame"), [](Model &game) { game.endFrame(); });
    else if (button == QLatin1String("exitbutton"))
        m_exited = true;
}

// Play Again, by its key, the keypad's decimal key or the Frame menu.
void Stress::playAgain()
{
    const int how = upTo(4);
    if (how == 0) {
        chooseFromMenu(QStringLiteral("&Frame"), QStringLiteral("actionPlayAgain"));
    } else {
        const Qt::Key key = how == 1 ? Qt::Key_P : how == 2 ? Qt::Key_Period : Qt::Key_Delete;
        log(QStringLiteral("key %1 for Play Again").arg(QKeySequence(key).toString()));
        Scoreboard::key(mainScreen, key, key == Qt::Key_P ? Qt::NoModifier : Qt::KeypadModifier);
    }
    if (mainTakesInput())
        step(QStringLiteral("Play Again"), [](Model &game) { game.playAgain(); });
}

void Stress::awardFrame()
{
    const int player = upTo(2);
    chooseFromMenu(QStringLiteral("&Frame"), QStringLiteral("actionAwardFrame%1").arg(player + 1));
    if (mainTakesInput())
        step(QStringLiteral("Frame awarded to player %1").arg(player + 1),
             [player](Model &game) { game.awardFrame(player); });
}

// The audience display opened or closed, by F2 or the View menu; or closed
// by the window system, as by its close box.
void Stress::toggleAudience()
{
    QWidget *audience = Scoreboard::findWindow(QStringLiteral("AudienceScreen"));
    const int how = upTo(3);
    if (how == 0 && m_audienceOpen) {
        log(QStringLiteral("close the audience display's window"));
        audience->windowHandle()->close();
    } else if (how == 1) {
        chooseFromMenu(QStringLiteral("&View"), QStringLiteral("actionAudienceDisplay"));
    } else {
        log(QStringLiteral("key F2"));
        Scoreboard::key(mainScreen, Qt::Key_F2);
    }
    m_audienceOpen = !m_audienceOpen;
    m_audienceSince = m_clockSeconds;
}

// An item of a menu of the main screen, by two clicks.
void Stress::chooseFromMenu(const QString &title, const QString &itemName)
{
    auto *bar = MainScreen->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    auto *item = MainScreen->findChild<QAction *>(itemName);
    auto *menu = qobject_cast<QMenu *>(item->parent());
    if (menu->title() != title)
        QFAIL(qPrintable(itemName + QStringLiteral(" is not in the menu ") + title));
    log(QStringLiteral("click %1, then %2").arg(title, item->text().left(40)));
    // Made the active window first, as the operator's click on it does on a
    // desktop: a menu closed gives the keys back to the window active before.
    if (MainScreen->isEnabled() && QGuiApplication::focusWindow() != MainScreen->windowHandle())
        Scoreboard::activateByWindowSystem(mainScreen);
    const QPoint where = bar->mapTo(MainScreen, bar->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(MainScreen->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    if (!MainScreen->isEnabled())
        return; // a disabled screen opens no menu
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        QFAIL(qPrintable(QStringLiteral("a click on %1 does not open its menu").arg(title)));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    // A disabled item leaves the menu open: Escape closes it, and again
    // takes the keys from the menu bar back to the screen.
    const bool disabled = !item->isEnabled();
    if (disabled)
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000))
        QFAIL(qPrintable(QStringLiteral("the %1 menu stays open").arg(title)));
    if (disabled)
        Scoreboard::key(mainScreen, Qt::Key_Escape);
}

void Stress::mainKey()
{
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};
    const Qt::Key key = keys[upTo(std::size(keys))];
    auto *focused = qobject_cast<QAbstractButton *>(MainScreen->focusWidget());
    const QString target = focused ? focused->objectName() : QStringLiteral("endofbreakbutton");
    log(QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), target));
    Scoreboard::key(mainScreen, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The keypad's Enter ends the break whatever has the focus.
    if (key == Qt::Key_Enter)
        mainButtonPressed(QStringLiteral("endofbreakbutton"));
    else if (key == Qt::Key_Return || (key == Qt::Key_Space && focused))
        mainButtonPressed(target);
}

void Stress::answerFoul()
{
    const QString expectedQuestion = cut(m_game.name[m_game.at] + " has fouled. How many points is this foul worth?");
    if (Scoreboard::text(foulDialog, QStringLiteral("Label1")) != expectedQuestion)
        QFAIL("the Foul dialog does not name the player at the table");

    auto *missBox = Scoreboard::control(foulDialog, QStringLiteral("missbox"));
    if (!m_retrying && qobject_cast<QAbstractButton *>(missBox)->isChecked())
        QFAIL("the Foul dialog opens with Miss ticked");
    if (chance(0.3)) {
        log(QStringLiteral("click Miss"));
        Scoreboard::click(foulDialog, QStringLiteral("missbox"));
        m_missTicked = !m_missTicked;
    }

    std::optional<Typed> typed;
    const int kind = upTo(10);
    if (kind < 2 && !m_retrying) {
        // "OK" on the "0" the dialog offers cancels the foul.
        if (qobject_cast<QLineEdit *>(Scoreboard::control(foulDialog, QStringLiteral("Edit1")))->text() != "0")
            QFAIL("the Foul dialog does not offer 0");
    } else {
        const int points = kind < 6 ? between(4, 7) : kind < 8 ? between(-3, 200) : kind < 9 ? 32767 : -32768;
        typed = numberOrBad(points, 0.25);
        log(QStringLiteral("foul entry '%1'").arg(typed->text));
        type(foulDialog, QStringLiteral("Edit1"), typed->text);
    }
    confirm(foulDialog, QStringLiteral("Button1"));
    m_retrying = typed && !typed->value;
    if (m_retrying) {
        expectFailure(typed->failure);
        ++m_refusals;
        return;
    }
    m_dialog = Dialog::none;
    const int points = typed ? *typed->value : 0;
    const bool miss = m_missTicked;
    step((miss ? QStringLiteral("Foul and a miss of %1") : QStringLiteral("Foul of %1")).arg(points),
         [points, miss](Model &game) { game.foul(points, miss); });
}

void Stress::answerScores()
{
    const auto entry = [](const char *name) {
        return qobject_cast<QLineEdit *>(Scoreboard::control(scoresDialog, QString::fromLatin1(name)));
    };
    const bool redsLeft = m_game.reds > 0;
    if (!m_retrying
        && (entry("Edit1")->text() != number(m_game.score[0]) || entry("Edit2")->text() != number(m_game.score[1])
            || entry("Edit3")->isVisible() != redsLeft || (redsLeft && entry("Edit3")->text() != number(m_game.reds))))
        QFAIL("the Change Scores dialog does not show the scores and reds");

    // Level scores now and then, for a drawn frame.
    const int level = between(0, 80);
    const bool draw = chance(0.3);
    const auto scoreValue = [&](int kept) {
        const int kind = upTo(10);
        if (draw)
            return level;
        return kind < 3 ? kept : kind < 8 ? between(0, 150) : kind < 9 ? between(32700, 32767) : between(-32768, 0);
    };
    const int newScores[2] = {scoreValue(m_game.score[0]), scoreValue(m_game.score[1])};
    // Corrected reds are often few, which brings the clearance on.
    const int fewOrAny = chance(0.5) ? between(1, 3) : between(1, 20);
    const int reds = chance(0.5) ? m_game.reds : chance(0.8) ? fewOrAny : between(-2, 0);

    std::optional<QString> failure;
    int accepted[3] = {m_game.score[0], m_game.score[1], m_game.reds};
    const char *boxes[] = {"Edit1", "Edit2", "Edit3"};
    const int wanted[] = {newScores[0], newScores[1], reds};
    for (int i = 0; i < (redsLeft ? 3 : 2); ++i) {
        const int shownValue = i < 2 ? m_game.score[i] : m_game.reds;
        if (wanted[i] == shownValue && !m_retrying && chance(0.7))
            continue; // left as shown
        const Typed typed = numberOrBad(wanted[i], 0.1);
        type(scoresDialog, QString::fromLatin1(boxes[i]), typed.text);
        log(QStringLiteral("%1 := '%2'").arg(QString::fromLatin1(boxes[i]), typed.text));
        if (typed.value)
            accepted[i] = *typed.value;
        else if (!failure)
            failure = typed.failure;
    }
    confirm(scoresDialog, QStringLiteral("Button1"));
    m_retrying = failure.has_value();
    if (failure) {
        expectFailure(*failure);
        ++m_refusals;
        return;
    }
    m_dialog = Dialog::none;
    step(QStringLiteral("Change Scores"),
         [&](Model &game) { game.changeScores(accepted[0], accepted[1], accepted[2]); });
}

void Stress::answerFrame()
{
    const QString message = Scoreboard::text(frameDialog, QStringLiteral("Label1"));
    if (m_game.drawn) {
        if (!message.startsWith(QLatin1String("Frame was drawn"))
            || Scoreboard::text(frameDialog, QStringLiteral("Button1")) != m_game.name[0]
            || Scoreboard::text(frameDialog, QStringLiteral("Button2")) != m_game.name[1])
            QFAIL("the End of Frame dialog does not offer the two players of a drawn frame");
        std::optional<int> chosen;
        if (chance(0.3)) {
            // No name has the focus as the window opens: Enter and Space
            // settle nothing until Tab has reached a name (player 1 first).
            const Qt::Key stray = chance(0.5) ? Qt::Key_Return : Qt::Key_Space;
            Scoreboard::key(frameDialog, stray);
            if (!Scoreboard::window(frameDialog)->isVisible())
                QFAIL("a key settled a drawn frame with no name in focus");
            const int tabs = between(1, 3);
            for (int tab = 0; tab < tabs; ++tab)
                Scoreboard::key(frameDialog, Qt::Key_Tab);
            chosen = tabs % 2 == 1 ? 0 : 1;
            const Qt::Key key = chance(0.5) ? Qt::Key_Space : Qt::Key_Return;
            log(QStringLiteral("%1, %2 Tab and %3 on a drawn frame")
                    .arg(QKeySequence(stray).toString())
                    .arg(tabs)
                    .arg(QKeySequence(key).toString()));
            Scoreboard::key(frameDialog, key);
        } else {
            chosen = upTo(2);
            log(QStringLiteral("click player %1 of a drawn frame").arg(*chosen + 1));
            Scoreboard::click(frameDialog, *chosen == 0 ? QStringLiteral("Button1") : QStringLiteral("Button2"));
        }
        step(QStringLiteral("End of Frame"), [&](Model &game) { game.closeFrame(chosen, m_clockSeconds); });
        ++m_drawnFrames;
    } else {
        const QString winner = cut(m_game.name[m_game.at] + " wins the frame.");
        if (message != winner)
            QFAIL(qPrintable(QStringLiteral("the End of Frame dialog says '%1'").arg(message.left(80))));
        if (chance(0.5)) {
            log(QStringLiteral("Enter on the frame's OK"));
            Scoreboard::key(frameDialog, Qt::Key_Return);
        } else {
            log(QStringLiteral("click the frame's OK"));
            Scoreboard::click(frameDialog, QStringLiteral("Button3"));
        }
        step(QStringLiteral("End of Frame"), [this](Model &game) { game.closeFrame(std::nullopt, m_clockSeconds); });
    }
    ++m_frames;
    m_won = m_won || m_game.stage == Model::Stage::gameOver;
}

void Stress::answerEndOfGame()
{
    if (chance(0.5)) {
        log(QStringLiteral("Enter on End of Game"));
        Scoreboard::key(gameDialog, Qt::Key_Return);
    } else {
        log(QStringLiteral("click Exit of End of Game"));
        Scoreboard::click(gameDialog, QStringLiteral("Button1"));
    }
    m_exited = true;
}

// Game > New Game... during play: the setup window in front, filled with
// the game in play, which it holds up until it is answered.
void Stress::askForANewGame()
{
    chooseFromMenu(QStringLiteral("&Game"), QStringLiteral("actionNewGame"));
    if (mainTakesInput())
        m_dialog = Dialog::setup;
}

// "Cancel" goes back to the game in play, as it was.
void Stress::cancelTheNewGame()
{
    log(QStringLiteral("click Cancel of the setup"));
    Scoreboard::click(setupForm, QStringLiteral("cancelbutton"));
    if (!QTest::qWaitFor([] { return MainScreen->isEnabled(); }, 2000))
        QFAIL("the main screen does not take input again after Cancel");
    m_dialog = Dialog::none;
}

// A press of the scoring pad, as a marker at the table makes it: refused,
// and said why, while the operator is in the middle of a step at the desk;
// otherwise taken exactly when the same step on the main screen would be.
void Stress::padPress()
{
    static const char *const balls[] = {"red", "yellow", "green", "brown", "blue", "pink", "black"};
    QJsonObject press;
    std::function<void(Model &)> change;
    QString what;
    enum class Kind { action, back, forward } kind = Kind::action;
    // The steps of a frame in play, each as the model takes it.
    const bool playing = m_game.stage == Model::Stage::playing;
    const auto inPlay = [playing](std::function<void(Model &)> step) {
        return [playing, step](Model &game) {
            if (playing)
                step(game);
        };
    };
    switch (upTo(10)) {
    case 0:
    case 1:
    case 2: {
        const int ball = chance(0.5) && m_game.on[m_game.at] != colourOn
                           ? (m_game.on[m_game.at] == red ? 0 : 1 + colourNames.indexOf(m_game.on[m_game.at]))
                           : upTo(7);
        const QString name = ball == 0 ? red : colourNames[ball - 1];
        press = {{"action", "pot"}, {"ball", QLatin1String(balls[ball])}};
        what = name + " potted";
        change = inPlay([name](Model &game) { game.pot(name); });
        break;
    }
    case 3:
        press = {{"action", "endofbreak"}};
        what = QStringLiteral("End of Break");
        change = inPlay([](Model &game) { game.endOfBreak(); });
        break;
    case 4: {
        const int points = chance(0.9) ? between(4, 7) : between(-1, 0);
        const bool miss = chance(0.3);
        press = {{"action", "foul"}, {"points", points}, {"miss", miss}};
        what = (miss ? QStringLiteral("Foul and a miss of %1") : QStringLiteral("Foul of %1")).arg(points);
        change = inPlay([points, miss](Model &game) { game.foul(points, miss); });
        break;
    }
    case 5: {
        const int chosen = upTo(4);
        const char *const plain[] = {"freeball", "playagain", "endframe", "freeball"};
        press = {{"action", QLatin1String(plain[chosen])}};
        if (chosen == 1) {
            what = QStringLiteral("Play Again");
            change = inPlay([](Model &game) { game.playAgain(); });
        } else if (chosen == 2) {
            what = QStringLiteral("End Frame");
            change = inPlay([](Model &game) { game.endFrame(); });
        } else {
            what = QStringLiteral("Free ball");
            change = inPlay([](Model &game) { game.freeBall(); });
        }
        break;
    }
    case 6: {
        const int scores[2] = {between(0, 120), between(0, 120)};
        const int reds = m_game.reds > 0 ? between(1, 15) : 0;
        press = {{"action", "scores"}, {"scores", QJsonArray{scores[0], scores[1]}}, {"reds", reds}};
        what = QStringLiteral("Change Scores");
        change = inPlay([scores, reds](Model &game) { game.changeScores(scores[0], scores[1], reds); });
        break;
    }
    case 7: {
        // End of Frame's answer: OK (0) for a frame decided, a name for a level one.
        const int winner = chance(0.7) ? (m_game.drawn ? between(1, 2) : 0) : between(0, 2);
        press = {{"action", "closeframe"}, {"winner", winner}};
        what = QStringLiteral("End of Frame");
        change = [this, winner](Model &game) {
            if (game.stage == Model::Stage::frameOver && game.drawn == (winner != 0))
                game.closeFrame(winner == 0 ? std::nullopt : std::optional<int>(winner - 1), m_clockSeconds);
        };
        break;
    }
    default:
        kind = chance(0.6) ? Kind::back : Kind::forward;
        press = {{"action", kind == Kind::back ? "undo" : "redo"}};
        break;
    }
    log(QStringLiteral("the pad presses %1")
            .arg(QString::fromUtf8(QJsonDocument(press).toJson(QJsonDocument::Compact))));
    const PadPresses::Answer answer = m_pad->press(press);
    if (answer.status != "200 OK") {
        m_padFound << QStringLiteral("the pad's press was answered %1").arg(QString::fromLatin1(answer.status));
        return;
    }
    // A window in front that holds the desk (the setup of the first game
    // too): refused, the window named.
    const char *const desks[] = {"", "foul", "scores", "setup"};
    const QString desk =
        QLatin1String(m_game.stage == Model::Stage::setup ? "setup" : desks[static_cast<int>(m_dialog)]);
    const auto answered = [&answer] {
        return QString::fromUtf8(QJsonDocument(answer.body).toJson(QJsonDocument::Compact));
    };
    if (!desk.isEmpty()) {
        if (answer.taken() || answer.desk() != desk)
            m_padFound << QStringLiteral("the pad's press was answered %1 with %2 open").arg(answered(), desk);
        return;
    }
    // Otherwise as the same step on the main screen: taken when it changes
    // the game, or takes a step back or forward.
    const Model before = m_game;
    bool expected = false;
    if (kind == Kind::back) {
        expected = !m_undoable.empty();
        takeBack();
    } else if (kind == Kind::forward) {
        expected = !m_redoable.empty();
        putBack();
    } else {
        const std::size_t steps = m_undoable.size();
        step(what, change);
        expected = m_undoable.size() > steps;
    }
    if (answer.taken() != expected || !answer.desk().isEmpty())
        m_padFound << QStringLiteral("the pad's press was answered %1, expected it %2")
                          .arg(answered(), expected ? "taken" : "not taken");
    if (kind != Kind::action)
        m_undoing = true;
    if (m_game.stage != Model::Stage::frameOver && before.stage == Model::Stage::frameOver)
        ++m_frames;
    m_won = m_won || m_game.stage == Model::Stage::gameOver;
}

void Stress::endGame()
{
    m_gamesWon += std::exchange(m_won, false);
    m_retrying = false;
    m_pad.reset();
    m_feedReader.reset();
    m_publisher.reset();
    m_board.reset();
}

// Two states of the game, field by field, when they differ.
QString differs(const QString &what, const scoring::GameState &found, const scoring::GameState &expected)
{
    return QStringLiteral("%1:\n    is        %2\n    should be %3")
        .arg(what, QString::fromStdString(statetext::of(found)), QString::fromStdString(statetext::of(expected)));
}

// Whatever an action did to the game, the game takes it back and puts it
// back again exactly, every field of it: an action, or a step put back, is
// taken back to the state before it and put back to the state after; a step
// taken back is put back and taken back again. An action that took no step
// changed nothing. Asked of the game directly; the journal keeps these steps
// too, and is read back at the checkpoints.
QStringList Stress::takenBackAndPutBack(const scoring::GameState &before, std::size_t stepsBefore)
{
    Game &game = Scoreboard::game();
    const scoring::GameState after = game.state();
    const std::size_t stepsAfter = game.history().doneCount();
    if (stepsAfter == stepsBefore) {
        if (after == before)
            return {};
        return {differs(QStringLiteral("an action that took no step changed the game"), after, before)};
    }
    const std::vector<history::Step> toPutBack = game.history().undone();
    const bool forward = stepsAfter > stepsBefore;
    const std::size_t steps = forward ? stepsAfter - stepsBefore : stepsBefore - stepsAfter;
    // The windows are kept out of it: they would refresh twice an action,
    // and show and hide windows with no turn of the event loop between, as
    // no operator can. They are left showing the state after the action,
    // which is what the game comes back to; the operator's own undo and redo
    // check them.
    const QSignalBlocker quiet(game);
    const auto move = [&](bool back) {
        for (std::size_t i = 0; i < steps; ++i)
            if (!(back ? game.undo() : game.redo()))
                return false;
        return true;
    };
    const QString action = forward ? QStringLiteral("the action") : QStringLiteral("the step taken back");
    if (!move(forward))
        return {action + (forward ? " cannot be taken back" : " cannot be put back")};
    if (!(game.state() == before))
        return {differs(action + (forward ? " taken back" : " put back"), game.state(), before)};
    if (!move(!forward))
        return {action + " cannot be done again"};
    if (!(game.state() == after))
        return {differs(action + " done again", game.state(), after)};
    if (game.history().undone() != toPutBack)
        return {action + " done again leaves other steps to put back"};
    return {};
}

// The game in play read back from the disk, by a journal of its own as
// another program would, and played from its first event: it is the game
// on the screen, its state, the steps that stand and those to put back.
QStringList Stress::journalReplayed()
{
    const Game &game = Scoreboard::game();
    std::string error;
    const std::unique_ptr<journal::Journal> reader = journal::Journal::open(m_board->dataFolder().toStdString(), error);
    std::vector<history::Event> events;
    if (!reader || !reader->readGame(game.onRecord().gameInPlay(), events, error))
        return {QStringLiteral("the journal cannot be read back: ") + QString::fromStdString(error)};
    history::History replayed;
    QStringList found;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (!replayed.play(events[i]))
            found << QStringLiteral("event %1 of %2 on disk does nothing").arg(i + 1).arg(events.size());
    if (!(replayed.state() == game.state()))
        found << differs(QStringLiteral("the game read back from the disk"), replayed.state(), game.state());
    if (replayed.done() != game.history().done())
        found << QStringLiteral("the game read back from the disk has %1 steps standing, not %2")
                     .arg(replayed.doneCount())
                     .arg(game.history().doneCount());
    if (replayed.undone() != game.history().undone())
        found << QStringLiteral("the game read back from the disk has %1 steps to put back, not %2")
                     .arg(replayed.undone().size())
                     .arg(game.history().undone().size());
    return found;
}

// Everything the operator relies on after an action, as differences between
// the windows and the model.
QStringList Stress::problems()
{
    QStringList found;
    const auto expect = [&found](bool holds, const QString &what) {
        if (!holds)
            found << what;
    };
    const auto same = [&found](const QString &name, const QString &shown, const QString &expected) {
        if (shown != expected)
            found << QStringLiteral("%1 shows '%2', expected '%3'").arg(name, shown.left(60), expected.left(60));
    };
    const auto shown = [](const QString &window) { return Scoreboard::window(window)->isVisible(); };
    const auto text = [](const char *control) { return Scoreboard::mainText(QString::fromLatin1(control)); };
    const auto visible = [](const QString &control) { return Scoreboard::control(mainScreen, control)->isVisible(); };

    // Every press of the pad answered as the model expects.
    found += std::exchange(m_padFound, {});
    // No message but the refusals of a number, each exactly as expected.
    const QStringList failures = m_board->takeFailures();
    const QLatin1String bar(" | ");
    same(QStringLiteral("messages"), failures.join(bar), m_expectedFailures.join(bar));
    m_expectedFailures.clear();
    if (m_exited) {
        expect(m_board->exitCode() == 0, QStringLiteral("Exit did not end the program with 0"));
        return found;
    }
    expect(!m_board->exitCode(), QStringLiteral("the program ended unasked"));

    // No window left half-enabled: the main screen takes input exactly when
    // nothing else is open, and an open window always does.
    const QString others[] = {setupForm, frameDialog, scoresDialog, foulDialog, gameDialog};
    bool anotherOpen = false;
    for (const QString &window : others) {
        anotherOpen = anotherOpen || shown(window);
        expect(!shown(window) || Scoreboard::window(window)->isEnabled(),
               window + QStringLiteral(" is open but disabled"));
    }
    expect(MainScreen->isEnabled() == !anotherOpen,
           QStringLiteral("the main screen is %1 with %2 open")
               .arg(MainScreen->isEnabled() ? "enabled" : "disabled", anotherOpen ? "a window" : "no window"));
    // The windows of the game's stages follow it, whatever brought it there.
    const std::pair<bool, QString> windows[] = {
        {m_game.stage == Model::Stage::setup || m_dialog == Dialog::setup, setupForm},
        {m_dialog == Dialog::foul, foulDialog},
        {m_dialog == Dialog::scores, scoresDialog},
        {m_game.stage == Model::Stage::frameOver, frameDialog},
        {m_game.stage == Model::Stage::gameOver, gameDialog}};
    for (const auto &[open, window] : windows)
        expect(shown(window) == open, window + (shown(window) ? " is open" : " is not open"));
    if (m_game.stage == Model::Stage::setup)
        return found;

    // The Edit menu offers to take back, and to put back, what the model
    // says, by name.
    const auto offers = [&](const char *name, const QString &verb, const std::vector<Taken> &steps) {
        const QAction *item = MainScreen->findChild<QAction *>(QString::fromLatin1(name));
        same(QString::fromLatin1(name), item->text(),
             QStringLiteral("&") + verb + (steps.empty() ? QString() : QStringLiteral(" ") + steps.back().what));
        expect(item->isEnabled() == !steps.empty(),
               QString::fromLatin1(name) + (item->isEnabled() ? " is enabled" : " is disabled"));
    };
    offers("actionUndo", QStringLiteral("Undo"), m_undoable);
    offers("actionRedo", QStringLiteral("Redo"), m_redoable);

    // The scores, as shown and as kept (a long name leaves no room for the
    // second player's score on the screen).
    const Model &g = m_game;
    same(QStringLiteral("p1name"), text("p1name"), cut(number(g.score[0]) + " - " + g.name[0]));
    same(QStringLiteral("p2name"), text("p2name"), cut(g.name[1] + " - " + number(g.score[1])));
    expect(match().p1score == g.score[0] && match().p2score == g.score[1],
           QStringLiteral("the scores are kept as %1 and %2, expected %3 and %4")
               .arg(match().p1score)
               .arg(match().p2score)
               .arg(g.score[0])
               .arg(g.score[1]));
    same(QStringLiteral("TopPanel"), text("TopPanel"),
         number(g.frames[0]) + " (" + number(clamp16(2LL * g.firstTo - 1)) + ") " + number(g.frames[1]));
    same(QStringLiteral("RedsLabel"), text("RedsLabel"), number(g.reds));
    // Two misses in a row warn in the menu bar, the name giving way to the
    // words after it; its tooltip has it whole.
    const auto [warnedPlayer, warning] = g.missWarning();
    const QString warned = warnedPlayer < 0 ? QString() : g.name[warnedPlayer];
    const QString words = warning.mid(warned.size());
    const QString note = text("missnote");
    const QString nameShown = note.chopped(std::min(note.size(), words.size()));
    const bool nameGaveWay = nameShown.endsWith(QChar(0x2026)) && warned.startsWith(nameShown.chopped(1));
    expect(note.endsWith(words) && (nameShown == warned || nameGaveWay) && (words.isEmpty() == note.isEmpty()),
           QStringLiteral("missnote shows '%1', expected '%2%3'").arg(note.left(60), warned.left(40), words));
    if (!words.isEmpty())
        same(QStringLiteral("missnote's tooltip"),
             Scoreboard::control(mainScreen, QStringLiteral("missnote"))->toolTip(), warning);

    // The table: the pack while reds are left, the colours until cleared.
    const bool pack = g.packShown();
    expect(visible(QStringLiteral("redball")) == pack && visible(QStringLiteral("Shape11")) == pack
               && visible(QStringLiteral("RedsLabel")) == pack,
           QStringLiteral("the reds are %1").arg(pack ? "off the table" : "on the table"));
    for (int colour = 0; colour < 6; ++colour)
        expect(visible(colourBalls[colour]) == g.colourShown[colour],
               colourBalls[colour] + (g.colourShown[colour] ? " is off the table" : " is on the table"));

    // The player at the table, the ball on, the breaks and the records.
    const bool one = g.at == 0;
    expect(visible(QStringLiteral("Label13")) == one && visible(QStringLiteral("Label14")) == !one
               && visible(QStringLiteral("GroupBox7")) == one && visible(QStringLiteral("GroupBox8")) == !one,
           QStringLiteral("the screen does not show player %1 at the table").arg(g.at + 1));
    same(QStringLiteral("Panel2"), text("Panel2"), g.on[g.at]);
    // The ball on of the player away from the table shows only on return:
    // as kept, both must be right all along.
    const QString kept[2] = {QString::fromStdString(match().p1ballon), QString::fromStdString(match().p2ballon)};
    expect(kept[0] == g.on[0] && kept[1] == g.on[1],
           QStringLiteral("the balls on are kept as %1 and %2, expected %3 and %4")
               .arg(kept[0], kept[1], g.on[0], g.on[1]));
    same(QStringLiteral("ocurrentbreak"), text("ocurrentbreak"), one ? number(g.brk[0]) : QStringLiteral("-"));
    same(QStringLiteral("tcurrentbreak"), text("tcurrentbreak"), one ? QStringLiteral("-") : number(g.brk[1]));
    const QString prefixes[2] = {QStringLiteral("o"), QStringLiteral("t")};
    for (int player : {0, 1}) {
        const QString &p = prefixes[player];
        same(p + "framehighestbreak", Scoreboard::mainText(p + "framehighestbreak"),
             "Highest Break: " + number(g.frameRecord[player]));
        same(p + "gamehighestbreak", Scoreboard::mainText(p + "gamehighestbreak"),
             "Highest Break: " + number(g.gameRecord[player]));
        same(p + "framefouls", Scoreboard::mainText(p + "framefouls"),
             QStringLiteral("Fouls: %1 (%2)").arg(g.frameFouls[player]).arg(g.frameFoulPoints[player]));
        same(p + "gamefouls", Scoreboard::mainText(p + "gamefouls"),
             QStringLiteral("Fouls: %1 (%2)").arg(g.gameFouls[player]).arg(g.gameFoulPoints[player]));
    }

    // What holds whatever the model says: no break below 0, no record below
    // the break, frames won that only grow.
    const QString atBreak = one ? text("ocurrentbreak") : text("tcurrentbreak");
    const auto figure = [](const QString &label) { return label.section(QLatin1Char(' '), -1).toInt(); };
    expect(atBreak.toInt() >= 0, QStringLiteral("a break below 0: ") + atBreak);
    expect(figure(Scoreboard::mainText(prefixes[g.at] + "framehighestbreak")) >= atBreak.toInt()
               && figure(Scoreboard::mainText(prefixes[g.at] + "gamehighestbreak")) >= atBreak.toInt(),
           QStringLiteral("a highest break below the break of ") + atBreak);
    const QStringList frames = text("TopPanel").split(QLatin1Char(' '));
    const int shownFrames[2] = {frames.value(0).toInt(), frames.value(2).toInt()};
    expect(shownFrames[0] >= m_lastFrames[0] && shownFrames[1] >= m_lastFrames[1],
           QStringLiteral("frames won fell to ") + text("TopPanel"));
    m_lastFrames[0] = shownFrames[0];
    m_lastFrames[1] = shownFrames[1];
    return found;
}

QStringList Stress::viewsShow()
{
    if (m_exited || m_game.stage == Model::Stage::setup)
        return {};
    const ExpectedBoard board = m_game.board();
    QStringList found = mainScreenShows(board);
    QWidget *audience = Scoreboard::findWindow(QStringLiteral("AudienceScreen"));
    const bool audienceShown = audience && audience->isVisible();
    if (audienceShown != m_audienceOpen) {
        found << QStringLiteral("the audience display is %1").arg(audienceShown ? "open" : "closed");
    } else if (audienceShown) {
        QStringList runningTimes;
        for (qint64 at = m_audienceSince; at <= m_clockSeconds; at += secondsAnAction)
            runningTimes << runningTime(at - m_game.frameStarted);
        found += audienceShows(*audience, board, runningTimes);
    }
    // What is painted, after a share of the actions (a window's picture is
    // the dearest of the checks): every figure seen whole.
    if (m_checksOfViews % paintedEvery == 0)
        found += figuresSeen(board, audienceShown ? audience : nullptr);
    if (m_checksOfViews++ % madeUpEvery == 0)
        found += inAnotherLanguage();
    // Sent to their readers in the same turn of the event loop, they come
    // over the network: waited for, but only as long as they are not there.
    const QJsonObject document = expectedDocument(board);
    constexpr int within = 10000; // ms, under the sanitizers on a loaded machine too
    found += m_feedReader->settlesOn(QStringLiteral("the live feed's document"), document, within);
    found += m_brokerReader->settlesOn(QStringLiteral("the broker's payload"), document, within);
    return found;
}

QStringList Stress::inAnotherLanguage()
{
    const scoring::Board &board = Scoreboard::game().board();
    const QStringList names{QString::fromStdString(board.players[0].name),
                            QString::fromStdString(board.players[1].name)};
    QWidget *main = Scoreboard::window(mainScreen);
    windowtexts::install(&m_madeUp);
    QStringList found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName().isEmpty() || qobject_cast<QMenu *>(window))
            continue;
        const QString view = window->objectName() + QStringLiteral(" in a made-up language");
        QMap<QString, QString> texts = windowtexts::textsOf(window);
        if (window == main)
            for (const char *step : {"actionUndo", "actionRedo"})
                texts.insert(QLatin1String(step), main->findChild<QAction *>(QLatin1String(step))->text());
        for (const QString &english : windowtexts::english(texts, names))
            found << view + QStringLiteral(": ") + english;
        found += windowtexts::faultsOfLayout(window, view);
    }
    windowtexts::remove(&m_madeUp);
    return found;
}

void Stress::initTestCase()
{
    // One broker for the whole test, and one subscription to the game's
    // state on it, as a venue's board has.
    m_broker.emplace();
    QVERIFY(m_broker->start());
    m_brokerReader = std::make_unique<BrokerReader>(m_broker->port(), QStringLiteral("cuetally/Stress/state"));
    QVERIFY(m_brokerReader->running());
}

void Stress::randomPlayKeepsTheScoreboardRight()
{
    // Any warning of Qt's is a fault too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    const QByteArray seedText = qgetenv("CUETALLY_STRESS_SEED");
    const quint64 seed = seedText.isEmpty() ? std::random_device{}() : seedText.toULongLong();
    const QByteArray actionsText = qgetenv("CUETALLY_STRESS_ACTIONS");
    const int actions = actionsText.isEmpty() ? 6000 : actionsText.toInt();
    std::printf("stress: seed %llu, %d actions (replay with CUETALLY_STRESS_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), actions, static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    m_seed = seed;
    m_random.seed(seed);

    for (int done = 0; done < actions; ++done) {
        if (!m_board) {
            newGame();
            if (QTest::currentTestFailed())
                return;
            QStringList found = problems();
            setUp();
            if (QTest::currentTestFailed())
                return;
            found += problems();
            found += viewsShow();
            if (!found.isEmpty())
                return fail(QStringLiteral("at the start of game %1").arg(m_games), found);
            continue;
        }
        m_clockSeconds += chance(0.8) ? secondsAnAction : 0;
        const scoring::GameState before = Scoreboard::game().state();
        const std::size_t stepsBefore = Scoreboard::game().history().doneCount();
        act();
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        if (!(Scoreboard::game().state() == before))
            m_audienceSince = m_clockSeconds;
        QStringList found = problems();
        if (!m_exited)
            found += takenBackAndPutBack(before, stepsBefore);
        // The views last: what comes to them over the network has had the
        // time of the checks above to come.
        found += viewsShow();
        // The game on disk, now and then, and as each game and the run end.
        const bool gameEnds = m_exited || ++m_gameActions >= m_gameLength;
        if (gameEnds || done % 200 == 199 || done == actions - 1)
            found += journalReplayed();
        if (!found.isEmpty())
            return fail(QStringLiteral("action %1").arg(done), found);
        if (gameEnds)
            endGame();
    }
    endGame();
    std::printf("stress: %d games (%d played to the end), %d frames (%d drawn), %d refused entries, "
                "%d steps taken back, %d put back\n",
                m_games, m_gamesWon, m_frames, m_drawnFrames, m_refusals, m_takenBack, m_putBack);
}

void Stress::fail(const QString &when, const QStringList &found)
{
    QTest::qFail(qPrintable(QStringLiteral("seed %1, %2: %3\nlast actions:\n  %4")
                                .arg(m_seed)
                                .arg(when, found.join(QLatin1String("; ")), m_recent.join(QLatin1String("\n  ")))),
                 __FILE__, __LINE__);
}

QTEST_MAIN(Stress)
#include "tst_stress.moc"

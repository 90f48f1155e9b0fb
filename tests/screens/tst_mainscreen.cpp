// The main screen driven as the operator drives it: presses on the drawn
// table and the buttons, keys, and the texts and colours it shows back.

#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Clock.h"
#include "ColourLabel.h"
#include "Main.h"
#include "Painted.h"
#include "Paints.h"
#include "Panel.h"
#include "Play.h"
#include "Scoreboard.h"
#include "colours.h"

namespace {

using namespace play;

// Points of the table inside the invisible reds area, beside onARed.
const QPoint betweenTheReds{288, 252}; // inside the area, on no red
// Unlike betweenTheReds, this point lies outside the reds area, so a press here scores nothing:
// the "beside the pack" row below expects the score to stay at 0.
const QPoint besideThePack{280, 300};  // on the table, outside the area

// Finds a main-screen control by its object name; qobject_cast gives null if that control is not a
// ColourLabel, so callers must name real labels.
ColourLabel *label(const QString &name)
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(mainScreen, name));
}

// Panel2 shows the ball on, as text and as a colour; the tests read both.
Panel *ballOnPanel()
{
    return qobject_cast<Panel *>(Scoreboard::control(mainScreen, QStringLiteral("Panel2")));
}

} // namespace

// Drives one Scoreboard per test, as the operator would: presses on the drawn table, button clicks
// and keys. It then reads back the texts, colours, focus, paint counts and pixels the main screen
// shows.
class TestMainScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before every slot and cleanup after it, so each test starts from a newly
    // built Scoreboard and no game carries over.
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void controlsStandWhereTheyAreDrawn_data();
    void controlsStandWhereTheyAreDrawn();
    void aFreshGameShowsTheStartOfAFrame();
    void theClockReadsTheSystemTime();
    void potsUpdateTheFigures_data();
    void potsUpdateTheFigures();
    void theLastRedTakesThePackOffTheTable();
    void theClearanceTakesEachColourOffTheTable();
    void anyPressOnABallIsAPot_data();
    void anyPressOnABallIsAPot();
    void aDoubleClickIsTwoPots();
    void theTurnPassesToTheOtherColumn();
    void leadTextsFollowTheScores();
    void aSecondFramesFiguresAreSeenWhole();
    void theHighestBreakLabelsBlink_data();
    void theHighestBreakLabelsBlink();
    void aBreakEndedAtOnceIsStillRecorded();
    void keysWorkTheButtons();
    void aDisabledScreenTakesNoInputAndLooksTheSame();
    void anUnchangedScreenIsNotRepainted();
    void theClockRepaintsOnlyItsCaption();
    void exitEndsTheProgram();

private:
    // Held in an optional so that it can be built and destroyed per test rather than once with the
    // test object.
    std::optional<Scoreboard> m_board;
};

// Each row pairs an object name with the rectangle it must occupy. The window row is checked
// against the client area's size; every other row is checked against its geometry within its
// parent widget.
void TestMainScreen::controlsStandWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("window") << mainScreen << QRect(0, 0, 625, 420);
    QTest::newRow("table") << "Shape1" << QRect(200, 52, 217, 277);
    QTest::newRow("yellow") << "yellowball" << QRect(262, 103, 17, 17);
    QTest::newRow("black") << "blackball" << QRect(302, 290, 17, 17);
    QTest::newRow("a red") << "Shape16" << QRect(288, 273, 13, 13);
    QTest::newRow("reds area") << "redball" << QRect(284, 248, 51, 42);
    QTest::newRow("top panel") << "TopPanel" << QRect(3, 3, 617, 41);
    QTest::newRow("player 2 name") << "p2name" << QRect(477, 5, 136, 29);
    QTest::newRow("player 2 frame stats") << "GroupBox5" << QRect(455, 100, 153, 69);
    // The small coordinates are relative to the widget's parent, not to the window.
    QTest::newRow("player 2 frame fouls") << "tframefouls" << QRect(68, 43, 40, 17);
    QTest::newRow("ball on") << "Panel2" << QRect(200, 330, 217, 26);
    QTest::newRow("end of break") << "endofbreakbutton" << QRect(183, 361, 258, 33);
    QTest::newRow("change scores") << "changescoresbutton" << QRect(0, 373, 89, 22);
}

void TestMainScreen::controlsStandWhereTheyAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Only for the window row is the client area taken, placed at the origin, so any offset of
    // that area inside the frame does not count.
    QWidget *widget = name == mainScreen ? Scoreboard::clientArea() : Scoreboard::control(mainScreen, name);
    QCOMPARE(name == mainScreen ? QRect(QPoint(0, 0), widget->size()) : widget->geometry(), geometry);
}

void TestMainScreen::aFreshGameShowsTheStartOfAFrame()
{
    QCOMPARE(Scoreboard::window(mainScreen)->windowTitle(), QStringLiteral("The Cuetally"));
    // The main screen stays disabled until a game is started.
    QVERIFY(!Scoreboard::window(mainScreen)->isEnabled());
    m_board->startGame();

    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Player 1"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 0"));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("15"));
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("0"));
    // The player away from the table shows a dash instead of a break.
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("-"));
    QCOMPARE(Scoreboard::mainText("Label15"), QStringLiteral("Scores Equal"));
    // 147 is 15 reds times 1 plus 7 for the black, plus 27 for the colours: 15 × 8 + 27.
    QCOMPARE(Scoreboard::mainText("Label16"), QStringLiteral("147 remaining"));
    QCOMPARE(Scoreboard::mainText("Label17"), QStringLiteral("Possible Break: 147"));
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 0"));
    QCOMPARE(Scoreboard::mainText("ogamefouls"), QStringLiteral("Fouls: 0 (0)"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));
    QCOMPARE(ballOnPanel()->colour(), colours::red);
    // Label13 and GroupBox7 belong to the player at the table, and Label14 and GroupBox8 to the
    // other. theTurnPassesToTheOtherColumn swaps them.
    QVERIFY(shown(mainScreen, "Label13") && !shown(mainScreen, "Label14"));
    QVERIFY(shown(mainScreen, "GroupBox7") && !shown(mainScreen, "GroupBox8"));
}

void TestMainScreen::theClockReadsTheSystemTime()
{
    // A fixed time makes the caption predictable, and calling Timer2Timer directly refreshes it
    // without waiting for the timer.
    wallclock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 2), QTime(0, 5, 9)); });
    MainScreen->Timer2Timer();
    // Midnight's hour reads 12 on the 12-hour clock, followed by month/day/two-digit year.
    QCOMPARE(Scoreboard::mainText("bottompanel"), QStringLiteral("12:05:09 am   12/2/26"));
    wallclock::setNowForTesting([] { return QDateTime(QDate(2027, 1, 31), QTime(13, 40, 0)); });
    // No direct call here: QTRY_COMPARE waits for the running timer to pick up the new time.
    QTRY_COMPARE(Scoreboard::mainText("bottompanel"), QStringLiteral("1:40:00 pm   1/31/27"));
}

// clang-format off
void TestMainScreen::potsUpdateTheFigures_data()
{
    // reds is typed into the setup before the game starts, and presses run in order through
    // actions. The remaining columns give the expected texts and colour after those presses.
    QTest::addColumn<QString>("reds");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("currentBreak");
    QTest::addColumn<QString>("redsLeft");
    QTest::addColumn<QString>("ballOn");
    QTest::addColumn<QColor>("ballOnColour");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("possible");

    // One red scores 1, which leaves 146. The possible break stays 147 because the break of 1 plus
    // the 146 still on the table is 147.
    QTest::newRow("a red") << "15" << QStringList{"red"} << "1 - Player 1" << "1" << "14" << "Colour"
                           << colours::white << "146 remaining" << "Possible Break: 147";
    QTest::newRow("a red and the black") << "15" << QStringList{"red", "blackball"} << "8 - Player 1" << "8"
                                         << "14" << "Red" << colours::red << "139 remaining"
                                         << "Possible Break: 147";
    // A colour pressed while a red is on changes nothing at all.
    QTest::newRow("a colour on the red is refused") << "15" << QStringList{"pinkball"} << "0 - Player 1" << "0"
                                                    << "15" << "Red" << colours::red << "147 remaining"
                                                    << "Possible Break: 147";
    // With one red, potting it leaves 7 for the black plus 27 for the colours, which is 34. The
    // possible break is 1 + 34 = 35.
    QTest::newRow("the last red") << "1" << QStringList{"red"} << "1 - Player 1" << "1" << "0" << "Colour"
                                  << colours::white << "34 remaining" << "Possible Break: 35";
    // Green after the last red scores 1 + 3 = 4 and leaves the 27 colours. The possible break is 4
    // + 27 = 31, and the yellow comes on.
    QTest::newRow("the colour after the last red") << "1" << QStringList{"red", "greenball"} << "4 - Player 1"
                                                   << "4" << "0" << "Yellow" << colours::yellow << "27 remaining"
                                                   << "Possible Break: 31";
    QTest::newRow("yellow") << "1" << QStringList{"red", "greenball", "yellowball"} << "6 - Player 1" << "6"
                            << "0" << "Green" << colours::lime << "25 remaining" << "Possible Break: 31";
    QTest::newRow("to the brown") << "1" << QStringList{"red", "greenball", "yellowball", "greenball"}
                                  << "9 - Player 1" << "9" << "0" << "Brown" << colours::maroon << "22 remaining"
                                  << "Possible Break: 31";
    // From no reds, yellow, green and brown score 2 + 3 + 4 = 9, which leaves 27 − 9 = 18.
    QTest::newRow("to the blue") << "0" << QStringList{"yellowball", "greenball", "brownball"} << "9 - Player 1"
                                 << "9" << "0" << "Blue" << colours::blue << "18 remaining" << "Possible Break: 27";
    QTest::newRow("to the pink") << "0" << QStringList{"yellowball", "greenball", "brownball", "blueball"}
                                 << "14 - Player 1" << "14" << "0" << "Pink" << colours::fuchsia << "13 remaining"
                                 << "Possible Break: 27";
    // 2 + 3 + 4 + 5 + 6 = 20 leaves only the black's 7, and the ball-on panel turns white.
    QTest::newRow("only the black left")
        << "0" << QStringList{"yellowball", "greenball", "brownball", "blueball", "pinkball"} << "20 - Player 1"
        << "20" << "0" << "Black" << colours::white << "7 remaining" << "Possible Break: 27";
    QTest::newRow("a free ball with no foul before it: refused")
        << "15" << QStringList{"freeballbutton"} << "0 - Player 1" << "0" << "15" << "Red" << colours::red
        << "147 remaining" << "Possible Break: 147";
}
// clang-format on

void TestMainScreen::potsUpdateTheFigures()
{
    QFETCH(QString, reds);
    QFETCH(QStringList, presses);
    // The reds field of the setup sets how many reds start on the table.
    m_board->startGame({{"redsontableeditbox", reds}});
    actions(presses);

    // QTEST compares against the column of that name in the current row.
    QTEST(Scoreboard::mainText("p1name"), "score");
    QTEST(Scoreboard::mainText("ocurrentbreak"), "currentBreak");
    QTEST(Scoreboard::mainText("RedsLabel"), "redsLeft");
    QTEST(Scoreboard::mainText("Panel2"), "ballOn");
    QTEST(ballOnPanel()->colour(), "ballOnColour");
    QTEST(Scoreboard::mainText("Label16"), "remaining");
    // Label19 carries the same remaining count as Label16, so both are checked against one column.
    QTEST(Scoreboard::mainText("Label19"), "remaining");
    QTEST(Scoreboard::mainText("Label17"), "possible");
}

void TestMainScreen::theLastRedTakesThePackOffTheTable()
{
    // The reds area, the reds count and the drawn reds all show while one red is left, and all of
    // them hide once it is potted.
    const QStringList pack{"redball", "RedsLabel", "Shape11", "Shape12", "Shape13", "Shape14", "Shape15", "Shape16"};
    m_board->startGame({{"redsontableeditbox", "1"}});
    for (const QString &name : pack)
        QVERIFY(shown(mainScreen, name));
    Scoreboard::pressAt(onARed);
    for (const QString &name : pack)
        QVERIFY2(!shown(mainScreen, name), qPrintable(name));

    // Nothing is left to press where the pack stood.
    Scoreboard::pressAt(betweenTheReds);
    // The score is still 1: once the area is hidden, this press counts for nothing, though on a
    // full pack it would pot a red (see the "between two reds" row).
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Player 1"));
}

void TestMainScreen::theClearanceTakesEachColourOffTheTable()
{
    m_board->startGame({{"redsontableeditbox", "0"}});
    QVERIFY(!shown(mainScreen, "redball"));
    // With no reds the yellow is on from the start.
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Yellow"));

    Scoreboard::press("yellowball");
    QVERIFY(!shown(mainScreen, "yellowball"));
    QVERIFY(shown(mainScreen, "greenball"));
    // The yellow has gone: a press where it stood falls on the bare table.
    Scoreboard::pressAt({270, 111});
    // The score is 2 from the yellow alone, so the press where the yellow stood added nothing.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("2 - Player 1"));

    // A colour out of turn stays.
    Scoreboard::press("pinkball");
    // The pink is still shown and the score is still 2.
    QVERIFY(shown(mainScreen, "pinkball"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("2 - Player 1"));
}

void TestMainScreen::anyPressOnABallIsAPot_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("score");
    QTest::newRow("left on a red") << onARed << Qt::LeftButton << "1 - Player 1";
    // Every mouse button pots, not only the left.
    QTest::newRow("right on a red") << onARed << Qt::RightButton << "1 - Player 1";
    QTest::newRow("middle on a red") << onARed << Qt::MiddleButton << "1 - Player 1";
    // The whole reds area counts as a red, even where no red is drawn.
    QTest::newRow("between two reds") << betweenTheReds << Qt::LeftButton << "1 - Player 1";
    QTest::newRow("beside the pack") << besideThePack << Qt::LeftButton << "0 - Player 1";
    // This point lies just past the right edge of the reds area, which spans x 284 to 334, so it
    // scores nothing.
    QTest::newRow("the reds count") << QPoint(340, 262) << Qt::LeftButton << "0 - Player 1";
}

void TestMainScreen::anyPressOnABallIsAPot()
{
    QFETCH(QPoint, where);
    QFETCH(Qt::MouseButton, button);
    m_board->startGame();
    Scoreboard::pressAt(where, button);
    QTEST(Scoreboard::mainText("p1name"), "score");
}

void TestMainScreen::aDoubleClickIsTwoPots()
{
    m_board->startGame();
    // Each click of the double click pots a red, giving 2 points and 13 reds left.
    Scoreboard::doubleClickAt(onARed);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("2 - Player 1"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("13"));
    // A corner of the black's square, outside the drawn ball, is the black.
    Scoreboard::pressAt({303, 291}, Qt::RightButton);
    // 9 is 2 reds plus 7 for the black. The black's rectangle spans 302 to 318, so 303,291 falls
    // inside it.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("9 - Player 1"));
}

void TestMainScreen::theTurnPassesToTheOtherColumn()
{
    m_board->startGame();
    Scoreboard::pressAt(onARed);
    Scoreboard::click(mainScreen, "endofbreakbutton");

    // After the end of the break, the visible label and group box switch to player 2's.
    QVERIFY(!shown(mainScreen, "Label13") && shown(mainScreen, "Label14"));
    QVERIFY(!shown(mainScreen, "GroupBox7") && shown(mainScreen, "GroupBox8"));
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("-"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));

    Scoreboard::pressAt(onARed);
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 1"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("1"));
    // 1 for Bea's red, plus 7 for a colour, plus 13 reds × 8, plus 27: 1 + 7 + 104 + 27 = 139.
    QCOMPARE(Scoreboard::mainText("Label20"), QStringLiteral("Possible Break: 139"));

    Scoreboard::click(mainScreen, "endofbreakbutton");
    QVERIFY(shown(mainScreen, "Label13") && !shown(mainScreen, "Label14"));
    QVERIFY(shown(mainScreen, "GroupBox7") && !shown(mainScreen, "GroupBox8"));
    // Player 1's break restarts at 0, and player 2's turns back into a dash.
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("0"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("-"));
}

void TestMainScreen::leadTextsFollowTheScores()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    Scoreboard::pressAt(onARed);
    Scoreboard::press("blackball");
    // A red and the black give Ann 8.
    QCOMPARE(Scoreboard::mainText("Label15"), QStringLiteral("Ann leading by 8"));
    Scoreboard::click(mainScreen, "endofbreakbutton");
    // Bea's box shows the same gap, seen from her side.
    QCOMPARE(Scoreboard::mainText("Label18"), QStringLiteral("Bea trailing by 8"));
    for (int pot = 0; pot < 4; ++pot)
        Scoreboard::pressAt(pot % 2 ? QPoint(310, 298) : onARed); // red, black, red, black
    QCOMPARE(Scoreboard::mainText("Label18"), QStringLiteral("Bea leading by 8"));
    // The hidden box of the player away keeps its last text.
    QCOMPARE(Scoreboard::mainText("Label15"), QStringLiteral("Ann leading by 8"));
}

void TestMainScreen::aSecondFramesFiguresAreSeenWhole()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    // Ann wins the first frame with a break of 8.
    actions({"red", "blackball", "endframebutton"});
    // Return accepts the end-of-frame window, so the second frame begins.
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    // In the second, broken off by Bea, Ann fouls for as much as a foul
    // can be worth: the frame's figures and the game's now differ.
    actions({"red", "endofbreakbutton", "foul 32767"});
    // The left figure moved from 0 to 1 with Ann's frame.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 0"));
    // The frame's highest break restarts at 0, while the game's keeps Ann's 8.
    QCOMPARE(Scoreboard::mainText("ogamehighestbreak"), QStringLiteral("Highest Break: 8"));
    QCOMPARE(Scoreboard::mainText("tframehighestbreak"), QStringLiteral("Highest Break: 1"));
    // The foul counts once in the frame and once in the game, each with its 32767 points.
    QCOMPARE(Scoreboard::mainText("oframefouls"), QStringLiteral("Fouls: 1 (32767)"));
    QCOMPARE(Scoreboard::mainText("ogamefouls"), QStringLiteral("Fouls: 1 (32767)"));
    // The points of Ann's foul go to Bea.
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 32767"));
    // Every figure inside its box, where a person sees it.
    const Painted painted(Scoreboard::window(mainScreen));
    for (const char *figure :
         {"p1name", "p2name", "TopPanel", "oframehighestbreak", "ogamehighestbreak", "oframefouls", "ogamefouls",
          "tframefouls", "tgamefouls", "Label18", "Label19", "Label20", "Panel2", "RedsLabel"})
        QCOMPARE(painted.seenWhole(QString::fromLatin1(figure), QStringLiteral("the main screen")), QStringList());
}

// clang-format off
void TestMainScreen::theHighestBreakLabelsBlink_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("own");   // the prefix of the labels of the player at the table
    QTest::addColumn<QString>("other"); // and of the other player's
    // Player 1's labels carry the prefix "o" and player 2's the prefix "t".
    QTest::newRow("player 1 at the table") << 1 << "o" << "t";
    QTest::newRow("player 2 at the table") << 2 << "t" << "o";
}
// clang-format on

void TestMainScreen::theHighestBreakLabelsBlink()
{
    QFETCH(int, player);
    QFETCH(QString, own);
    QFETCH(QString, other);
    m_board->startGame();
    // Ending the first break at once hands the table to player 2.
    if (player == 2)
        Scoreboard::click(mainScreen, "endofbreakbutton");
    // Groups the frame and game highest-break labels of one player.
    struct Records
    {
        ColourLabel *frame;
        ColourLabel *game;
    };
    const Records at{label(own + "framehighestbreak"), label(own + "gamehighestbreak")};
    const Records away{label(other + "framehighestbreak"), label(other + "gamehighestbreak")};
    // Plain means an aqua frame label and a lime game label, neither of them bold.
    const auto plain = [](const Records &records) {
        return records.frame->colour() == colours::aqua && !records.frame->bold()
            && records.game->colour() == colours::lime && !records.game->bold();
    };

    // A break of 0 has reached records of 0: both labels flash together.
    MainScreen->Timer3Timer();
    // On the first tick the labels of the player at the table turn white and bold together.
    QCOMPARE(at.frame->colour(), colours::white);
    QVERIFY(at.frame->bold());
    QCOMPARE(at.game->colour(), colours::white);
    QVERIFY(at.game->bold());
    QVERIFY(plain(away));
    // On the second tick the colours return but the bold stays, so the blink only changes the
    // colour.
    MainScreen->Timer3Timer();
    QCOMPARE(at.frame->colour(), colours::aqua);
    QCOMPARE(at.game->colour(), colours::lime);
    QVERIFY2(at.frame->bold() && at.game->bold(), "the bold stays while the labels blink");
    QVERIFY(plain(away));

    // The turn passes: the labels of the player who left go back to plain,
    // and the incoming player's start to blink.
    Scoreboard::click(mainScreen, "endofbreakbutton");
    // A tick after the turn has passed.
    MainScreen->Timer3Timer();
    // The outgoing player's labels are plain again.
    QVERIFY(plain(at));
    QCOMPARE(away.frame->colour(), colours::white);
    QCOMPARE(away.game->colour(), colours::white);
    QVERIFY(away.frame->bold() && away.game->bold());
}

// Red 1 plus pink 6 make a break of 7. Ending it right after the last pot must still record it as
// the highest break of both the frame and the game.
void TestMainScreen::aBreakEndedAtOnceIsStillRecorded()
{
    m_board->startGame();
    Scoreboard::pressAt(onARed);
    Scoreboard::press("pinkball");
    Scoreboard::click(mainScreen, "endofbreakbutton");
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 7"));
    QCOMPARE(Scoreboard::mainText("ogamehighestbreak"), QStringLiteral("Highest Break: 7"));
}

void TestMainScreen::keysWorkTheButtons()
{
    m_board->startGame();
    // A new game puts focus on the end-of-break button.
    QCOMPARE(QApplication::focusWidget(), Scoreboard::control(mainScreen, "endofbreakbutton"));
    Scoreboard::key(mainScreen, Qt::Key_Return);
    // Return presses that button and passes the turn to player 2.
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));
    Scoreboard::key(mainScreen, Qt::Key_Space);
    // Space presses it again, and the turn returns to player 1.
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("0"));

    // Starting from the end-of-break button, each Tab moves to the next name in this order, and
    // the last Tab wraps round to endframebutton.
    const QStringList tabOrder{"endframebutton",     "exitbutton",       "foulbutton",    "freeballbutton",
                               "changescoresbutton", "endofbreakbutton", "endframebutton"};
    for (const QString &name : tabOrder) {
        Scoreboard::key(mainScreen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Enter presses the focused button, not the default one; Escape nothing.
    // (The keypad's Enter is the scoring pad's: see the keypad's tests.)
    Scoreboard::key(mainScreen, Qt::Key_Tab);
    // The first Tab reached exitbutton, and this second one reaches foulbutton, as in the order
    // above.
    Scoreboard::key(mainScreen, Qt::Key_Tab); // "Foul"
    // Return presses the focused Foul button and opens Form3.
    Scoreboard::key(mainScreen, Qt::Key_Return);
    QVERIFY(Scoreboard::window(QStringLiteral("Form3"))->isVisible());
    // Return in Form3 enters a foul of 0.
    Scoreboard::key(QStringLiteral("Form3"), Qt::Key_Return); // 0: no foul
    // The main screen is enabled again once Form3 is done.
    QTRY_VERIFY(Scoreboard::window(mainScreen)->isEnabled());
    Scoreboard::key(mainScreen, Qt::Key_Escape);
    QVERIFY(Scoreboard::window(mainScreen)->isVisible());
    // Escape neither hides the screen nor sets an exit code.
    QVERIFY(!m_board->exitCode());
}

void TestMainScreen::aDisabledScreenTakesNoInputAndLooksTheSame()
{
    auto *screen = qobject_cast<Form *>(Scoreboard::window(mainScreen));
    // The disabled screen's image is kept so that the enabled screen can be compared with it pixel
    // for pixel.
    const QImage disabledLook = screen->grab().toImage();
    screen->setFormEnabled(true);
    QCOMPARE(screen->grab().toImage(), disabledLook);
    // The screen is disabled again before the inputs below.
    screen->setFormEnabled(false);

    Scoreboard::pressAt(onARed);
    Scoreboard::click(mainScreen, "freeballbutton");
    Scoreboard::key(mainScreen, Qt::Key_Return);
    // The press, the click and the key were all ignored: no score, and the table still with the
    // first entry.
    QCOMPARE(match().p1score, 0);
    QCOMPARE(match().atthetable, 0);
}

void TestMainScreen::anUnchangedScreenIsNotRepainted()
{
    m_board->startGame();
    // Only the refresh is under test: the blink repaints its labels on its
    // own ticks.
    MainScreen->findChild<QTimer *>(QStringLiteral("Timer3"))->stop();
    // A tick followed by processing events lets the paints of the game's start finish, so the
    // counts taken next start after them.
    MainScreen->Timer2Timer();
    QCoreApplication::processEvents(); // the paints of the game's start
    QList<int> before;
    const QList<ColourLabel *> labels = MainScreen->findChildren<ColourLabel *>();
    for (ColourLabel *each : labels)
        before << Paints::of(each);
    const int panelPaints = Paints::of(ballOnPanel());

    // Two more ticks with nothing changed in the game.
    MainScreen->Timer2Timer();
    MainScreen->Timer2Timer();
    QCoreApplication::processEvents();
    // Each label's paint count must be the same as before, with the labels matched by index in the
    // one list.
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(Paints::of(labels[i]) == before[i], qPrintable(labels[i]->objectName()));
    QCOMPARE(Paints::of(ballOnPanel()), panelPaints);
}

void TestMainScreen::theClockRepaintsOnlyItsCaption()
{
    m_board->startGame();
    MainScreen->findChild<QTimer *>(QStringLiteral("Timer3"))->stop();
    // A long caption, "10:58:59 pm   12/22/26", of 22 characters.
    wallclock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 22), QTime(22, 58, 59)); });
    MainScreen->Timer2Timer();
    QCoreApplication::processEvents();
    const QList<ColourLabel *> labels = MainScreen->findChildren<ColourLabel *>();
    QList<int> before;
    for (ColourLabel *each : labels)
        before << Paints::of(each);
    auto *clock = qobject_cast<Panel *>(Scoreboard::control(mainScreen, QStringLiteral("bottompanel")));
    // The clock's paint count before the change.
    const int clockPaints = Paints::of(clock);

    // A shorter time: what the longer one left must go too.
    wallclock::setNowForTesting([] { return QDateTime(QDate(2027, 1, 1), QTime(1, 0, 0)); });
    MainScreen->Timer2Timer();
    QCoreApplication::processEvents();
    QCOMPARE(clock->text(), QStringLiteral("1:00:00 am   1/1/27"));
    // The clock was painted again for the new time.
    QVERIFY(Paints::of(clock) > clockPaints);
    // The credits beside the clock, and every other label, stay as painted.
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(Paints::of(labels[i]) == before[i], qPrintable(labels[i]->objectName()));
    // The clock's rectangle in the main screen's coordinates.
    const QRect place(clock->mapTo(MainScreen, QPoint(0, 0)), clock->size());
    // Grabs what the screen actually shows there. If the end of the longer caption were still on
    // screen, this image would differ from the clock's own rendering.
    const QImage onScreen = MainScreen->screen()
                                ->grabWindow(MainScreen->winId(), place.x(), place.y(), place.width(), place.height())
                                .toImage();
    // Both images are converted to one format, so that a difference in format or alpha alone does
    // not fail the comparison.
    QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
             clock->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestMainScreen::exitEndsTheProgram()
{
    m_board->startGame();
    Scoreboard::click(mainScreen, "exitbutton");
    // The exit button leaves an exit code of 0, where keysWorkTheButtons expects none while the
    // program runs.
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

// Generates a main that runs every private slot of TestMainScreen in turn.
QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"

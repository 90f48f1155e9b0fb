// The end of a frame and of the game, played through the windows: the frame
// won on the black or by "End Frame", a drawn frame settled by a name, the
// next frame set up, and the End of Game window that ends the run.

#include "Game.h"
#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

// The setup fields, given by control name. Tests append further entries to this list.
const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// Each control a fresh frame must show, checked one at a time by expectAFreshFrame.
const QStringList everyBall{"Shape11",   "Shape12",    "Shape13",   "Shape14",   "Shape15",  "Shape16",  "redball",
                            "RedsLabel", "yellowball", "greenball", "brownball", "blueball", "pinkball", "blackball"};

// The main screen at the start of a frame, with the given player at the table.
void expectAFreshFrame(int atTheTable)
{
    // The control's name is the failure message, so a hidden ball is named.
    for (const QString &ball : everyBall)
        QVERIFY2(shown(mainScreen, ball), qPrintable(ball));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 0"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("15"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));
    // With 15 reds, the remaining total is 15 × (1 + 7) + 2 + 3 + 4 + 5 + 6 + 7 = 147.
    QCOMPARE(Scoreboard::mainText("Label16"), QStringLiteral("147 remaining"));
    // ocurrentbreak belongs to player 1 and tcurrentbreak to player 2. The player at the table
    // shows 0, the other a dash.
    QCOMPARE(Scoreboard::mainText(atTheTable == 1 ? "ocurrentbreak" : "tcurrentbreak"), QStringLiteral("0"));
    QCOMPARE(Scoreboard::mainText(atTheTable == 1 ? "tcurrentbreak" : "ocurrentbreak"), QStringLiteral("-"));
}

void expectTheWinnerNamed(const QString &message)
{
    // A decided frame puts End of Frame in front of the disabled main screen with only OK
    // (Button3) shown. OK has the focus, so Return takes it.
    QVERIFY(shown(endOfFrame));
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), message);
    QVERIFY(shown(endOfFrame, "Button3"));
    QVERIFY(!shown(endOfFrame, "Button1"));
    QVERIFY(!shown(endOfFrame, "Button2"));
    QCOMPARE(focused(endOfFrame), QStringLiteral("Button3"));
}

} // namespace

// Each slot gets a fresh Scoreboard from init and loses it in cleanup, row by row.
class TestFrameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void aFrameWonOnTheBlack();
    void endFrameCreditsTheHigherScore_data();
    void endFrameCreditsTheHigherScore();
    void aDrawnFrameIsSettledByAName_data();
    void aDrawnFrameIsSettledByAName();
    void aDrawnFrameTakesKeysOnlyOnAName_data();
    void aDrawnFrameTakesKeysOnlyOnAName();
    void theDecidingFrameEndsTheGame_data();
    void theDecidingFrameEndsTheGame();
    void exitOnTheEndOfGameWindowByAClick();
    void theNextGameFromTheEndOfTheGame_data();
    void theNextGameFromTheEndOfTheGame();

private:
    std::optional<Scoreboard> m_board;
};

void TestFrameDialogs::aFrameWonOnTheBlack()
{
    // With no reds the frame is the six colours alone: 2 + 3 + 4 + 5 + 6 + 7 = 27, all potted by
    // Ann, hence "27 - Ann".
    m_board->startGame(annAndBea + Entries{{"redsontableeditbox", "0"}});
    actions({"yellowball", "greenball", "brownball", "blueball", "pinkball"});
    // The pink leaves the frame open; it ends on the black.
    QVERIFY(!shown(endOfFrame));
    actions({"blackball"});

    expectTheWinnerNamed(QStringLiteral("Ann wins the frame."));
    QCOMPARE(Scoreboard::window(endOfFrame)->windowTitle(), QStringLiteral("End of Frame"));
    // Ann's frames, a bracketed 5, then Bea's frames.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("27 - Ann"));
    // The main screen takes nothing while the dialog is up.
    Scoreboard::pressAt(onARed);
    Scoreboard::click(mainScreen, "endofbreakbutton");
    QCOMPARE(match().atthetable, 1);

    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QVERIFY(!shown(endOfFrame));
    // One frame won is not the game, so no End of Game appears.
    QVERIFY(!shown(endOfGame));
    QVERIFY(enabled(mainScreen));
    // Ann broke off the first frame: Bea breaks off the next.
    expectAFreshFrame(2);
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    // The game's records stay, the frame's start again.
    QCOMPARE(Scoreboard::mainText("ogamehighestbreak"), QStringLiteral("Highest Break: 27"));
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 0"));
    // The new frame is played from its first red.
    actions({"red"});
    // The red scores 1 for Bea, which shows she is at the table.
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 1"));
}

// clang-format off
void TestFrameDialogs::endFrameCreditsTheHigherScore_data()
{
    // End Frame credits the higher score, however many balls are left. In the negative row, -3
    // beats -5 as numbers; compared as text, "-5" would rank above "-3" and Ann would be named.
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("frames");
    QTest::newRow("player 1 ahead") << QStringList{"red", "pinkball"} << "Ann wins the frame." << "1 (5) 0";
    QTest::newRow("player 2 ahead, player 1 at the table")
        << QStringList{"foul 4", "endofbreakbutton"} << "Bea wins the frame." << "0 (5) 1";
    QTest::newRow("negative scores compare as numbers") << QStringList{"scores -5 -3"} << "Bea wins the frame."
                                                        << "0 (5) 1";
    // Ann scores 1, then Bea's red and black make 8, so Bea leads 8 to 1.
    QTest::newRow("with balls left on the table") << QStringList{"red", "endofbreakbutton", "red", "blackball"}
                                                  << "Bea wins the frame." << "0 (5) 1";
}
// clang-format on

void TestFrameDialogs::endFrameCreditsTheHigherScore()
{
    QFETCH(QStringList, play);
    QFETCH(QString, message);
    m_board->startGame(annAndBea);
    actions(play);
    actions({"endframebutton"});

    expectTheWinnerNamed(message);
    // The frame is credited before OK is pressed, and the count stays after it.
    QTEST(Scoreboard::mainText("TopPanel"), "frames");
    Scoreboard::click(endOfFrame, "Button3");
    QVERIFY(!shown(endOfFrame));
    QVERIFY(enabled(mainScreen));
    // Ann broke off; Bea breaks off the next frame, whoever won.
    expectAFreshFrame(2);
    QTEST(Scoreboard::mainText("TopPanel"), "frames");
}

// clang-format off
void TestFrameDialogs::aDrawnFrameIsSettledByAName_data()
{
    // Draws at 0-0, and at 8-8: Ann's red and black, end of break, then Bea's red and black. In
    // the last row Bea is at the table and picks Ann.
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("frames");
    QTest::newRow("at once, player 1 picked") << QStringList{} << "Button1" << "1 (5) 0";
    QTest::newRow("at once, player 2 picked") << QStringList{} << "Button2" << "0 (5) 1";
    QTest::newRow("level at 8, player 1 picked by player 2")
        << QStringList{"red", "blackball", "endofbreakbutton", "red", "blackball"} << "Button1" << "1 (5) 0";
}
// clang-format on

void TestFrameDialogs::aDrawnFrameIsSettledByAName()
{
    QFETCH(QStringList, play);
    QFETCH(QString, pick);
    m_board->startGame(annAndBea);
    actions(play);
    actions({"endframebutton"});

    QVERIFY(shown(endOfFrame));
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"),
             QStringLiteral("Frame was drawn, which means sudden death on black. Please select the winner:"));
    QVERIFY(!shown(endOfFrame, "Button3"));
    QVERIFY(shown(endOfFrame, "Button1"));
    QVERIFY(shown(endOfFrame, "Button2"));
    QCOMPARE(Scoreboard::text(endOfFrame, "Button1"), QStringLiteral("Ann"));
    QCOMPARE(Scoreboard::text(endOfFrame, "Button2"), QStringLiteral("Bea"));
    // Nobody has the frame until a name is picked.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));

    Scoreboard::click(endOfFrame, pick);
    QVERIFY(!shown(endOfFrame));
    QVERIFY(enabled(mainScreen));
    // Ann broke off the first frame, so Bea breaks off the next whichever name was picked.
    expectAFreshFrame(2);
    QTEST(Scoreboard::mainText("TopPanel"), "frames");

    // The next frame, decided, offers "OK" again and no names.
    actions({"red", "endframebutton"});
    expectTheWinnerNamed(QStringLiteral("Bea wins the frame."));
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QVERIFY(!shown(endOfFrame));
}

// clang-format off
void TestFrameDialogs::aDrawnFrameTakesKeysOnlyOnAName_data()
{
    using Keys = QList<Qt::Key>;
    // Each row gives tabs pressed before key, the name that must then have the focus (empty for
    // neither), and the frames afterwards. Backtab wraps to the last name, Button2. Escape settles
    // nothing even with a name focused.
    QTest::addColumn<Keys>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<QString>("frames");
    // With no name in focus, no key picks one.
    QTest::newRow("Enter") << Keys{} << Qt::Key_Return << "" << "0 (5) 0";
    QTest::newRow("keypad Enter") << Keys{} << Qt::Key_Enter << "" << "0 (5) 0";
    QTest::newRow("Space") << Keys{} << Qt::Key_Space << "" << "0 (5) 0";
    QTest::newRow("Escape") << Keys{} << Qt::Key_Escape << "" << "0 (5) 0";
    QTest::newRow("Tab, Enter") << Keys{Qt::Key_Tab} << Qt::Key_Return << "Button1" << "1 (5) 0";
    QTest::newRow("Tab, Tab, Space") << Keys{Qt::Key_Tab, Qt::Key_Tab} << Qt::Key_Space << "Button2" << "0 (5) 1";
    QTest::newRow("Shift+Tab, Enter") << Keys{Qt::Key_Backtab} << Qt::Key_Return << "Button2" << "0 (5) 1";
    QTest::newRow("Tab, Escape") << Keys{Qt::Key_Tab} << Qt::Key_Escape << "Button1" << "0 (5) 0";
}
// clang-format on

void TestFrameDialogs::aDrawnFrameTakesKeysOnlyOnAName()
{
    QFETCH(QList<Qt::Key>, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, focusOn);
    // Level at 8, as the frame stood when this went wrong.
    m_board->startGame(annAndBea);
    actions({"red", "blackball", "endofbreakbutton", "red", "blackball", "endframebutton"});
    QVERIFY(shown(endOfFrame, "Button1"));
    // The window must be active before keys are sent, or they would not reach it.
    QVERIFY(QTest::qWaitForWindowActive(Scoreboard::window(endOfFrame)));
    const QStringList names{"Button1", "Button2"};
    // At the start neither name has the focus; a failure prints the control that does.
    QVERIFY2(!names.contains(focused(endOfFrame)), qPrintable(focused(endOfFrame)));

    // The name is grabbed before tabbing, so the test can check that the focus visibly changes how
    // it is drawn.
    QImage unfocused;
    if (!focusOn.isEmpty())
        unfocused = Scoreboard::control(endOfFrame, focusOn)->grab().toImage();
    for (Qt::Key tab : tabs)
        Scoreboard::key(endOfFrame, tab);
    if (!focusOn.isEmpty()) {
        QCOMPARE(focused(endOfFrame), focusOn);
        QVERIFY2(Scoreboard::control(endOfFrame, focusOn)->grab().toImage() != unfocused,
                 "the focus does not show on the name");
    }

    // Qt::Key_Enter is keypad Enter, so it is sent with KeypadModifier; every other key is sent
    // without modifiers.
    Scoreboard::key(endOfFrame, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Settled only when a name has the focus and the key is not Escape. For Tab then Escape,
    // focusOn is Button1 but settled is false, and the frames stay 0 (5) 0.
    const bool settled = key != Qt::Key_Escape && !focusOn.isEmpty();
    QCOMPARE(shown(endOfFrame), !settled);
    QTEST(Scoreboard::mainText("TopPanel"), "frames");
    // An unsettled frame is closed by picking Bea, so no row leaves the dialog up.
    if (!settled)
        Scoreboard::click(endOfFrame, "Button2");
    QVERIFY(!shown(endOfFrame));
}

// From 2-1, Ann's third frame shows "3 (5) 1" and ends the game, while Bea's win, by points from
// Ann's foul, leaves 2-2 and play goes on. With first to 1 the bracket shows 1, and one frame ends
// the game.
void TestFrameDialogs::theDecidingFrameEndsTheGame_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<bool>("over");
    const Entries twoToOne{{"p1frameswoneditbox", "2"}, {"p2frameswoneditbox", "1"}};
    QTest::newRow("2-1, player 1 wins the frame") << twoToOne << QStringList{"red"} << "3 (5) 1" << true;
    QTest::newRow("2-1, player 2 wins the frame") << twoToOne << QStringList{"foul 4"} << "2 (5) 2" << false;
    QTest::newRow("first to 1") << Entries{{"firsttoeditbox", "1"}} << QStringList{"foul 4"} << "0 (1) 1" << true;
}

void TestFrameDialogs::theDecidingFrameEndsTheGame()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, play);
    QFETCH(bool, over);
    m_board->startGame(annAndBea + entries);
    actions(play);
    actions({"endframebutton"});
    QVERIFY(!shown(endOfGame));
    // Return accepts End of Frame; End of Game appears only after that.
    Scoreboard::key(endOfFrame, Qt::Key_Return);

    QVERIFY(!shown(endOfFrame));
    QCOMPARE(shown(endOfGame), over);
    QCOMPARE(enabled(mainScreen), !over);
    // Behind the End of Game window stands a fresh frame with the final frames.
    expectAFreshFrame(match().atthetable);
    QTEST(Scoreboard::mainText("TopPanel"), "frames");
    if (!over)
        return;

    QCOMPARE(Scoreboard::window(endOfGame)->windowTitle(), QStringLiteral("The Cuetally"));
    QCOMPARE(Scoreboard::text(endOfGame, "Label1"), QStringLiteral("End of Game"));
    QCOMPARE(focused(endOfGame), QStringLiteral("Button1"));
    // Nothing on the main screen works any more.
    actions({"red", "endframebutton"});
    Scoreboard::key(mainScreen, Qt::Key_Return);
    QVERIFY(!shown(endOfFrame));
    QCOMPARE(match().p1score, 0);
    QVERIFY(!m_board->exitCode());

    // Return on End of Game ends the run with code 0.
    Scoreboard::key(endOfGame, Qt::Key_Return);
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

void TestFrameDialogs::exitOnTheEndOfGameWindowByAClick()
{
    // First to 1, drawn at 0-0; picking Bea gives her the only frame and ends the game.
    m_board->startGame(annAndBea + Entries{{"firsttoeditbox", "1"}});
    actions({"endframebutton"});
    Scoreboard::click(endOfFrame, "Button2");
    QVERIFY(shown(endOfGame));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (1) 1"));
    Scoreboard::click(endOfGame, "Button1");
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

void TestFrameDialogs::theNextGameFromTheEndOfTheGame_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+N") << true;
    QTest::newRow("New Game...") << false;
}

void TestFrameDialogs::theNextGameFromTheEndOfTheGame()
{
    QFETCH(bool, byKey);
    // Either way of asking must show the setup window with a Cancel button.
    const auto askForANewGame = [byKey] {
        if (byKey)
            Scoreboard::key(endOfGame, Qt::Key_N, Qt::ControlModifier);
        else
            Scoreboard::click(endOfGame, "newgamebutton");
        QVERIFY(shown(setup));
        QVERIFY(shown(setup, "cancelbutton"));
    };
    m_board->startGame(annAndBea + Entries{{"firsttoeditbox", "1"}});
    actions({"endframebutton"});
    Scoreboard::click(endOfFrame, "Button2");
    QVERIFY(shown(endOfGame));
    // "Cancel" goes back to the end of the game, which is still over.
    askForANewGame();
    // The setup window comes filled with the finished game's names.
    QCOMPARE(entry(setup, "p1nameeditbox")->text(), QStringLiteral("Ann"));
    Scoreboard::click(setup, "cancelbutton");
    // Hiding is polled, with Qt Test's default 5 s timeout.
    QTRY_VERIFY(!shown(setup));
    QVERIFY(shown(endOfGame));
    QVERIFY(!enabled(mainScreen));
    // "OK" starts the next game without leaving the program.
    askForANewGame();
    Scoreboard::type(setup, "p2nameeditbox", QStringLiteral("Cy"));
    Scoreboard::key(setup, Qt::Key_Return);
    Scoreboard::waitForTheMainScreen();
    QVERIFY(!shown(endOfGame));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (1) 0"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Cy - 0"));
    // The run goes on: no exit code is set.
    QCOMPARE(m_board->exitCode(), std::nullopt);
    // The game before is on record, finished.
    const auto games = Scoreboard::game().onRecord().unfinished();
    QVERIFY(std::none_of(games.cbegin(), games.cend(),
                         [](const journal::GameSummary &game) { return game.player2 == "Bea"; }));
}

// QTEST_MAIN creates the application object and runs the slots in declaration order.
QTEST_MAIN(TestFrameDialogs)
#include "tst_framedialogs.moc"

// Undo and redo as the operator uses them: Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and
// the Edit menu, through a frame, across the end of a frame and of the game,
// and never into an entry's own undo.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "MainScreen.h"
#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

QAction *menuAction(const char *name)
{
    return Scoreboard::mainScreen()->findChild<QAction *>(QString::fromLatin1(name));
}

void undoKey(const QString &window)
{
    Scoreboard::key(window, Qt::Key_Z, Qt::ControlModifier);
}

// A frame of 8-8 ended by "End Frame": the End of Frame window asks.
void levelFrameEnded()
{
    actions({"scores 8 8", "endframebutton"});
    QVERIFY(shown(endOfFrame));
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void stepsAreTakenBackAndPutBackByKeys();
    void theEditMenuSaysWhatItWouldDo();
    void theStartOfTheGameStays();
    void undoClosesEndOfFrameAndTheFrameGoesOn();
    void aClosedFrameComesBackToBeClosedAgain();
    void undoReachesBackFromTheEndOfTheGame();
    void anEntryKeepsItsOwnUndo();

private:
    std::optional<Scoreboard> m_board;
};

void TestUndo::stepsAreTakenBackAndPutBackByKeys()
{
    m_board->startGame(annAndBea);
    actions({"red", "pinkball", "endofbreakbutton"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));

    // Back to the break of 7 at the table: the break, the ball on and the
    // turn come back, not just the score.
    undoKey(mainScreen);
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("7"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("-"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));
    undoKey(mainScreen);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Colour"));
    undoKey(mainScreen);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("15"));

    // Put back by both keys.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    Scoreboard::key(mainScreen, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
    // A new step drops what could still have been put back.
    actions({"red"});
    QVERIFY(!menuAction("actionRedo")->isEnabled());
    Scoreboard::key(mainScreen, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("8"));
}

void TestUndo::theEditMenuSaysWhatItWouldDo()
{
    m_board->startGame(annAndBea);
    actions({"red", "pinkball"});
    QCOMPARE(menuAction("actionUndo")->text(), QStringLiteral("&Undo Pink potted"));
    QVERIFY(!menuAction("actionRedo")->isEnabled());

    // Alt+E opens the Edit menu; Enter takes its first item.
    Scoreboard::key(mainScreen, Qt::Key_E, Qt::AltModifier);
    auto *edit = qobject_cast<QMenu *>(menuAction("actionUndo")->parent());
    QVERIFY(edit);
    QTRY_VERIFY(edit->isVisible());
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!edit->isVisible());
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    QCOMPARE(menuAction("actionUndo")->text(), QStringLiteral("&Undo Red potted"));
    QCOMPARE(menuAction("actionRedo")->text(), QStringLiteral("&Redo Pink potted"));
    menuAction("actionRedo")->trigger();
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
}

void TestUndo::theStartOfTheGameStays()
{
    QVERIFY(!menuAction("actionUndo")->isEnabled());
    m_board->startGame(annAndBea);
    QVERIFY(!menuAction("actionUndo")->isEnabled());
    QCOMPARE(menuAction("actionUndo")->text(), QStringLiteral("&Undo"));
    undoKey(mainScreen);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));
    QVERIFY(!shown(setup));
}

void TestUndo::undoClosesEndOfFrameAndTheFrameGoesOn()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"redsontableeditbox", "0"}});
    actions({"yellowball", "greenball", "brownball", "blueball", "pinkball"});
    // A double-click on the black: the first press ends the frame, the
    // second falls on a screen that no longer takes input.
    Scoreboard::doubleClickAt(Scoreboard::control(mainScreen, "blackball")->geometry().center());
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Ann wins the frame."));
    QCOMPARE(match().players[0].frameswon, 1);

    undoKey(endOfFrame);
    QVERIFY(!shown(endOfFrame));
    QVERIFY(enabled(mainScreen));
    QCOMPARE(focused(mainScreen), QStringLiteral("endofbreakbutton"));
    QCOMPARE(match().players[0].frameswon, 0);
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Black"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("20 - Ann"));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));
    // The frame goes on: the black again.
    actions({"blackball"});
    QVERIFY(shown(endOfFrame));
}

void TestUndo::aClosedFrameComesBackToBeClosedAgain()
{
    m_board->startGame(annAndBea);
    levelFrameEnded();
    Scoreboard::click(endOfFrame, "Button1");
    QVERIFY(!shown(endOfFrame));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));

    // The ended frame comes back, asking again; this time Bea won it.
    undoKey(mainScreen);
    QVERIFY(shown(endOfFrame));
    QVERIFY(!enabled(mainScreen));
    QVERIFY(shown(endOfFrame, "Button1") && shown(endOfFrame, "Button2"));
    QVERIFY(!shown(endOfFrame, "Button3"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));
    Scoreboard::click(endOfFrame, "Button2");
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 1"));
    QCOMPARE(match().atthetable, 2);
}

void TestUndo::undoReachesBackFromTheEndOfTheGame()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"firsttoeditbox", "1"}});
    actions({"red", "endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QVERIFY(shown(endOfGame));
    QVERIFY(!enabled(mainScreen));

    undoKey(endOfGame);
    QVERIFY(!shown(endOfGame));
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Ann wins the frame."));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    undoKey(endOfFrame);
    QVERIFY(!shown(endOfFrame));
    QVERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (1) 0"));

    // And forward again to the end of the game.
    Scoreboard::key(mainScreen, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(shown(endOfFrame));
    Scoreboard::key(endOfFrame, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(shown(endOfGame));
    QVERIFY(!shown(endOfFrame));
    Scoreboard::key(endOfGame, Qt::Key_Return);
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

void TestUndo::anEntryKeepsItsOwnUndo()
{
    m_board->startGame(annAndBea);
    actions({"red"});
    Scoreboard::click(mainScreen, "foulbutton");
    QTest::keyClicks(entry(foul, "Edit1"), QStringLiteral("5"));
    QCOMPARE(entry(foul, "Edit1")->text(), QStringLiteral("5"));
    undoKey(foul);
    // The entry's own undo: the "0" it offered is back, the red stays.
    QCOMPARE(entry(foul, "Edit1")->text(), QStringLiteral("0"));
    QCOMPARE(match().players[0].score, 1);
    // Nor does Ctrl+Z from the dialog's button reach the game.
    Scoreboard::key(foul, Qt::Key_Tab);
    QCOMPARE(focused(foul), QStringLiteral("Button1"));
    undoKey(foul);
    QCOMPARE(match().players[0].score, 1);
    Scoreboard::key(foul, Qt::Key_Return);
    QVERIFY(!shown(foul));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"

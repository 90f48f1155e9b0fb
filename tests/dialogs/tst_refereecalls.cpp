// The referee's calls, through the windows: the free ball after a foul, Play
// Again, a foul called a miss and the warning after two, a frame awarded
// from the Frame menu, a foul on the last black ending the frame, and
// break-off in turn.

#include <QCheckBox>
#include <QMenuBar>

#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

QAction *item(const char *name)
{
    return Scoreboard::window(mainScreen)->findChild<QAction *>(QString::fromLatin1(name));
}

// Which player the arrows beside the table point at.
int arrowsAt()
{
    const bool one = shown(mainScreen, QStringLiteral("Label13"));
    const bool two = shown(mainScreen, QStringLiteral("Label14"));
    return one && !two ? 1 : two && !one ? 2 : 0;
}

QCheckBox *missBox()
{
    return qobject_cast<QCheckBox *>(Scoreboard::control(foul, QStringLiteral("missbox")));
}

} // namespace

class TestRefereeCalls : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void theFrameMenuStandsBetweenEditAndView();
    void aFreeBallOnlyAfterTheOpponentsFoul();
    void playAgain_data();
    void playAgain();
    void theMissBox();
    void missesInARowAndTheFrameAwarded();
    void theBoardStaysPutUnderALongerBar();
    void aFoulOnTheLastBlackEndsTheFrame();
    void breakOffInTurn();

private:
    std::optional<Scoreboard> m_board;
};

void TestRefereeCalls::theFrameMenuStandsBetweenEditAndView()
{
    m_board->startGame(annAndBea);
    auto *bar = Scoreboard::window(mainScreen)->findChild<QMenuBar *>(QStringLiteral("menuBar"));
    QStringList titles;
    for (const QAction *menu : bar->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&Game", "&Edit", "&Frame", "&View", "&League", "&Help"}));
    QCOMPARE(item("actionAwardFrame1")->text(), QStringLiteral("Award Frame to Ann"));
    QCOMPARE(item("actionAwardFrame2")->text(), QStringLiteral("Award Frame to Bea"));
    QVERIFY(item("actionAwardFrame1")->isEnabled());
    // Nothing to play again before a foul.
    QVERIFY(!item("actionPlayAgain")->isEnabled());
}

void TestRefereeCalls::aFreeBallOnlyAfterTheOpponentsFoul()
{
    m_board->startGame(annAndBea);
    actions({"freeballbutton"});
    QCOMPARE(match().p1score, 0);
    QVERIFY(!item("actionUndo")->isEnabled());

    // Bea fouls; Ann's first stroke may be a free ball, worth a red.
    actions({"endofbreakbutton", "foul 4", "freeballbutton"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("5 - Ann"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Colour"));
    // Only one.
    actions({"freeballbutton"});
    Scoreboard::key(mainScreen, Qt::Key_Asterisk);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("5 - Ann"));
    QCOMPARE(item("actionUndo")->text(), QStringLiteral("&Undo Free ball"));
}

void TestRefereeCalls::playAgain_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("P") << Qt::Key_P << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's decimal key") << Qt::Key_Period << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("the keypad's decimal key, NumLock off")
        << Qt::Key_Delete << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("from the Frame menu") << Qt::Key_unknown << Qt::KeyboardModifiers();
}

void TestRefereeCalls::playAgain()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_board->startGame(annAndBea);
    actions({"red", "foul 4"});
    QCOMPARE(arrowsAt(), 2);
    QVERIFY(item("actionPlayAgain")->isEnabled());

    // Bea has Ann play again: the table is Ann's, the points stay.
    if (key == Qt::Key_unknown)
        fromMenu(Qt::Key_F, "actionPlayAgain", Qt::Key_P);
    else
        Scoreboard::key(mainScreen, key, modifiers);
    QCOMPARE(arrowsAt(), 1);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 4"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));
    QCOMPARE(item("actionUndo")->text(), QStringLiteral("&Undo Play Again"));
    // Once only, and no free ball follows.
    QVERIFY(!item("actionPlayAgain")->isEnabled());
    Scoreboard::key(mainScreen, Qt::Key_P);
    actions({"freeballbutton"});
    QCOMPARE(arrowsAt(), 1);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));

    // Taken back, the foul's choices are open again.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(arrowsAt(), 2);
    QVERIFY(item("actionPlayAgain")->isEnabled());
}

void TestRefereeCalls::theMissBox()
{
    m_board->startGame(annAndBea);
    actions({"foulbutton"});
    // In the free space left of the points: the window keeps its size.
    QCOMPARE(missBox()->geometry(), QRect(3, 63, 50, 20));
    QCOMPARE(missBox()->text(), QStringLiteral("Miss"));
    QCOMPARE(Scoreboard::window(foul)->size(), QSize(272, 106));
    QVERIFY(!missBox()->isChecked());
    // After "OK" in the Tab order; Space ticks it, Enter then takes the foul.
    QCOMPARE(focused(foul), QStringLiteral("Edit1"));
    QTest::keyClick(entry(foul, "Edit1"), Qt::Key_5);
    Scoreboard::key(foul, Qt::Key_Tab);
    QCOMPARE(focused(foul), QStringLiteral("Button1"));
    Scoreboard::key(foul, Qt::Key_Tab);
    QCOMPARE(focused(foul), QStringLiteral("missbox"));
    Scoreboard::key(foul, Qt::Key_Space);
    QVERIFY(missBox()->isChecked());
    Scoreboard::key(foul, Qt::Key_Return);
    QVERIFY(!shown(foul));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 5"));
    QCOMPARE(item("actionUndo")->text(), QStringLiteral("&Undo Foul and a miss of 5"));

    // Cleared each time the window opens.
    actions({"foulbutton"});
    QVERIFY(!missBox()->isChecked());
}

void TestRefereeCalls::missesInARowAndTheFrameAwarded()
{
    m_board->startGame(annAndBea);
    const QString note = QStringLiteral("missnote");
    actions({"miss 4", "again"});
    QCOMPARE(Scoreboard::mainText(note), QString());
    actions({"miss 4", "again"});
    QCOMPARE(Scoreboard::mainText(note), QStringLiteral("Ann: 2 misses \u2014 a third loses the frame"));
    QVERIFY(shown(mainScreen, note));
    actions({"miss 4"});
    QCOMPARE(Scoreboard::mainText(note), QStringLiteral("Ann: 3 misses"));

    // The referee's call: the frame to Bea, whatever the scores.
    fromMenu(Qt::Key_F, "actionAwardFrame2");
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Bea wins the frame."));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 1"));
    QCOMPARE(Scoreboard::mainText(note), QString());
    // Taken back from End of Frame: the frame is in play again.
    Scoreboard::key(endOfFrame, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!shown(endOfFrame));
    QTRY_VERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));
    QCOMPARE(Scoreboard::mainText(note), QStringLiteral("Ann: 3 misses"));
    // A concession at any score: Ann, ahead, concedes to Bea.
    actions({"scores 60 20"});
    fromMenu(Qt::Key_F, "actionAwardFrame2");
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Bea wins the frame."));
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 1"));
}

void TestRefereeCalls::theBoardStaysPutUnderALongerBar()
{
    // A warning with a long name needs a line of its own under the menus.
    const QString longName = QStringLiteral("Annabel Konstantinopoulou-Featherstonehaugh");
    m_board->startGame({{"p1nameeditbox", longName}, {"p2nameeditbox", "Bea"}});
    QWidget *main = Scoreboard::window(mainScreen);
    QWidget *board = main->findChild<QWidget *>(QStringLiteral("clientArea"));
    const QPoint where = board->mapToGlobal(QPoint(0, 0));
    const int height = main->height();
    actions({"miss 4", "again", "miss 4"});
    QVERIFY(shown(mainScreen, "missnote"));
    QVERIFY(main->height() > height);
    // The balls stay under the operator's pointer.
    QTRY_COMPARE(board->mapToGlobal(QPoint(0, 0)), where);
    actions({"endofbreakbutton"});
    QTRY_COMPARE(main->height(), height);
    QTRY_COMPARE(board->mapToGlobal(QPoint(0, 0)), where);
}

void TestRefereeCalls::aFoulOnTheLastBlackEndsTheFrame()
{
    // Ann clears to the black, 20-0; Bea, on the black, fouls 7.
    m_board->startGame(annAndBea + Entries{{"redsontableeditbox", "0"}});
    actions({"yellowball", "greenball", "brownball", "blueball", "pinkball", "endofbreakbutton", "foul 7"});
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Ann wins the frame."));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("27 - Ann"));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
}

void TestRefereeCalls::breakOffInTurn()
{
    // Ann breaks off the first frame and wins it; Bea breaks off the second
    // and wins it; Ann breaks off the third.
    m_board->startGame(annAndBea);
    actions({"red", "endframebutton"});
    QCOMPARE(arrowsAt(), 1); // the winner stays while the frame is over
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(enabled(mainScreen));
    QCOMPARE(arrowsAt(), 2);
    actions({"red", "endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 1"));
    QCOMPARE(arrowsAt(), 1);
}

QTEST_MAIN(TestRefereeCalls)
#include "tst_refereecalls.moc"

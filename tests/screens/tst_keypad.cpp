// Scoring from a numeric keypad, or the same keys on the main keyboard: a
// whole frame played from keys alone, whatever control has the focus, while
// the setup, Foul and Change Scores windows take their keys as before.

#include <QAction>

#include "Audience.h"
#include "FitLabel.h"
#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

// A key on the main keys, or the same key on the keypad.
void keyOn(bool keypad, Qt::Key key)
{
    Scoreboard::key(mainScreen, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

QString audience(const char *name)
{
    return AudienceScreen->findChild<FitLabel *>(QString::fromLatin1(name))->text();
}

} // namespace

class TestKeypad : public QObject {
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void aFrameFromKeysAlone_data();
    void aFrameFromKeysAlone();
    void aKeyForABallNotOnDoesNothing();
    void theOtherWindowsTakeTheirKeysAsBefore_data();
    void theOtherWindowsTakeTheirKeysAsBefore();
    void ballsAndButtonsNameTheirKeys();

private:
    std::optional<Scoreboard> m_board;
};

void TestKeypad::aFrameFromKeysAlone_data()
{
    QTest::addColumn<bool>("keypad");
    QTest::newRow("numeric keypad") << true;
    QTest::newRow("main keys") << false;
}

void TestKeypad::aFrameFromKeysAlone()
{
    QFETCH(bool, keypad);
    // The setup by keys: two reds on the table, then Enter.
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::type(setup, "redsontableeditbox", "2");
    Scoreboard::key(setup, Qt::Key_Return);
    Scoreboard::waitForTheMainScreen();
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(AudienceScreen && AudienceScreen->isVisible());

    // Whatever has the focus: "Change Scores" here.
    Scoreboard::key(mainScreen, Qt::Key_Tab);
    Scoreboard::key(mainScreen, Qt::Key_Tab);
    QCOMPARE(focused(mainScreen), QStringLiteral("exitbutton"));

    keyOn(keypad, Qt::Key_1); // a red
    keyOn(keypad, Qt::Key_7); // the black
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Player 1"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("8"));
    keyOn(keypad, Qt::Key_0); // End of Break
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));
    QCOMPARE(audience("audiencebreak"), QStringLiteral("Break 0"));

    // Player 2: the last red and the pink, then a foul of 4.
    keyOn(keypad, Qt::Key_1);
    keyOn(keypad, Qt::Key_6);
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Yellow"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 7"));
    keyOn(keypad, Qt::Key_Slash);
    QVERIFY(shown(foul));
    QTest::keyClick(entry(foul, "Edit1"), Qt::Key_4, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    Scoreboard::key(foul, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!shown(foul));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("12 - Player 1"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("12"));
    // Player 1: a free ball, on the yellow worth 2.
    keyOn(keypad, Qt::Key_Asterisk);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("14 - Player 1"));

    // Taken back and put back with minus and plus.
    keyOn(keypad, Qt::Key_Minus);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("12 - Player 1"));
    keyOn(keypad, Qt::Key_Plus);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("14 - Player 1"));

    // Player 1 clears the colours: the black ends the frame.
    for (Qt::Key colour : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7})
        keyOn(keypad, colour);
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Player 1 wins the frame."));
    Scoreboard::key(endOfFrame, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(audience("audienceframes"), QStringLiteral("1 \u2013 0"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("0"));
}

void TestKeypad::aKeyForABallNotOnDoesNothing()
{
    m_board->startGame();
    for (Qt::Key colour : {Qt::Key_2, Qt::Key_5, Qt::Key_7})
        Scoreboard::key(mainScreen, colour);
    QCOMPARE(match().p1score, 0);
    Scoreboard::key(mainScreen, Qt::Key_1);
    Scoreboard::key(mainScreen, Qt::Key_1);
    QCOMPARE(match().p1score, 2);
    QCOMPARE(match().redsontable, 13);
}

void TestKeypad::theOtherWindowsTakeTheirKeysAsBefore_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opener");
    QTest::newRow("setup") << setup << "p1nameeditbox" << "";
    QTest::newRow("Foul") << foul << "Edit1" << "foulbutton";
    QTest::newRow("Change Scores") << changeScores << "Edit1" << "changescoresbutton";
}

void TestKeypad::theOtherWindowsTakeTheirKeysAsBefore()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, opener);
    if (!opener.isEmpty()) {
        m_board->startGame();
        Scoreboard::click(mainScreen, opener);
    }
    QLineEdit *entered = entry(window, box);
    entered->selectAll();
    // The keys of play are letters in an entry there, on either keyboard.
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_7, Qt::Key_0, Qt::Key_Slash, Qt::Key_Asterisk, Qt::Key_Minus,
                            Qt::Key_Plus};
    for (Qt::Key key : keys)
        QTest::keyClick(entered, key, Qt::KeypadModifier);
    QCOMPARE(entered->text(), QStringLiteral("170/*-+"));
    QCOMPARE(match().p1score, 0);
    QCOMPARE(match().redsontable, opener.isEmpty() ? 0 : 15);
    QVERIFY(shown(window));
    QVERIFY(!shown(foul) || window == foul);
}

void TestKeypad::ballsAndButtonsNameTheirKeys()
{
    QCOMPARE(Scoreboard::control(mainScreen, "redball")->toolTip(), QStringLiteral("Red ball (key 1)"));
    QCOMPARE(Scoreboard::control(mainScreen, "pinkball")->toolTip(), QStringLiteral("Pink ball (key 6)"));
    QCOMPARE(Scoreboard::control(mainScreen, "endofbreakbutton")->toolTip(),
             QStringLiteral("End of Break (Enter or key 0)"));
    QCOMPARE(Scoreboard::control(mainScreen, "foulbutton")->toolTip(), QStringLiteral("Foul (key /)"));
    QCOMPARE(Scoreboard::control(mainScreen, "freeballbutton")->toolTip(), QStringLiteral("Freeball Potted (key *)"));
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"

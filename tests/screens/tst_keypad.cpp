// Scoring from a numeric keypad, or the same keys on the main keyboard: a
// whole frame played from keys alone, whatever control has the focus, with
// NumLock on or off, while the setup, Foul and Change Scores windows take
// their keys as before; the keypad's Enter ends the break; and the report
// and Past Games score from the same keys while keeping their own.

#include <QAbstractItemView>
#include <QAction>

#include "Audience.h"
#include "FitLabel.h"
#include "Main.h"
#include "Play.h"
#include "Report.h"
#include "SeededGames.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

// The report window, once the program has made it.
TReportScreen *reportScreen()
{
    return Scoreboard::findWindow<TReportScreen>(QStringLiteral("ReportScreen"));
}

const QString pastGames = QStringLiteral("PastGamesScreen");
const QString report = QStringLiteral("ReportScreen");

// Where a key of play is typed.
enum class Pad { mainKeys, numLockOn, numLockOff };

// What X sends for the keypad's digits with NumLock off, as Qt delivers it
// (KP_End for 1, KP_Down for 2, ..., KP_Begin for 5 as Clear).
Qt::Key numLockOff(Qt::Key key)
{
    switch (key) {
    case Qt::Key_0:
        return Qt::Key_Insert;
    case Qt::Key_1:
        return Qt::Key_End;
    case Qt::Key_2:
        return Qt::Key_Down;
    case Qt::Key_3:
        return Qt::Key_PageDown;
    case Qt::Key_4:
        return Qt::Key_Left;
    case Qt::Key_5:
        return Qt::Key_Clear;
    case Qt::Key_6:
        return Qt::Key_Right;
    case Qt::Key_7:
        return Qt::Key_Home;
    default:
        return key; // / * - + and Enter are the same either way
    }
}

void keyOn(Pad pad, Qt::Key key, const QString &window = mainScreen)
{
    if (pad == Pad::mainKeys)
        Scoreboard::key(window, key);
    else
        Scoreboard::key(window, pad == Pad::numLockOff ? numLockOff(key) : key, Qt::KeypadModifier);
}

bool reportShown()
{
    return reportScreen() && reportScreen()->isVisible();
}

QString audience(const char *name)
{
    return audienceScreen()->findChild<FitLabel *>(QString::fromLatin1(name))->text();
}

} // namespace

class TestKeypad : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void aFrameFromKeysAlone_data();
    void aFrameFromKeysAlone();
    void theKeypadsEnterEndsTheBreak_data();
    void theKeypadsEnterEndsTheBreak();
    void aKeyForABallNotOnDoesNothing();
    void theOtherWindowsTakeTheirKeysAsBefore_data();
    void theOtherWindowsTakeTheirKeysAsBefore();
    void ballsAndButtonsNameTheirKeys();
    void theReportAndPastGamesScoreFromTheKeys_data();
    void theReportAndPastGamesScoreFromTheKeys();

private:
    std::optional<Scoreboard> m_board;
};

void TestKeypad::aFrameFromKeysAlone_data()
{
    QTest::addColumn<Pad>("pad");
    QTest::newRow("numeric keypad") << Pad::numLockOn;
    QTest::newRow("numeric keypad, NumLock off") << Pad::numLockOff;
    QTest::newRow("main keys") << Pad::mainKeys;
}

void TestKeypad::aFrameFromKeysAlone()
{
    QFETCH(Pad, pad);
    // The setup by keys: two reds on the table, then Enter.
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::key(setup, Qt::Key_Tab);
    Scoreboard::type(setup, "redsontableeditbox", "2");
    Scoreboard::key(setup, Qt::Key_Return);
    Scoreboard::waitForTheMainScreen();
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen() && audienceScreen()->isVisible());

    // Whatever has the focus: "Change Scores" here.
    Scoreboard::key(mainScreen, Qt::Key_Tab);
    Scoreboard::key(mainScreen, Qt::Key_Tab);
    QCOMPARE(focused(mainScreen), QStringLiteral("exitbutton"));

    keyOn(pad, Qt::Key_1); // a red
    keyOn(pad, Qt::Key_7); // the black
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Player 1"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("8"));
    keyOn(pad, Qt::Key_0); // End of Break
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));
    QCOMPARE(audience("audiencebreak"), QStringLiteral("Break 0"));

    // Player 2: the last red and the pink, then a foul of 4, its points
    // typed on the same keys.
    keyOn(pad, Qt::Key_1);
    keyOn(pad, Qt::Key_6);
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Yellow"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 7"));
    keyOn(pad, Qt::Key_Slash);
    QVERIFY(shown(foul));
    keyOn(pad, Qt::Key_4, foul);
    QCOMPARE(entry(foul, "Edit1")->text(), QStringLiteral("4"));
    Scoreboard::key(foul, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!shown(foul));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("12 - Player 1"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("12"));
    // Player 1: a free ball, on the yellow worth 2.
    keyOn(pad, Qt::Key_Asterisk);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("14 - Player 1"));

    // Taken back and put back with minus and plus.
    keyOn(pad, Qt::Key_Minus);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("12 - Player 1"));
    keyOn(pad, Qt::Key_Plus);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("14 - Player 1"));

    // Player 1 clears the colours: the black ends the frame.
    for (Qt::Key colour : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7})
        keyOn(pad, colour);
    QVERIFY(shown(endOfFrame));
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), QStringLiteral("Player 1 wins the frame."));
    Scoreboard::key(endOfFrame, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(audience("audienceframes"), QStringLiteral("1 \u2013 0"));
    QCOMPARE(audience("audiencep1score"), QStringLiteral("0"));
}

void TestKeypad::theKeypadsEnterEndsTheBreak_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("breakEnded");
    QTest::addColumn<bool>("foulAsked");
    // The keypad is the scoring pad; the main keys' Enter presses the button.
    QTest::newRow("keypad Enter on Foul") << "foulbutton" << true << true << false;
    QTest::newRow("keypad Enter on Exit") << "exitbutton" << true << true << false;
    QTest::newRow("keypad Enter on End of Break") << "endofbreakbutton" << true << true << false;
    QTest::newRow("Enter on Foul") << "foulbutton" << false << false << true;
    QTest::newRow("Enter on End of Break") << "endofbreakbutton" << false << true << false;
}

void TestKeypad::theKeypadsEnterEndsTheBreak()
{
    QFETCH(QString, focus);
    QFETCH(bool, keypad);
    m_board->startGame();
    Scoreboard::key(mainScreen, Qt::Key_1);
    while (focused(mainScreen) != focus)
        Scoreboard::key(mainScreen, Qt::Key_Tab);
    Scoreboard::key(mainScreen, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTEST(match().atthetable == 2, "breakEnded");
    QTEST(shown(foul), "foulAsked");
    QVERIFY(!m_board->exitCode());
    QCOMPARE(match().p1score, 1);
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

// clang-format off
void TestKeypad::theOtherWindowsTakeTheirKeysAsBefore_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<Pad>("pad");
    for (const Pad pad : {Pad::numLockOn, Pad::numLockOff}) {
        const char *numLock = pad == Pad::numLockOn ? "NumLock on" : "NumLock off";
        QTest::addRow("setup, %s", numLock) << setup << "p1nameeditbox" << "" << pad;
        QTest::addRow("Foul, %s", numLock) << foul << "Edit1" << "foulbutton" << pad;
        QTest::addRow("Change Scores, %s", numLock) << changeScores << "Edit1" << "changescoresbutton" << pad;
    }
}
// clang-format on

void TestKeypad::theOtherWindowsTakeTheirKeysAsBefore()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, opener);
    QFETCH(Pad, pad);
    if (!opener.isEmpty()) {
        m_board->startGame();
        Scoreboard::click(mainScreen, opener);
    }
    QLineEdit *entered = entry(window, box);
    entered->selectAll();
    // The keys of play are letters in an entry there, with NumLock on or off.
    const Qt::Key keys[] = {Qt::Key_1,        Qt::Key_7,     Qt::Key_0,   Qt::Key_Slash,
                            Qt::Key_Asterisk, Qt::Key_Minus, Qt::Key_Plus};
    for (Qt::Key key : keys)
        QTest::keyClick(entered, pad == Pad::numLockOff ? numLockOff(key) : key, Qt::KeypadModifier);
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
             QStringLiteral("End of Break (key 0 or the keypad's Enter)"));
    QCOMPARE(Scoreboard::control(mainScreen, "foulbutton")->toolTip(), QStringLiteral("Foul (key /)"));
    QCOMPARE(Scoreboard::control(mainScreen, "freeballbutton")->toolTip(), QStringLiteral("Freeball Potted (key *)"));
}

void TestKeypad::theReportAndPastGamesScoreFromTheKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<int>("rowAfter");
    // Past Games lists the game in play first; the report charts the last
    // of the three frames of the game on record.
    QTest::newRow("Past Games") << pastGames << "pastgameslist" << Qt::Key_Down << 1;
    QTest::newRow("report") << report << "reportframes" << Qt::Key_Up << 1;
}

void TestKeypad::theReportAndPastGamesScoreFromTheKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(Qt::Key, arrow);
    m_board->startGame();
    seeded::onRecord(seeded::threeFrames());
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    if (window == report) {
        Scoreboard::key(pastGames, Qt::Key_Down);
        Scoreboard::click(pastGames, "reportbutton");
    }
    QCOMPARE(reportShown(), window == report);
    QTRY_COMPARE(QGuiApplication::focusWindow(), Scoreboard::window(window)->windowHandle());
    auto *table = qobject_cast<QAbstractItemView *>(Scoreboard::control(window, list));
    table->setFocus();

    // The keys of play, on the main keys and on the keypad either way.
    keyOn(Pad::mainKeys, Qt::Key_1, window);
    keyOn(Pad::numLockOff, Qt::Key_7, window);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Player 1"));
    keyOn(Pad::numLockOn, Qt::Key_0, window);
    QCOMPARE(match().atthetable, 2);
    keyOn(Pad::numLockOff, Qt::Key_Minus, window);
    QCOMPARE(match().atthetable, 1);

    // The window's own keys stay its own: the main arrows and Tab move in
    // the list, Enter on the list is the list's.
    Scoreboard::key(window, arrow);
    QTEST(table->currentIndex().row(), "rowAfter");
    const QModelIndex before = table->currentIndex();
    Scoreboard::key(window, Qt::Key_Tab);
    QVERIFY(table->currentIndex() != before);
    Scoreboard::key(window, Qt::Key_Return);
    if (window == pastGames)
        QVERIFY(reportShown()); // the chosen game's report
    QCOMPARE(match().atthetable, 1);
    QCOMPARE(match().p1score, 8);

    // While a window in front of the main screen asks something, they
    // score nothing there either.
    Scoreboard::click(mainScreen, "foulbutton");
    QVERIFY(shown(foul));
    Scoreboard::activateByWindowSystem(window);
    keyOn(Pad::mainKeys, Qt::Key_1, window);
    QCOMPARE(match().redsontable, 14);
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"

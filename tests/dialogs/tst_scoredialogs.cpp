// The Foul and Change Scores dialogs, driven as the operator drives them: the
// points of a foul and whom they go to, the turn that passes, corrected scores
// and reds, and what an entry that cannot be read leaves behind.

#include "MainScreen.h"
#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

// Each pair is a setup box's object name and the text typed into it; startGame takes these, and
// other rows append more pairs after the two names.
const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// Everything of the match that a dialog could change.
struct Snapshot
{
    std::int16_t p1score, p2score, redsontable, atthetable;
    std::int16_t p1framefouls, p1framefoulpoints, p2framefouls, p2framefoulpoints;
    scoring::BallOn p1ballon, p2ballon;

    // Reads each field from match() in the order the members are declared, so this braced list
    // must keep that order; a member added without a matching value here would be
    // value-initialised.
    static Snapshot take()
    {
        return {match().players[0].score,      match().players[1].score,
                match().redsontable,           match().atthetable,
                match().players[0].framefouls, match().players[0].framefoulpoints,
                match().players[1].framefouls, match().players[1].framefoulpoints,
                match().players[0].ballon,     match().players[1].ballon};
    }
    // Member-wise comparison: two snapshots are equal only when all ten fields match, which is how
    // the refusal tests show the match was left untouched.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// Each test and each data row gets a fresh Scoreboard from init, dropped again in cleanup, so no
// match state carries from one to the next.
class TestScoreDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void aFoulIsChargedToThePlayerAtTheTable();
    void theFoulEntryDecides_data();
    void theFoulEntryDecides();
    void theTurnPassesToTheBallOn_data();
    void theTurnPassesToTheBallOn();
    void aRefusedFoulChangesNothing_data();
    void aRefusedFoulChangesNothing();
    void changeScoresWithRedsLeft_data();
    void changeScoresWithRedsLeft();
    void changeScoresWithNoRedsLeft();
    void theFocusNeverRestsOnTheHiddenRedsBox();
    void aRefusedScoreChangesNothing_data();
    void aRefusedScoreChangesNothing();

private:
    // Held in an optional so that a whole board can be built and destroyed around every test
    // function and data row.
    std::optional<Scoreboard> m_board;
};

// Two fouls in turn: Ann's after her red, worth 5 to Bea, then Bea's, worth 7 to Ann. It checks
// the prompt, the offered 0, the focus, and the scores and foul counts each foul leaves.
void TestScoreDialogs::aFoulIsChargedToThePlayerAtTheTable()
{
    m_board->startGame(annAndBea);
    actions({"red"});
    Scoreboard::click(mainScreen, "foulbutton");
    QVERIFY(shown(foul));
    // While the foul dialog shows, the main screen behind it is disabled.
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(Scoreboard::text(foul, "Label1"), QStringLiteral("Ann has fouled. How many points is this foul worth?"));
    QCOMPARE(entry(foul, "Edit1")->text(), QStringLiteral("0"));
    QCOMPARE(focused(foul), QStringLiteral("Edit1"));
    // The 0 is offered selected, so the first key typed replaces it instead of being added to it.
    QCOMPARE(entry(foul, "Edit1")->selectedText(), QStringLiteral("0"));

    // Typed over the selected "0".
    QTest::keyClicks(entry(foul, "Edit1"), QStringLiteral("5"));
    Scoreboard::key(foul, Qt::Key_Return);
    QVERIFY(!shown(foul));
    QVERIFY(enabled(mainScreen));
    // The points of the foul go to the opponent, Bea, not to the player who fouled.
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 5"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    // Ann's foul count, with its points in brackets: one foul of 5, in the frame and in the game
    // alike.
    QCOMPARE(Scoreboard::mainText("oframefouls"), QStringLiteral("Fouls: 1 (5)"));
    QCOMPARE(Scoreboard::mainText("ogamefouls"), QStringLiteral("Fouls: 1 (5)"));
    QCOMPARE(Scoreboard::mainText("tcurrentbreak"), QStringLiteral("0"));
    // Ann's break shows a dash while she is away from the table; Bea's new break shows 0.
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("-"));

    // Now Bea is at the table, and the dialog opens on "0" again with her name.
    Scoreboard::click(mainScreen, "foulbutton");
    // The prompt names whoever is now at the table.
    QCOMPARE(Scoreboard::text(foul, "Label1"), QStringLiteral("Bea has fouled. How many points is this foul worth?"));
    QCOMPARE(entry(foul, "Edit1")->text(), QStringLiteral("0"));
    Scoreboard::type(foul, "Edit1", "7");
    Scoreboard::click(foul, "Button1");
    // Ann's 1 from the red plus Bea's 7-point foul gives 8.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    QCOMPARE(Scoreboard::mainText("tframefouls"), QStringLiteral("Fouls: 1 (7)"));
    // Ann's foul ended her break of 1: she comes back to a new one, and the
    // 1 stands as her highest break.
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("0"));
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 1"));
}

// clang-format off
void TestScoreDialogs::theFoulEntryDecides_data()
{
    // Each row types one entry into the foul box. An entry of 0 or below is accepted, but it
    // closes the dialog without charging a foul or passing the turn.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("p2name");
    QTest::addColumn<QString>("fouls");
    QTest::addColumn<bool>("turnPasses");
    // After the cancel Ann stays at the table: Bea keeps 0, and the ball on stays the colour Ann
    // earned with her red.
    QTest::newRow("the 0 offered cancels") << "0" << "Bea - 0" << "Fouls: 0 (0)" << false;
    QTest::newRow("a negative number cancels") << "-3" << "Bea - 0" << "Fouls: 0 (0)" << false;
    QTest::newRow("four") << "4" << "Bea - 4" << "Fouls: 1 (4)" << true;
    QTest::newRow("spaces before the digits") << "  6" << "Bea - 6" << "Fouls: 1 (6)" << true;
    // The test expects "$A" to be read as 10, the same way the setup window's number boxes read
    // it.
    QTest::newRow("hexadecimal") << "$A" << "Bea - 10" << "Fouls: 1 (10)" << true;
}
// clang-format on

void TestScoreDialogs::theFoulEntryDecides()
{
    // Every row starts with Ann having potted a red, so a colour is on. A foul that goes through
    // gives the table to Bea, with Red on.
    QFETCH(QString, typed);
    QFETCH(bool, turnPasses);
    m_board->startGame(annAndBea);
    actions({"red"});
    Scoreboard::click(mainScreen, "foulbutton");
    QVERIFY(shown(foul));
    Scoreboard::type(foul, "Edit1", typed);
    Scoreboard::key(foul, Qt::Key_Return);

    QVERIFY(!shown(foul));
    QVERIFY(enabled(mainScreen));
    // A cancel by 0 or by a negative number is not a refusal, so no failure message is raised.
    QVERIFY(m_board->takeFailures().isEmpty());
    QTEST(Scoreboard::mainText("p2name"), "p2name");
    QTEST(Scoreboard::mainText("oframefouls"), "fouls");
    QCOMPARE(Scoreboard::mainText("Panel2"), turnPasses ? QStringLiteral("Red") : QStringLiteral("Colour"));
    // atthetable holds the number, 1 or 2, of the player at the table.
    QCOMPARE(match().atthetable, turnPasses ? 2 : 1);
    // The focus is back where it was when the screen was disabled.
    QCOMPARE(focused(mainScreen), QStringLiteral("foulbutton"));
}

// Rows cross two ways of passing the turn, a 4-point foul and the end-of-break button, with six
// table states; ballOn is what the incoming player must play.
void TestScoreDialogs::theTurnPassesToTheBallOn_data()
{
    QTest::addColumn<QString>("reds");
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("passTurn");
    QTest::addColumn<QString>("ballOn");

    // A const QString loop variable turns each C string literal into a QString, so it can be
    // formatted into the row names.
    for (const QString passTurn : {"foul 4", "endofbreakbutton"}) {
        // Formatting passTurn into the name gives each table state a distinct row name under both
        // ways of passing the turn.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", name, qPrintable(passTurn));
        };
        row("reds left, on a red") << "15" << QStringList{} << passTurn << "Red";
        row("reds left, on a colour") << "15" << QStringList{"red"} << passTurn << "Red";
        // One red, potted, leaves a colour to take. Once the turn passes with no reds left, the
        // next ball on is Yellow.
        row("last red gone, on a colour") << "1" << QStringList{"red"} << passTurn << "Yellow";
        // Potting the colour after the last red starts the colours in order at Yellow: the same
        // ball on as passing the turn straight after the red.
        row("last red gone, then its colour") << "1" << QStringList{"red", "blackball"} << passTurn << "Yellow";
        // With no reds from the start, Yellow and Green potted leave Brown as the next colour, and
        // passing the turn keeps it.
        row("clearance under way") << "0" << QStringList{"yellowball", "greenball"} << passTurn << "Brown";
        row("clearance from its start") << "0" << QStringList{} << passTurn << "Yellow";
    }
}

void TestScoreDialogs::theTurnPassesToTheBallOn()
{
    QFETCH(QString, reds);
    QFETCH(QStringList, play);
    QFETCH(QString, passTurn);
    QFETCH(QString, ballOn);
    // The reds box is typed after the two names, since the entries are joined in that order.
    m_board->startGame(annAndBea + Entries{{"redsontableeditbox", reds}});
    actions(play);
    actions({passTurn});

    QCOMPARE(match().atthetable, 2);
    QCOMPARE(Scoreboard::mainText("Panel2"), ballOn);
    // The panel and both players' stored ball on must agree, so neither player keeps a stale value
    // after the turn passes.
    QCOMPARE(QString::fromStdString(scoring::ballontext(match().players[0].ballon)), ballOn);
    QCOMPARE(QString::fromStdString(scoring::ballontext(match().players[1].ballon)), ballOn);
}

// clang-format off
void TestScoreDialogs::aRefusedFoulChangesNothing_data()
{
    // Entries the foul box refuses, each with the single failure message it must raise.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "'' is not a valid integer value.";
    QTest::newRow("letters") << "four" << "'four' is not a valid integer value.";
    // Spaces before the digits are read (see the foul rows above), but a space after them is
    // refused.
    QTest::newRow("a space after the digits") << "3 " << "'3 ' is not a valid integer value.";
    // 2147483648 is one past the largest 32-bit signed int, so it fails as no integer at all.
    // 70000 reads as an integer and then fails the 16-bit range of the score fields.
    QTest::newRow("beyond 32 bits") << "2147483648" << "'2147483648' is not a valid integer value.";
    QTest::newRow("beyond 16 bits") << "70000" << "'70000' is out of range (-32768 to 32767).";
}
// clang-format on

void TestScoreDialogs::aRefusedFoulChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    m_board->startGame(annAndBea);
    actions({"red"});
    // Taken after the red, so the snapshot holds Ann's 1 and a colour on, which the refused entry
    // must leave as they were.
    const Snapshot before = Snapshot::take();

    Scoreboard::click(mainScreen, "foulbutton");
    Scoreboard::type(foul, "Edit1", typed);
    Scoreboard::key(foul, Qt::Key_Return);
    // Exactly one message, the one the row expects, and none of the foul applied.
    QCOMPARE(m_board->takeFailures(), QStringList{message});
    QVERIFY(shown(foul));
    QCOMPARE(entry(foul, "Edit1")->text(), typed);
    QCOMPARE(focused(foul), QStringLiteral("Edit1"));
    QVERIFY(!enabled(mainScreen));
    QVERIFY(ticksPassed("Timer2", 2)); // a refresh or more
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 0"));
    // The screen behind stays out of reach.
    actions({"red"});
    // Still 1: the red clicked on the disabled main screen did not score.
    QCOMPARE(match().players[0].score, 1);

    // Corrected, the foul goes through.
    Scoreboard::type(foul, "Edit1", "4");
    Scoreboard::key(foul, Qt::Key_Return);
    QVERIFY(m_board->takeFailures().isEmpty());
    QVERIFY(!shown(foul));
    QVERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 4"));
}

// clang-format off
void TestScoreDialogs::changeScoresWithRedsLeft_data()
{
    // Rows for the Change Scores dialog opened with reds still on the table; redsLeft is what the
    // reds label shows afterwards.
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("reds");
    QTest::addColumn<QString>("p1name");
    QTest::addColumn<QString>("p2name");
    QTest::addColumn<QString>("redsLeft");
    QTest::newRow("as offered") << "1" << "0" << "14" << "1 - Ann" << "Bea - 0" << "14";
    // Scores may go negative, and the reds may go above the 14 offered, here to 20.
    QTest::newRow("new scores and reds") << "-5" << "20" << "20" << "-5 - Ann" << "Bea - 20" << "20";
    // A reds entry of 0 or below leaves the reds at 14, while the scores in the same entry still
    // apply.
    QTest::newRow("reds of 0 are left") << "1" << "0" << "0" << "1 - Ann" << "Bea - 0" << "14";
    QTest::newRow("negative reds are left") << "1" << "0" << "-2" << "1 - Ann" << "Bea - 0" << "14";
    QTest::newRow("spaces before the digits") << " 3" << "  4" << " 9" << "3 - Ann" << "Bea - 4" << "9";
}
// clang-format on

void TestScoreDialogs::changeScoresWithRedsLeft()
{
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, reds);
    m_board->startGame(annAndBea);
    actions({"red"});
    // After Ann's red the dialog offers her 1, Bea's 0 and the 14 reds left.
    Scoreboard::click(mainScreen, "changescoresbutton");

    QVERIFY(shown(changeScores));
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(Scoreboard::text(changeScores, "Label1"), QStringLiteral("Enter new scores"));
    QCOMPARE(Scoreboard::text(changeScores, "Label2"), QStringLiteral("Ann"));
    QCOMPARE(Scoreboard::text(changeScores, "Label3"), QStringLiteral("Bea"));
    QCOMPARE(entry(changeScores, "Edit1")->text(), QStringLiteral("1"));
    QCOMPARE(entry(changeScores, "Edit2")->text(), QStringLiteral("0"));
    QCOMPARE(entry(changeScores, "Edit3")->text(), QStringLiteral("14"));
    // The reds box and its label show only while reds remain; changeScoresWithNoRedsLeft covers
    // the other case.
    QVERIFY(shown(changeScores, "Edit3"));
    QVERIFY(shown(changeScores, "Label4"));
    QCOMPARE(focused(changeScores), QStringLiteral("Edit1"));
    QCOMPARE(entry(changeScores, "Edit1")->selectedText(), QStringLiteral("1"));

    Scoreboard::type(changeScores, "Edit1", p1);
    Scoreboard::type(changeScores, "Edit2", p2);
    Scoreboard::type(changeScores, "Edit3", reds);
    Scoreboard::key(changeScores, Qt::Key_Return);
    QVERIFY(m_board->takeFailures().isEmpty());
    QVERIFY(!shown(changeScores));
    QVERIFY(enabled(mainScreen));
    QTEST(Scoreboard::mainText("p1name"), "p1name");
    QTEST(Scoreboard::mainText("p2name"), "p2name");
    // The reds label shows redsontable as the dialog set it.
    QTEST(Scoreboard::mainText("RedsLabel"), "redsLeft");
    // Only the scores and reds: the break, the ball on and the turn stay.
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("1"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Colour"));
}

// One red, potted and followed by the pink, leaves no reds. So the reds box is hidden, and the 7
// offered is Ann's 1 plus the pink's 6.
void TestScoreDialogs::changeScoresWithNoRedsLeft()
{
    m_board->startGame(annAndBea + Entries{{"redsontableeditbox", "1"}});
    actions({"red", "pinkball"});
    Scoreboard::click(mainScreen, "changescoresbutton");
    QVERIFY(shown(changeScores));
    QVERIFY(!shown(changeScores, "Edit3"));
    QVERIFY(!shown(changeScores, "Label4"));
    QCOMPARE(entry(changeScores, "Edit1")->text(), QStringLiteral("7"));
    // The hidden reds box, never filled, is not read.
    QCOMPARE(entry(changeScores, "Edit3")->text(), QString());

    Scoreboard::type(changeScores, "Edit2", "12");
    Scoreboard::key(changeScores, Qt::Key_Return);
    QVERIFY(m_board->takeFailures().isEmpty());
    QVERIFY(!shown(changeScores));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 12"));
    // No reds stay on the table, so the red ball button is hidden and the ball on is Yellow, the
    // first colour.
    QCOMPARE(match().redsontable, 0);
    QVERIFY(!shown(mainScreen, "redball"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Yellow"));
}

// The focus is left on the reds box when the dialog closes. When the dialog reopens with that box
// hidden, the focus must move to a box in view.
void TestScoreDialogs::theFocusNeverRestsOnTheHiddenRedsBox()
{
    m_board->startGame(annAndBea + Entries{{"redsontableeditbox", "1"}});
    // Closed last from the reds box...
    Scoreboard::click(mainScreen, "changescoresbutton");
    // Two Tabs from Ann's score box pass Bea's and reach the reds box.
    Scoreboard::key(changeScores, Qt::Key_Tab);
    Scoreboard::key(changeScores, Qt::Key_Tab);
    QCOMPARE(focused(changeScores), QStringLiteral("Edit3"));
    // Return while the reds box has the focus accepts the entries as offered.
    Scoreboard::key(changeScores, Qt::Key_Return);
    QVERIFY(!shown(changeScores));

    // ...and opened again once the last red has gone: a number typed at once
    // lands in a box in view.
    actions({"red"});
    Scoreboard::click(mainScreen, "changescoresbutton");
    QVERIFY(!shown(changeScores, "Edit3"));
    QCOMPARE(focused(changeScores), QStringLiteral("Edit1"));
    // Keys go to whatever holds the focus, so this shows the 9 lands in Edit1 and not in the
    // hidden Edit3.
    QTest::keyClicks(Scoreboard::window(changeScores)->focusWidget(), QStringLiteral("9"));
    Scoreboard::key(changeScores, Qt::Key_Return);
    // The 9 replaces Ann's 1 because the box's text was selected when it took the focus.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("9 - Ann"));
}

// clang-format off
void TestScoreDialogs::aRefusedScoreChangesNothing_data()
{
    // Each row gives the entries typed into the dialog, the box that must take the focus after the
    // refusal, and the one failure message.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty first score") << Entries{{"Edit1", ""}} << "Edit1" << "'' is not a valid integer value.";
    // Nothing is written before the refusal either.
    QTest::newRow("letters in the second score")
        << Entries{{"Edit1", "9"}, {"Edit2", "abc"}, {"Edit3", "3"}} << "Edit2" << "'abc' is not a valid integer value.";
    QTest::newRow("a space after the reds")
        << Entries{{"Edit1", "9"}, {"Edit2", "8"}, {"Edit3", "3 "}} << "Edit3" << "'3 ' is not a valid integer value.";
    // Only Edit1 is typed here; the other boxes keep what the dialog offered.
    QTest::newRow("beyond 32 bits") << Entries{{"Edit1", "2147483648"}} << "Edit1"
                                    << "'2147483648' is not a valid integer value.";
    // The scores read well, but the reds of 70000 fail the 16-bit range, so the valid 9 is not
    // written either.
    QTest::newRow("beyond 16 bits")
        << Entries{{"Edit1", "9"}, {"Edit3", "70000"}} << "Edit3" << "'70000' is out of range (-32768 to 32767).";
}
// clang-format on

void TestScoreDialogs::aRefusedScoreChangesNothing()
{
    QFETCH(Entries, entries);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    m_board->startGame(annAndBea);
    actions({"red"});
    const Snapshot before = Snapshot::take();

    Scoreboard::click(mainScreen, "changescoresbutton");
    // box and text are unpacked from each QPair by a structured binding.
    for (const auto &[box, text] : entries)
        Scoreboard::type(changeScores, box, text);
    Scoreboard::key(changeScores, Qt::Key_Return);
    QCOMPARE(m_board->takeFailures(), QStringList{message});
    QVERIFY(shown(changeScores));
    // Every text is still in its box as typed, the ones that read well included.
    for (const auto &[box, text] : entries)
        QCOMPARE(entry(changeScores, box)->text(), text);
    // The focus goes to the box whose entry was refused.
    QCOMPARE(focused(changeScores), failing);
    QVERIFY(!enabled(mainScreen));
    QVERIFY(ticksPassed("Timer2", 2));
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    // Still Ann's 1 and 14 reds: even the entries that read well were not written.
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("14"));

    // Corrected, every entry is written.
    Scoreboard::type(changeScores, failing, "6");
    Scoreboard::key(changeScores, Qt::Key_Return);
    QVERIFY(m_board->takeFailures().isEmpty());
    QVERIFY(!shown(changeScores));
    QVERIFY(enabled(mainScreen));
    // Comparing as text works because every box now holds a plain decimal without spaces, the one
    // it offered or the one typed.
    QCOMPARE(QString::number(match().players[0].score), entry(changeScores, "Edit1")->text());
    QCOMPARE(QString::number(match().players[1].score), entry(changeScores, "Edit2")->text());
    QCOMPARE(QString::number(match().redsontable), entry(changeScores, "Edit3")->text());
}

// QTEST_MAIN supplies main with an application object and runs each private slot as a test, with
// init and cleanup around each.
QTEST_MAIN(TestScoreDialogs)
#include "tst_scoredialogs.moc"

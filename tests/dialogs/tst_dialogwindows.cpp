// What every secondary window shares: its title, size and controls as drawn,
// no close box and no modality, and that only its own buttons close it.
// Escape and a close request from the window system do nothing to a dialog;
// the main window closed by the window system ends the run. The main screen,
// made active by the window system while a window in front of it keeps it
// disabled, gives the keys back to that window.

#include <QApplication>
#include <QWindow>

#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

} // namespace

// Every slot runs against a fresh Scoreboard. Qt Test calls init before each test function and
// each of its data rows, and cleanup after, so no window state, failure or exit code carries from
// one row to the next.
class TestDialogWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void windowsAsDrawn_data();
    void windowsAsDrawn();
    void controlsStandWhereTheyAreDrawn_data();
    void controlsStandWhereTheyAreDrawn();
    void dialogTextsTakeTheNamesAsTheyAre_data();
    void dialogTextsTakeTheNamesAsTheyAre();
    void onlyItsButtonsCloseADialog_data();
    void onlyItsButtonsCloseADialog();
    void theMainWindowClosedByTheWindowSystemEndsTheRun_data();
    void theMainWindowClosedByTheWindowSystemEndsTheRun();
    void theWindowInFrontTakesTheKeysBack_data();
    void theWindowInFrontTakesTheKeysBack();

private:
    // Kept in an optional so that init and cleanup can build and drop it around each row; the
    // tests use it only between those two calls.
    std::optional<Scoreboard> m_board;
};

// One row per window: the name Scoreboard::window takes, the title it must show, and its fixed
// size. The setup and End of Game windows carry the program's title rather than their own. For the
// main screen the size is that of the scoreboard under the menu bar, not of the whole window.
void TestDialogWindows::windowsAsDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("setup") << setup << "The Cuetally" << QSize(510, 108);
    QTest::newRow("End of Frame") << endOfFrame << "End of Frame" << QSize(237, 158);
    QTest::newRow("Change Scores") << changeScores << "Change Scores" << QSize(175, 162);
    QTest::newRow("Foul") << foul << "Foul" << QSize(272, 106);
    QTest::newRow("End of Game") << endOfGame << "The Cuetally" << QSize(473, 44);
    QTest::newRow("main") << mainScreen << "The Cuetally" << QSize(625, 420);
}

void TestDialogWindows::windowsAsDrawn()
{
    QFETCH(QString, window);
    QWidget *form = Scoreboard::window(window);
    QTEST(form->windowTitle(), "title");
    // The main screen's scoreboard stands under its menu bar, which the
    // window grows by.
    if (window == mainScreen) {
        const QWidget *board = Scoreboard::clientArea();
        QTEST(board->size(), "clientSize");
        // QRect::bottom is y + height - 1, so the board reaches the window's last row. Under a
        // menu bar h rows high, the 420-row board ends at row h + 419 and the window is h + 420
        // high.
        QCOMPARE(board->geometry().bottom(), form->height() - 1);
        // The board starts right below the menu bar, so the bar and the board fill the height with
        // no gap between them.
        QCOMPARE(board->y(), form->findChild<QWidget *>(QStringLiteral("menuBar"))->height());
    } else {
        QTEST(form->size(), "clientSize");
    }
    // Equal minimum and maximum sizes leave the window no room to be resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = form->windowFlags();
    // With CustomizeWindowHint the default decorations are dropped and only the hints set stand: a
    // title bar, and none of the boxes checked below.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Each box and the system menu must be off; a failure message gives the flag that is set, in
    // hex.
    for (Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                               Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!flags.testFlag(box), qPrintable(QString::number(box, 16)));
    // The main screen has no owner, so the dialog-only checks below do not apply to it.
    if (window == mainScreen)
        return;
    // Kept in front of the main screen and minimised with it; an X11 window
    // manager hears of the owner only for a window of the dialog type.
    QCOMPARE(form->windowType(), Qt::Dialog);
    // The owner is compared through the native window handles, so both windows must have them by
    // this point.
    QCOMPARE(form->windowHandle()->transientParent(), Scoreboard::window(mainScreen)->windowHandle());
}

// A sample of controls from each window, with their geometry in the parent widget's coordinates.
// Setup's GroupBox2 starts at y 108, the setup window's whole height in windowsAsDrawn, so at that
// size it lies past the bottom edge. End of Frame stacks OK, player 1 and player 2 at y 51, 85 and
// 119, each 33 high, so one row separates each from the next.
void TestDialogWindows::controlsStandWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("setup group") << setup << "GroupBox1" << QRect(4, 0, 409, 105);
    QTest::newRow("setup player 2 name") << setup << "p2nameeditbox" << QRect(112, 52, 261, 18);
    QTest::newRow("setup frames to win") << setup << "firsttoeditbox" << QRect(60, 80, 37, 18);
    QTest::newRow("setup more settings") << setup << "GroupBox2" << QRect(4, 108, 409, 165);
    QTest::newRow("setup reds") << setup << "redsontableeditbox" << QRect(104, 136, 37, 18);
    QTest::newRow("setup OK") << setup << "BitBtn1" << QRect(416, 8, 81, 37);
    QTest::newRow("setup More...") << setup << "Button1" << QRect(416, 80, 61, 25);
    QTest::newRow("end of frame message") << endOfFrame << "Label1" << QRect(2, 0, 233, 50);
    QTest::newRow("end of frame player 1") << endOfFrame << "Button1" << QRect(9, 85, 216, 33);
    QTest::newRow("end of frame player 2") << endOfFrame << "Button2" << QRect(9, 119, 216, 33);
    QTest::newRow("end of frame OK") << endOfFrame << "Button3" << QRect(9, 51, 216, 33);
    QTest::newRow("change scores player 1") << changeScores << "Edit1" << QRect(120, 41, 44, 24);
    QTest::newRow("change scores reds") << changeScores << "Edit3" << QRect(120, 93, 45, 24);
    QTest::newRow("change scores OK") << changeScores << "Button1" << QRect(77, 120, 89, 33);
    QTest::newRow("foul question") << foul << "Label1" << QRect(3, 2, 268, 51);
    QTest::newRow("foul points") << foul << "Edit1" << QRect(55, 61, 60, 24);
    QTest::newRow("foul OK") << foul << "Button1" << QRect(176, 56, 89, 33);
    QTest::newRow("end of game exit") << endOfGame << "Button1" << QRect(380, 5, 89, 33);
}

void TestDialogWindows::controlsStandWhereTheyAreDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    // QWidget::geometry is relative to the parent, which may be a group box rather than the window
    // itself.
    QTEST(Scoreboard::control(window, control)->geometry(), "geometry");
}

// The name column is the name as the game keeps it. Player 2 is typed as typed + "2" and expected
// as name + "2", so in the blanks row "  2" must show as "2": leading blanks are dropped as well.
// The 250-character name is kept whole.
void TestDialogWindows::dialogTextsTakeTheNamesAsTheyAre_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // as the game keeps it
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks alone, kept as none") << "  "
                                                << "";
    QTest::newRow("long enough to cut the texts") << QString(250, QLatin1Char('n')) << QString(250, QLatin1Char('n'));
}

void TestDialogWindows::dialogTextsTakeTheNamesAsTheyAre()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    // Player 2's name differs by a trailing 2, so a label that shows the wrong player fails the
    // comparison.
    m_board->startGame({{"p1nameeditbox", typed}, {"p2nameeditbox", typed + "2"}});
    // Texts are cut at 255 characters in all.
    Scoreboard::click(mainScreen, "foulbutton");
    // The foul question names player 1. left(255) leaves a short text whole. With the
    // 250-character name it keeps the name and the first five characters of the question.
    QCOMPARE(Scoreboard::text(foul, "Label1"), (name + " has fouled. How many points is this foul worth?").left(255));
    // Return answers the Foul dialog so the main screen takes the next click.
    Scoreboard::key(foul, Qt::Key_Return);

    Scoreboard::click(mainScreen, "changescoresbutton");
    // Change Scores shows each name uncut, one in Label2 and one in Label3.
    QCOMPARE(Scoreboard::text(changeScores, "Label2"), name);
    QCOMPARE(Scoreboard::text(changeScores, "Label3"), name + "2");
    Scoreboard::key(changeScores, Qt::Key_Return);

    Scoreboard::click(mainScreen, "endframebutton");
    // End of Frame opened at 0-0 is a drawn frame, so it offers both names as buttons.
    QCOMPARE(Scoreboard::text(endOfFrame, "Button1"), name);
    QCOMPARE(Scoreboard::text(endOfFrame, "Button2"), name + "2");
    Scoreboard::click(endOfFrame, "Button2");
    // Player 2 breaks off the next frame, so the red is theirs and End Frame names them. With the
    // long name, name + "2" is 251 characters, and only 4 characters of the sentence survive the
    // cut at 255.
    actions({"red", "endframebutton"});
    QCOMPARE(Scoreboard::text(endOfFrame, "Label1"), (name + "2 wins the frame.").left(255));
}

// Each row holds setup entries, the play that brings the window up, the window, and the one button
// that closes it. End of Frame closes by Button3 when the frame is decided and by a name button
// when it is drawn. First to 1 makes the first frame end the game.
void TestDialogWindows::onlyItsButtonsCloseADialog_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");

    QTest::newRow("setup") << Entries{} << QStringList{} << setup << "BitBtn1";
    QTest::newRow("End of Frame") << Entries{} << QStringList{"red", "endframebutton"} << endOfFrame << "Button3";
    QTest::newRow("End of Frame, drawn") << Entries{} << QStringList{"endframebutton"} << endOfFrame << "Button2";
    QTest::newRow("Change Scores") << Entries{} << QStringList{"changescoresbutton"} << changeScores << "Button1";
    QTest::newRow("Foul") << Entries{} << QStringList{"foulbutton"} << foul << "Button1";
    QTest::newRow("End of Game") << Entries{{"firsttoeditbox", "1"}} << QStringList{"red", "endframebutton"}
                                 << endOfGame << "Button1";
}

void TestDialogWindows::onlyItsButtonsCloseADialog()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, play);
    QFETCH(QString, window);
    QFETCH(QString, button);
    // The setup window is already up at the start, so only the other windows need a started game
    // and play.
    if (window != setup) {
        m_board->startGame(entries);
        actions(play);
        // End of Game appears only after the last frame's End of Frame is dismissed by its OK
        // button.
        if (window == endOfGame)
            Scoreboard::click(endOfFrame, "Button3");
    }
    QWidget *dialog = Scoreboard::window(window);
    QVERIFY(dialog->isVisible());
    // The focused control is remembered so the test can show that Escape moved nothing.
    const QString focus = focused(window);

    Scoreboard::key(window, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(focused(window), focus);
    // A close request from the window system, and one from the program.
    QVERIFY(!dialog->windowHandle()->close());
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());

    // The main screen stays disabled without any application-modal widget. The run has not ended,
    // since exitCode is empty, and no failure has been recorded.
    QVERIFY(!enabled(mainScreen));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!m_board->exitCode());
    QVERIFY(m_board->takeFailures().isEmpty());

    Scoreboard::click(window, button);
    // The End of Game button ends the run with code 0, so there is no hidden dialog to check
    // afterwards.
    if (window == endOfGame) {
        QCOMPARE(m_board->exitCode(), std::optional<int>(0));
        return;
    }
    QVERIFY(!dialog->isVisible());
    // The main screen's re-enabling is polled for up to 2000 ms rather than checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(enabled(mainScreen), 2000);
}

void TestDialogWindows::theMainWindowClosedByTheWindowSystemEndsTheRun_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("during the setup") << false;
    QTest::newRow("in play") << true;
}

// Closing the main window's native handle, as the window system would, must end the run with code
// 0, whether the setup window is still up or play has begun.
void TestDialogWindows::theMainWindowClosedByTheWindowSystemEndsTheRun()
{
    QFETCH(bool, started);
    if (started)
        m_board->startGame();
    Scoreboard::window(mainScreen)->windowHandle()->close();
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

// clang-format off
void TestDialogWindows::theWindowInFrontTakesTheKeysBack_data()
{
    // The typed text goes to the control that has the focus in the window in front. Return then
    // accepts it, and label must read shows.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shows");

    QTest::newRow("setup") << Entries{} << QStringList{} << setup << "Ann" << "p1name" << "0 - Ann";
    // The 4 points of player 1's foul are credited to player 2, so the right-hand label reads
    // "Player 2 - 4".
    QTest::newRow("Foul") << Entries{} << QStringList{"foulbutton"} << foul << "4" << "p2name" << "Player 2 - 4";
    QTest::newRow("Change Scores") << Entries{} << QStringList{"changescoresbutton"} << changeScores << "9"
                                   << "p1name" << "9 - Player 1";
    // The second click of the double-click lands on the disabled main screen.
    QTest::newRow("End of Frame, after a double-click on the black")
        << Entries{{"redsontableeditbox", "0"}}
        << QStringList{"yellowball", "greenball", "brownball", "blueball", "pinkball", "double blackball"}
        << endOfFrame << "" << "TopPanel" << "1 (5) 0";
    // The End of Game row needs no typing or label, because Return ends the run.
    QTest::newRow("End of Game") << Entries{{"firsttoeditbox", "1"}} << QStringList{"red", "endframebutton"}
                                 << endOfGame << "" << "" << "";
}
// clang-format on

void TestDialogWindows::theWindowInFrontTakesTheKeysBack()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, play);
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    if (window != setup) {
        m_board->startGame(entries);
        actions(play);
        if (window == endOfGame)
            Scoreboard::key(endOfFrame, Qt::Key_Return);
    }
    QWidget *inFront = Scoreboard::window(window);
    QVERIFY(inFront->isVisible());
    QVERIFY(!enabled(mainScreen));

    // The disabled main screen is made active as the window system would make it. The window in
    // front must get the focus back within 2000 ms, or the keys below would land on the main
    // screen.
    Scoreboard::activateByWindowSystem(mainScreen);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), inFront->windowHandle(), 2000);
    // These calls name no window, so they go wherever the focus really is.
    Scoreboard::typeOnKeyboard(typed);
    Scoreboard::keyOnKeyboard(Qt::Key_Return);

    if (window == endOfGame) {
        QCOMPARE(m_board->exitCode(), std::optional<int>(0));
        return;
    }
    QVERIFY(!inFront->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(enabled(mainScreen), 2000);
    QTEST(Scoreboard::mainText(label), "shows");
}

// QTEST_MAIN creates the application object and runs the slots in declaration order.
QTEST_MAIN(TestDialogWindows)
#include "tst_dialogwindows.moc"

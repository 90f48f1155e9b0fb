// The setup window driven as the operator drives it: the names and numbers
// typed, "More..." and "OK", what reaches the game (a name without blanks
// at its ends or doubled), what a number that cannot be read leaves
// behind, and a handicap: the starts, carried into the Score boxes, that
// every later frame begins from, and who broke off.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "Game.h"
#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

// The number boxes inside the group that More... shows; a refusal in one of them must bring that
// group into view.
const QStringList moreBoxes{"p1scoreeditbox",     "p2scoreeditbox", "p1frameswoneditbox", "p2frameswoneditbox",
                            "redsontableeditbox", "p1starteditbox", "p2starteditbox"};

// The field of the game that a number box of the setup window fills.
std::int16_t fieldOf(const QString &box)
{
    using scoring::MatchState;
    // Member pointers map each box name to the MatchState field it fills.
    const QMap<QString, std::int16_t MatchState::*> fields{
        {"p1scoreeditbox", &MatchState::p1score},         {"p2scoreeditbox", &MatchState::p2score},
        {"firsttoeditbox", &MatchState::firstto},         {"p1frameswoneditbox", &MatchState::p1frameswon},
        {"p2frameswoneditbox", &MatchState::p2frameswon}, {"redsontableeditbox", &MatchState::redsontable},
        {"p1starteditbox", &MatchState::p1start},         {"p2starteditbox", &MatchState::p2start}};
    // The box must be one of the eight keys, since value() gives a null member pointer for any
    // other name; match() is read at the moment of the call.
    return match().*fields.value(box);
}

// Presses Tab once for each name and checks the focus after each press, so order lists the path
// onward from the current box, not including it.
void tabThrough(const QStringList &order)
{
    for (const QString &name : order) {
        Scoreboard::key(setup, Qt::Key_Tab);
        QCOMPARE(focused(setup), name);
    }
}

// Player 2 chosen as the one who broke off, by the keys: Tab from the last
// start to the box, and Down.
void player2BrokeOff()
{
    // The click puts the focus on the last start, so one Tab reaches brokeoffbox.
    Scoreboard::click(setup, "p2starteditbox");
    tabThrough({"brokeoffbox"});
    // Down steps the combo box to its next item, which the check expects to be Player 2.
    Scoreboard::key(setup, Qt::Key_Down);
    QCOMPARE(qobject_cast<QComboBox *>(Scoreboard::control(setup, "brokeoffbox"))->currentText(),
             QStringLiteral("Player 2"));
}

} // namespace

// Each test gets a fresh Scoreboard and begins with the setup window showing and the main screen
// disabled behind it.
class TestSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void okAtOnceStartsAFreshGame();
    void itOpensCollapsedAndCentred();
    void moreShowsTheOtherBoxes();
    void namesAreTakenAsTyped_data();
    void namesAreTakenAsTyped();
    void aNameTakesControlCharactersAsBlanks_data();
    void aNameTakesControlCharactersAsBlanks();
    void numbersAreReadAsTyped_data();
    void numbersAreReadAsTyped();
    void aRefusedNumberKeepsTheWindowOpen_data();
    void aRefusedNumberKeepsTheWindowOpen();
    void theRecordAndHelpOpenFromTheSetupWindow_data();
    void theRecordAndHelpOpenFromTheSetupWindow();
    void aStartIsCarriedIntoItsScoreBox_data();
    void aStartIsCarriedIntoItsScoreBox();
    void aHandicapOverTwoFramesAndANewGame();

private:
    std::optional<Scoreboard> m_board;
};

// Return with nothing typed accepts the defaults: the two default names, scores of 0, first to 3
// and 15 reds.
void TestSetupWindow::okAtOnceStartsAFreshGame()
{
    QVERIFY(shown(setup));
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(focused(setup), QStringLiteral("p1nameeditbox"));

    Scoreboard::key(setup, Qt::Key_Return);
    QVERIFY(!shown(setup));
    // The main screen may not be enabled at once, so this polls for up to 2 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(enabled(mainScreen), 2000);

    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Player 1"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 0"));
    // The top panel shows the frames won on either side of the frames in the match: first to 3
    // makes best of 5.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 0"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("15"));
    QCOMPARE(Scoreboard::mainText("Panel2"), QStringLiteral("Red"));
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("0"));
    QCOMPARE(match().firstto, 3);
    QCOMPARE(focused(mainScreen), QStringLiteral("endofbreakbutton"));
    QVERIFY(m_board->takeFailures().isEmpty());
}

// Checks the title and the collapsed size of 510 by 108, with the group out of view and More... on
// show.
void TestSetupWindow::itOpensCollapsedAndCentred()
{
    QWidget *window = Scoreboard::window(setup);
    QCOMPARE(window->windowTitle(), QStringLiteral("The Cuetally"));
    QCOMPARE(window->size(), QSize(510, 108));
    QVERIFY(!shown(setup, "GroupBox2"));
    QVERIFY(shown(setup, "Button1"));

    // Centred at the height it shows, not at the height it can grow to.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // The centre of the frame, title bar included, is compared with the centre of the screen's
    // available area, allowing 2 pixels in all for rounding.
    const QPoint offCentre = window->frameGeometry().center() - screenCentre;
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1 px right, %2 px down").arg(offCentre.x()).arg(offCentre.y())));
}

// Pressing More... grows the window downward from the same top-left and hides the button; the
// boxes typed in the group then reach the game.
void TestSetupWindow::moreShowsTheOtherBoxes()
{
    QWidget *window = Scoreboard::window(setup);
    const QPoint topLeft = window->pos();
    // Collapsed, Tab passes over the boxes out of view.
    tabThrough({"p2nameeditbox", "firsttoeditbox", "BitBtn1", "Button1"});

    // Enter on "More..." presses it rather than "OK".
    Scoreboard::key(setup, Qt::Key_Return);
    QVERIFY(shown(setup));
    // It grows from 108 to 277 tall without being centred again.
    QCOMPARE(window->size(), QSize(510, 277));
    QCOMPARE(window->pos(), topLeft);
    QVERIFY(shown(setup, "GroupBox2"));
    QVERIFY(!shown(setup, "Button1"));
    // The click restarts the Tab path. It now runs through every box of the group and wraps from
    // BitBtn1 back to the first name, skipping the hidden More...
    Scoreboard::click(setup, "p1nameeditbox");
    tabThrough({"p2nameeditbox", "firsttoeditbox", "p1scoreeditbox", "p2scoreeditbox", "p1frameswoneditbox",
                "p2frameswoneditbox", "redsontableeditbox", "competitioneditbox", "p1starteditbox", "p2starteditbox",
                "brokeoffbox", "BitBtn1", "p1nameeditbox"});

    for (const auto &[box, text] : Entries{{"p1scoreeditbox", "12"},
                                           {"p2scoreeditbox", "30"},
                                           {"p1frameswoneditbox", "1"},
                                           {"p2frameswoneditbox", "2"},
                                           {"redsontableeditbox", "6"},
                                           {"firsttoeditbox", "4"}})
        Scoreboard::type(setup, box, text);
    // Clicking BitBtn1 accepts the setup, as Return did in okAtOnceStartsAFreshGame.
    Scoreboard::click(setup, "BitBtn1");
    QVERIFY(!shown(setup));
    QTRY_VERIFY_WITH_TIMEOUT(enabled(mainScreen), 2000);
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("12 - Player 1"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Player 2 - 30"));
    // First to 4 makes best of 7, with 1 and 2 frames won on either side.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (7) 2"));
    QCOMPARE(Scoreboard::mainText("RedsLabel"), QStringLiteral("6"));
    // The gap between the scores: 30 - 12 = 18.
    QCOMPARE(Scoreboard::mainText("Label15"), QStringLiteral("Player 1 trailing by 18"));
}

// clang-format off
void TestSetupWindow::namesAreTakenAsTyped_data()
{
    // Each row types the same text into both name boxes; taken is the name the game keeps.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    // Blanks at the ends are removed, and each run inside becomes one space.
    QTest::newRow("blanks at the ends and doubled trimmed") << "  Ann   Lee " << "Ann Lee";
    // Markup and entities are kept as typed, and so is the no-break space inside; the ideographic
    // space at the end is trimmed as a blank.
    QTest::newRow("markup and other blanks kept as typed")
        << QStringLiteral("<b>Ann</b>\u00a0&amp; Lee\u3000") << QStringLiteral("<b>Ann</b>\u00a0&amp; Lee");
    QTest::newRow("empty") << "" << "";
    // 300 characters are cut to the first 255.
    QTest::newRow("cut at 255 characters") << QString(300, QLatin1Char('a')) << QString(255, QLatin1Char('a'));
}
// clang-format on

void TestSetupWindow::namesAreTakenAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    m_board->startGame({{"p1nameeditbox", typed}, {"p2nameeditbox", typed}});
    QCOMPARE(QString::fromStdString(match().player1name), taken);
    QCOMPARE(QString::fromStdString(match().player2name), taken);
    // Only names under 200 characters are compared with the label; the 255-character row is
    // checked in the game and on the record.
    if (taken.size() < 200)
        QCOMPARE(Scoreboard::mainText("p2name"), taken + QStringLiteral(" - 0"));
    // So it is kept on record, for the report, the files and the players.
    const std::vector<history::Event> kept = m_board->stepsOnRecord(Scoreboard::game().onRecord().gameInPlay());
    QVERIFY(!kept.empty());
    // std::get throws if the first step on record holds any action other than StartGame, so that
    // case fails the test too.
    const auto &start = std::get<scoring::action::StartGame>(kept.front().step.action);
    QCOMPARE(QString::fromStdString(start.setup.player1name), taken);
}

// clang-format off
void TestSetupWindow::aNameTakesControlCharactersAsBlanks_data()
{
    // Each row builds a box's text by typing, an optional Home, an insert by paste or by input
    // method, and more typing; name is what the box then holds.
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("pasted"); // or committed by an input method
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("name");
    // A line break at the end is a blank in the box, and trimmed off the name.
    QTest::newRow("a spreadsheet cell") << 2 << "" << false << "Bea\n" << true << "" << "Bea ";
    // CR LF becomes a single blank, as a lone LF does.
    QTest::newRow("a cell with CR LF, player 1") << 1 << "" << false << "Bea\r\n" << true << "" << "Bea ";
    // The tab between two cells becomes a blank, so they read as two words.
    QTest::newRow("two cells") << 2 << "" << false << "Bea\tLee\r\n" << true << "" << "Bea Lee ";
    // Line and paragraph separators, BEL, DEL, NEL and ESC each become one blank.
    QTest::newRow("other controls and separators")
        << 2 << "" << false << QStringLiteral("A\u2028B\u2029C\u0007D\u007fE\u0085F\u001bG") << true << ""
        << "A B C D E F G";
    // The cursor stays after the pasted text, the line break counted once.
    QTest::newRow("pasted before typed text, then typed on")
        << 2 << "Lee" << true << "Bea\r\n" << true << "Ann " << "Bea Ann Lee";
    // Text committed by an input method is filtered like a paste: the tab and the line break
    // become blanks.
    QTest::newRow("typed through an input method") << 2 << "Bea" << false << "\tLee\n" << false << "" << "Bea Lee ";
    // A blank pasted next to a typed one is not merged in the box, which holds two spaces; the
    // game's name keeps one.
    QTest::newRow("a blank pasted beside one typed") << 2 << "Bea " << false << "\tLee" << true << "" << "Bea  Lee";
    // Apostrophes, hyphens and dots are not control characters, so they stay.
    QTest::newRow("plain typing untouched") << 2 << "Ann O'Brien-Lee Jr." << false << "" << false << ""
                                            << "Ann O'Brien-Lee Jr.";
    QTest::newRow("letters beyond ASCII untouched")
        << 2 << "" << false << QStringLiteral("Zoë Łódź 李") << true << "" << QStringLiteral("Zoë Łódź 李");
}
// clang-format on

void TestSetupWindow::aNameTakesControlCharactersAsBlanks()
{
    QFETCH(int, player);
    QFETCH(QString, typedBefore);
    QFETCH(bool, home);
    QFETCH(QString, inserted);
    QFETCH(bool, pasted);
    QFETCH(QString, typedAfter);
    QFETCH(QString, name);
    const QString boxName = player == 1 ? QStringLiteral("p1nameeditbox") : QStringLiteral("p2nameeditbox");
    QLineEdit *box = entry(setup, boxName);
    Scoreboard::type(setup, boxName, typedBefore);
    // Home puts the cursor before the typed text, so the paste lands in front of it.
    if (home)
        Scoreboard::key(setup, Qt::Key_Home);
    if (pasted) {
        QGuiApplication::clipboard()->setText(inserted);
        // Ctrl+V goes to whichever box holds the focus in the setup window.
        Scoreboard::key(setup, Qt::Key_V, Qt::ControlModifier);
    } else if (!inserted.isEmpty()) {
        // A QInputMethodEvent carrying only a commit string inserts that text at the cursor, as an
        // input method does when it finishes composing.
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QCoreApplication::sendEvent(box, &commit);
    }
    QTest::keyClicks(box, typedAfter);
    QCOMPARE(box->text(), name);

    // The name shows as it stood in the box, on one line wherever it goes,
    // without the blanks at its end or doubled.
    m_board->startGame();
    // simplified trims the ends and turns each run of blanks inside into one space, which is what
    // the game keeps for these rows.
    const QString kept = name.simplified();
    if (player == 1) {
        QCOMPARE(QString::fromStdString(match().player1name), kept);
        QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - ") + kept);
    } else {
        QCOMPARE(QString::fromStdString(match().player2name), kept);
        QCOMPARE(Scoreboard::mainText("p2name"), kept + QStringLiteral(" - 0"));
        // Bea must be at the table for the foul prompt to name her, so Ann's break is ended first.
        actions({"endofbreakbutton"});
    }
    // The foul prompt is one more place where the name appears.
    actions({"foulbutton"});
    QCOMPARE(Scoreboard::text(foul, "Label1"),
             kept + QStringLiteral(" has fouled. How many points is this foul worth?"));
}

// clang-format off
void TestSetupWindow::numbersAreReadAsTyped_data()
{
    // Each row types into one box and checks the text that one control of the main screen then
    // shows.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shows");
    QTest::newRow("spaces before") << "firsttoeditbox" << "  3" << "TopPanel" << "0 (5) 0";
    // A plus sign is read: 2 frames won by Player 1 show to the left of the best-of count.
    QTest::newRow("plus sign") << "p1frameswoneditbox" << "+2" << "TopPanel" << "2 (5) 0";
    // $A reads as 10, and first to 10 is best of 19.
    QTest::newRow("hexadecimal") << "firsttoeditbox" << "$A" << "TopPanel" << "0 (19) 0";
    QTest::newRow("leading zeros") << "redsontableeditbox" << "007" << "RedsLabel" << "7";
    QTest::newRow("negative") << "p1scoreeditbox" << "-2" << "p1name" << "-2 - Player 1";
    // The largest and smallest 16-bit values are both accepted.
    QTest::newRow("largest") << "p2scoreeditbox" << "32767" << "p2name" << "Player 2 - 32767";
    QTest::newRow("smallest") << "p2scoreeditbox" << "-32768" << "p2name" << "Player 2 - -32768";
    // With first to 3, 2 frames won is allowed: one frame short of winning the match.
    QTest::newRow("frames won one short of the target") << "p2frameswoneditbox" << "2" << "TopPanel" << "0 (5) 2";
    // A start of -32768 is carried into the score box, so the score shows it too.
    QTest::newRow("a start, and the score with it") << "p1starteditbox" << "-32768" << "p1name" << "-32768 - Player 1";
}
// clang-format on

void TestSetupWindow::numbersAreReadAsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, control);
    // More... is pressed so that every row's box is in view before it is typed.
    Scoreboard::click(setup, "Button1");
    m_board->startGame({{box, typed}});
    QTEST(Scoreboard::mainText(control), "shows");
    QVERIFY(m_board->takeFailures().isEmpty());
}

// clang-format off
void TestSetupWindow::aRefusedNumberKeepsTheWindowOpen_data()
{
    // more says whether More... is pressed before typing; failing is the box that must take the
    // focus; message is the one failure expected.
    QTest::addColumn<bool>("more");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");

    const Entries names{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};
    QTest::newRow("empty frames to win") << false << names + Entries{{"firsttoeditbox", ""}} << "firsttoeditbox"
                                         << "'' is not a valid integer value.";
    QTest::newRow("a space after the digits") << false << names + Entries{{"firsttoeditbox", "3 "}}
                                              << "firsttoeditbox" << "'3 ' is not a valid integer value.";
    QTest::newRow("letters") << true << names + Entries{{"p1scoreeditbox", "abc"}} << "p1scoreeditbox"
                             << "'abc' is not a valid integer value.";
    QTest::newRow("beyond 32 bits") << true << names + Entries{{"p2frameswoneditbox", "2147483648"}}
                                    << "p2frameswoneditbox" << "'2147483648' is not a valid integer value.";
    QTest::newRow("beyond 16 bits") << true << names + Entries{{"redsontableeditbox", "70000"}}
                                    << "redsontableeditbox" << "'70000' is out of range (-32768 to 32767).";
    QTest::newRow("just below 16 bits") << true << names + Entries{{"p2scoreeditbox", "-32769"}}
                                        << "p2scoreeditbox" << "'-32769' is out of range (-32768 to 32767).";
    // A number must make a game that can be played.
    QTest::newRow("first to 0") << false << names + Entries{{"firsttoeditbox", "0"}} << "firsttoeditbox"
                                << "'0' is out of range (1 to 32767).";
    // With the default first to 3, frames won may run from 0 to 2. The leading space still reads,
    // so the range is what refuses the 3.
    QTest::newRow("frames won at the target") << true << names + Entries{{"p1frameswoneditbox", " 3"}}
                                              << "p1frameswoneditbox" << "' 3' is out of range (0 to 2).";
    // The range for frames won follows the first to typed in the same setup: first to 2 allows 0
    // to 1.
    QTest::newRow("frames won beyond a first to of 2")
        << true << names + Entries{{"firsttoeditbox", "2"}, {"p2frameswoneditbox", "2"}} << "p2frameswoneditbox"
        << "'2' is out of range (0 to 1).";
    // No more than 15 reds.
    QTest::newRow("sixteen reds") << true << names + Entries{{"redsontableeditbox", "16"}} << "redsontableeditbox"
                                  << "'16' is out of range (0 to 15).";
    // The reds box is checked even while its group is out of view.
    QTest::newRow("reds below 0, out of view") << false << names + Entries{{"redsontableeditbox", "-1"}}
                                               << "redsontableeditbox" << "'-1' is out of range (0 to 15).";
    // The scores are read before the frames to win, whatever the screen order.
    QTest::newRow("first refused in reading order")
        << true << names + Entries{{"firsttoeditbox", "x"}, {"p2scoreeditbox", "y"}, {"redsontableeditbox", "z"}}
        << "p2scoreeditbox" << "'y' is not a valid integer value.";
    // The starts are read first: the scores may have been carried from them.
    QTest::newRow("a start that is no number")
        << true << names + Entries{{"p2starteditbox", "x"}} << "p2starteditbox" << "'x' is not a valid integer value.";
    // The start is read before the score, so its out-of-range 40000 is reported and the score's
    // letters are not.
    QTest::newRow("a start before a score")
        << true << names + Entries{{"p1scoreeditbox", "y"}, {"p1starteditbox", "40000"}} << "p1starteditbox"
        << "'40000' is out of range (-32768 to 32767).";
    // A box of "More Settings" is read while out of view; refused, it is shown.
    QTest::newRow("out of view") << false << names + Entries{{"redsontableeditbox", ""}} << "redsontableeditbox"
                                 << "'' is not a valid integer value.";
}
// clang-format on

void TestSetupWindow::aRefusedNumberKeepsTheWindowOpen()
{
    QFETCH(bool, more);
    QFETCH(Entries, entries);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    if (more)
        Scoreboard::click(setup, "Button1");
    for (const auto &[box, text] : entries)
        Scoreboard::type(setup, box, text);

    Scoreboard::key(setup, Qt::Key_Return);
    QCOMPARE(m_board->takeFailures(), QStringList{message});
    // The setup window stays, through several ticks.
    QVERIFY(ticksPassed("Timer1", 5)); // several ticks of the start-up poll
    QVERIFY(shown(setup));
    QVERIFY(!enabled(mainScreen));
    // No game has started: nobody is at the table and player 1 has no name yet.
    QCOMPARE(match().atthetable, 0);
    QVERIFY(match().player1name.empty());
    for (const auto &[box, text] : entries)
        QCOMPARE(entry(setup, box)->text(), text);
    QCOMPARE(focused(setup), failing);
    // The whole text of the refused box is selected, so typing replaces it.
    QCOMPARE(entry(setup, failing)->selectedText(), entry(setup, failing)->text());
    // The group shows if More... was pressed or if the refused box lies inside it.
    QCOMPARE(shown(setup, "GroupBox2"), more || moreBoxes.contains(failing));

    // Put right, the entries go to the game as they stand.
    const auto rightFor = [](const QString &box) { return box.contains(QLatin1String("frameswon")) ? 1 : 4; };
    // The names are left as typed; only the number boxes are typed again.
    for (const auto &[box, text] : entries)
        if (box != QLatin1String("p1nameeditbox") && box != QLatin1String("p2nameeditbox"))
            Scoreboard::type(setup, box, QString::number(rightFor(box)));
    Scoreboard::key(setup, Qt::Key_Return);
    QVERIFY(m_board->takeFailures().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(enabled(mainScreen), 2000);
    QCOMPARE(match().player1name, std::string("Ann"));
    QCOMPARE(match().player2name, std::string("Bea"));
    // The field of the box that was refused now holds its corrected value, 1 or 4.
    QCOMPARE(fieldOf(failing), rightFor(failing));
}

// Each row names an action of the main screen and the object name of the window it must open.
void TestSetupWindow::theRecordAndHelpOpenFromTheSetupWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Past Games") << "actionPastGames"
                                << "PastGamesScreen";
    QTest::newRow("Players") << "actionPlayers"
                             << "PlayersScreen";
    QTest::newRow("League Table") << "actionLeagueTable"
                                  << "LeagueScreen";
    QTest::newRow("Collect Results") << "actionCollectResults"
                                     << "CollectResultsScreen";
    // The pad scores on while a game is set up: its window is the
    // operator's then too.
    QTest::newRow("Scoring Pad") << "actionScoringPad"
                                 << "ScoringPadScreen";
    QTest::newRow("Keys") << "actionKeys"
                          << "KeysWindow";
    QTest::newRow("About") << "actionAbout"
                           << "AboutWindow";
}

void TestSetupWindow::theRecordAndHelpOpenFromTheSetupWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    // The main screen's menus are out of reach behind the setup window; its
    // Records button offers them, by a click or Alt+R.
    QVERIFY(!enabled(mainScreen));
    // The Records button's menu shows the main screen's own QAction objects, so an action found on
    // the main screen has a place in that menu.
    auto *records = qobject_cast<QToolButton *>(Scoreboard::control(setup, QStringLiteral("recordsbutton")));
    QVERIFY(records && records->isVisible());
    QMenu *menu = records->menu();
    QAction *chosen = Scoreboard::window(mainScreen)->findChild<QAction *>(item);
    // Waits for the menu to show, then clicks the centre of the chosen action's place in it.
    const auto choose = [menu, chosen] {
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    };
    // Only the Keys row opens the menu by Alt+R; every other row clicks the button.
    if (item == QLatin1String("actionKeys")) {
        // Alt+R, a shortcut, needs the window to have the keys.
        QTRY_COMPARE(QGuiApplication::focusWindow(), Scoreboard::window(setup)->windowHandle());
        Scoreboard::key(setup, Qt::Key_R, Qt::AltModifier);
        choose();
    } else {
        // A press pops the menu up in a loop of its own: the item is chosen
        // from there.
        QTimer::singleShot(0, choose);
        Scoreboard::click(setup, QStringLiteral("recordsbutton"));
    }
    // The window may open as a window of its own or as a child of the setup window; either is
    // accepted.
    QTRY_VERIFY(Scoreboard::findWindow(window) || Scoreboard::window(setup)->findChild<QWidget *>(window));
    QWidget *opened = Scoreboard::findWindow(window) ? Scoreboard::findWindow(window)
                                                     : Scoreboard::window(setup)->findChild<QWidget *>(window);
    QTRY_VERIFY(opened->isVisible());
    // Open beside the setup window, which stays, and takes input.
    QVERIFY(opened->isEnabled());
    QVERIFY(shown(setup));
    QVERIFY(!enabled(mainScreen));
    opened->close();
    // No game was started for it.
    QCOMPARE(match().player1name, std::string());
}

// clang-format off
void TestSetupWindow::aStartIsCarriedIntoItsScoreBox_data()
{
    // Each row types its entries in order after More...; the two scores are the expected texts of
    // the score boxes and the stored scores.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("p1score");
    QTest::addColumn<int>("p2score");

    // A start typed while the score box is untouched is copied into it.
    QTest::newRow("a start") << Entries{{"p1starteditbox", "14"}} << 14 << 0;
    QTest::newRow("each player's into their own") << Entries{{"p2starteditbox", "-7"}} << 0 << -7;
    QTest::newRow("changed, carried again") << Entries{{"p1starteditbox", "14"}, {"p1starteditbox", "20"}} << 20 << 0;
    // A score typed first is not overwritten by a start typed after it.
    QTest::newRow("a score typed first stays") << Entries{{"p1scoreeditbox", "3"}, {"p1starteditbox", "14"}} << 3 << 0;
    // Once a score has been typed that differs from the start, changing the start leaves that
    // score alone.
    QTest::newRow("a score typed after it stands")
        << Entries{{"p1starteditbox", "14"}, {"p1scoreeditbox", "3"}, {"p1starteditbox", "20"}} << 3 << 0;
    // A score typed back to the carried start counts as carried again, so the next start replaces
    // it.
    QTest::newRow("a score typed back to the start carried")
        << Entries{{"p1starteditbox", "14"}, {"p1scoreeditbox", "3"}, {"p1scoreeditbox", "14"},
                   {"p1starteditbox", "9"}} << 9 << 0;
}
// clang-format on

void TestSetupWindow::aStartIsCarriedIntoItsScoreBox()
{
    QFETCH(Entries, entries);
    QFETCH(int, p1score);
    QFETCH(int, p2score);
    Scoreboard::click(setup, "Button1");
    for (const auto &[box, text] : entries)
        Scoreboard::type(setup, box, text);
    QCOMPARE(entry(setup, "p1scoreeditbox")->text(), QString::number(p1score));
    QCOMPARE(entry(setup, "p2scoreeditbox")->text(), QString::number(p2score));
    // The boxes are accepted as they stand, so the stored scores must match their texts.
    m_board->startGame();
    QCOMPARE(int(match().p1score), p1score);
    QCOMPARE(int(match().p2score), p2score);
    QVERIFY(m_board->takeFailures().isEmpty());
}

// Follows Bea's 14 start through one frame, into the next frame, and into the setup of a new game.
void TestSetupWindow::aHandicapOverTwoFramesAndANewGame()
{
    // Ann gives Bea 14 a frame, and Bea broke off the frame taken up.
    Scoreboard::click(setup, "Button1");
    for (const auto &[box, text] :
         Entries{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"p2starteditbox", "14"}})
        Scoreboard::type(setup, box, text);
    // Bea is chosen as the one who broke off, so she is at the table to begin.
    player2BrokeOff();
    m_board->startGame();
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 14"));
    // Bea at the table, then Ann when her visit ends.
    QCOMPARE(match().atthetable, 2);
    actions({"red", "endofbreakbutton"});
    QCOMPARE(match().atthetable, 1);
    // Ann's three reds with blacks make 24, against Bea's 14 plus her red's 1, before the frame is
    // ended.
    actions({"red", "blackball", "red", "blackball", "red", "blackball", "endframebutton"});
    QTRY_VERIFY(shown(endOfFrame));
    // Return accepts the end-of-frame dialog as it is offered.
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(!shown(endOfFrame));

    // The second frame begins at the starts, broken off by Ann.
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (5) 0"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Ann"));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 14"));
    QCOMPARE(match().atthetable, 1);
    actions({"red"});
    // Ann's red counts from her start of 0, giving 1.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));

    // A new game offers the starts again, and begins its first frame at them.
    fromGameMenu("actionNewGame", Qt::Key_N);
    QTRY_VERIFY(shown(setup));
    // Both starts are offered again, and Bea's 14 is already carried into her score box.
    QCOMPARE(entry(setup, "p1starteditbox")->text(), QStringLiteral("0"));
    QCOMPARE(entry(setup, "p2starteditbox")->text(), QStringLiteral("14"));
    QCOMPARE(entry(setup, "p2scoreeditbox")->text(), QStringLiteral("14"));
    m_board->startGame();
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 14"));
    // The new game holds Bea's 14 as her start, so its later frames begin from it as well.
    QCOMPARE(match().p2start, 14);
    QVERIFY(m_board->takeFailures().isEmpty());
}

// As in the score dialog tests, this supplies main and runs each private slot as a test, with init
// and cleanup around each.
QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"

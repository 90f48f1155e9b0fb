// The audience display: opened and closed by F2, beside the main screen when
// they share a screen, following every change in the same turn, its figures,
// the snookers required, large and clean at any size, never taking the keys,
// and repainting nothing when nothing changed.

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "Audience.h"
#include "Clock.h"
#include "FitLabel.h"
#include "Main.h"
#include "Painted.h"
#include "Paints.h"
#include "Placement.h"
#include "Play.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    // Looked up anew by its object name on every call, so it reflects the window as it is now;
    // before F2 is first pressed there is none, as the first test checks.
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

using Entries = QList<QPair<QString, QString>>;

// Each entry pairs an editor's object name with the text typed into it when startGame sets up the
// game.
const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// Gives the label's whole text, not what it draws: when a label is cut short, shownText() ends in
// an ellipsis while text() keeps every letter.
QString shows(const char *name)
{
    return audienceScreen()->findChild<FitLabel *>(QString::fromLatin1(name))->text();
}

// Only labels both visible and holding text, so hidden or empty ones stay out of the size and
// overlap checks.
QList<FitLabel *> labelsWithText()
{
    QList<FitLabel *> labels;
    for (FitLabel *label : audienceScreen()->findChildren<FitLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            labels << label;
    return labels;
}

// F2 goes to the main screen; the display must then exist and be exposed before any test reads its
// labels or geometry.
void openIt()
{
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen());
    QVERIFY(QTest::qWaitForWindowExposed(audienceScreen()));
}

// The least a window of the size can cover of the window taken, anywhere
// within the free area: every place tried.
int leastCovering(const QRect &free, const QRect &taken, const QSize &size)
{
    // Starts at the whole window's area, the most it can cover; if the size does not fit in the
    // free area the loops never run and that area is returned.
    int least = size.width() * size.height();
    // QRect's right() is left + width - 1, so x runs until the window's right edge meets the free
    // area's: 1920 wide free and a window 960 wide give x from 0 to 960.
    for (int x = free.left(); x + size.width() - 1 <= free.right(); ++x)
        for (int y = free.top(); y + size.height() - 1 <= free.bottom(); ++y) {
            // The part of the taken window that the window at this place covers; an empty
            // intersection counts as 0.
            const QRect covered = QRect(QPoint(x, y), size) & taken;
            least = std::min(least, covered.width() * covered.height());
        }
    return least;
}

} // namespace

class TestAudience : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new Scoreboard, destroyed in cleanup, so no game or window carries into the
    // next test.
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void itOpensAndClosesWithoutTakingTheKeys();
    void besideTheOperatorsWindow_data();
    void besideTheOperatorsWindow();
    void itOpensOnTheScreenCoveringLeastOfTheMainScreen();
    void itFollowsEveryChangeAtOnce();
    void snookersRequired_data();
    void snookersRequired();
    void theResultAndTheMisses_data();
    void theResultAndTheMisses();
    void longNamesGiveWayToTheWords_data();
    void longNamesGiveWayToTheWords();
    void noTextIsClippedOrOverlaps_data();
    void noTextIsClippedOrOverlaps();
    void itReadsFromAcrossTheRoom();
    void anUnchangedBoardIsNotRepainted();

private:
    // Optional so that it can be made in init and reset in cleanup rather than live as long as the
    // test object.
    std::optional<Scoreboard> m_board;
};

void TestAudience::itOpensAndClosesWithoutTakingTheKeys()
{
    m_board->startGame(annAndBea);
    // Starting a game does not make the display; only F2 does.
    QVERIFY(!audienceScreen());
    auto *action = MainScreen->findChild<QAction *>(QStringLiteral("actionAudienceDisplay"));
    openIt();
    QVERIFY(action->isChecked());
    QCOMPARE(audienceScreen()->windowTitle(), QStringLiteral("The Cuetally - Audience"));
    // The flag, and the focus staying with the main screen's window, keep every key going to the
    // main screen.
    QVERIFY(audienceScreen()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(QGuiApplication::focusWindow(), MainScreen->windowHandle());
    // A screen of its own: one screen here, so an ordinary window.
    QVERIFY(!audienceScreen()->isFullScreen());
    // F11 is pressed on the main screen, yet it sets the display full screen; a double click on
    // the display sets it back.
    Scoreboard::key(mainScreen, Qt::Key_F11);
    QVERIFY(audienceScreen()->isFullScreen());
    QTest::mouseDClick(audienceScreen()->windowHandle(), Qt::LeftButton);
    QVERIFY(!audienceScreen()->isFullScreen());

    // The keys still score on the main screen.
    Scoreboard::key(mainScreen, Qt::Key_Return);
    // Return, with the display open, has its effect on the main screen's match.
    QCOMPARE(match().atthetable, 2);

    // Closed by its own window's close, the game goes on and F2 opens it again.
    audienceScreen()->close();
    // Closing the window also unchecks the menu action, and the main screen stays enabled.
    QVERIFY(!action->isChecked());
    QVERIFY(enabled(mainScreen));
    openIt();
    QVERIFY(audienceScreen()->isVisible());
    // A second F2 hides the window rather than destroying it: it is still found, but not visible,
    // and the action is unchecked.
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(!audienceScreen()->isVisible());
    QVERIFY(!action->isChecked());
}

void TestAudience::besideTheOperatorsWindow_data()
{
    QTest::addColumn<QRect>("free");
    QTest::addColumn<QRect>("taken");
    QTest::addColumn<QRect>("place");
    // The display wants 960 by 540 and can do with 640 by 360.
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1040) << QRect(0, 0, 625, 447) << QRect(625, 0, 960, 540);
    // The display ends at 335 + 960 = 1295, where the taken window starts, and its middle, 254 +
    // 270 = 524, is level with the taken window's, 300 + 447 / 2.
    QTest::newRow("room on the left only")
        << QRect(0, 0, 1920, 1040) << QRect(1295, 300, 625, 447) << QRect(335, 254, 960, 540);
    // The 648 to the right, 1920 - 1272, is too narrow for 960 but wider than 640, so it is 648
    // wide and 648 x 9 / 16 = 364 high, its middle at 358 + 182 = 540.
    QTest::newRow("shrunk to stand beside a centred window")
        << QRect(0, 0, 1920, 1080) << QRect(647, 316, 625, 447) << QRect(1272, 358, 648, 364);
    // The 200 on the left and 199 on the right are both under 640, so it goes beneath, at y 447,
    // its middle 33 + 480 = 513, under the taken window's.
    QTest::newRow("below, where the sides are narrow")
        << QRect(0, 0, 1024, 1400) << QRect(200, 0, 625, 447) << QRect(33, 447, 960, 540);
    // The free area's top of 32 keeps the display off the panel, as it does the taken window.
    QTest::newRow("under a panel") << QRect(0, 32, 1920, 1048) << QRect(0, 32, 625, 447) << QRect(625, 32, 960, 540);
    // In 800 by 500 no place leaves the taken window uncovered; the display is at its smallest,
    // with its bottom right corner at the free area's, 160 + 640 and 140 + 360.
    QTest::newRow("no room beside: the smallest, covering least")
        << QRect(0, 0, 800, 500) << QRect(87, 26, 625, 447) << QRect(160, 140, 640, 360);
}

void TestAudience::besideTheOperatorsWindow()
{
    QFETCH(QRect, free);
    QFETCH(QRect, taken);
    QFETCH(QRect, place);
    // The wanted size first, then the least it may be shrunk to.
    const QRect placed = placement::beside(free, taken, QSize(960, 540), QSize(640, 360));
    QCOMPARE(placed, place);
    QVERIFY(free.contains(placed));
    const QRect covered = placed & taken;
    // The place must also be the best for its size: trying every place of that size finds none
    // that covers less.
    QCOMPARE(covered.width() * covered.height(), leastCovering(free, taken, placed.size()));
}

void TestAudience::itOpensOnTheScreenCoveringLeastOfTheMainScreen()
{
    // One screen too small for both: the display takes its smallest size
    // within the screen, over as little of the main screen as can be.
    m_board->startGame(annAndBea);
    openIt();
    // The free area is the available geometry of the screen the main window is on.
    const QRect free = MainScreen->screen()->availableGeometry();
    const QRect main = MainScreen->frameGeometry();
    const QRect audience = audienceScreen()->frameGeometry();
    QVERIFY2(free.contains(audience), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(audience.x())
                                                     .arg(audience.y())
                                                     .arg(audience.width())
                                                     .arg(audience.height())));
    // This screen has no room for the wanted size beside the main screen, so the display takes its
    // minimum size.
    QCOMPARE(audienceScreen()->size(), audienceScreen()->minimumSize());
    const QRect covered = audience & main;
    // As in besideTheOperatorsWindow, no place of this size within the free area covers less of
    // the main screen.
    QCOMPARE(covered.width() * covered.height(), leastCovering(free, main, audience.size()));

    // Moved and opened again, it is placed anew.
    Scoreboard::key(mainScreen, Qt::Key_F2);
    // F2 has hidden the display; the main screen now moves to the free area's top left corner, so
    // the next F2 must place the display from the new geometry.
    MainScreen->move(free.topLeft());
    openIt();
    QVERIFY(free.contains(audienceScreen()->frameGeometry()));
    const QRect coveredNow = audienceScreen()->frameGeometry() & MainScreen->frameGeometry();
    QCOMPARE(coveredNow.width() * coveredNow.height(),
             leastCovering(free, MainScreen->frameGeometry(), audienceScreen()->frameGeometry().size()));
}

void TestAudience::itFollowsEveryChangeAtOnce()
{
    // First to 2 frames, shown as best of 3, that is 2 x 2 - 1.
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"firsttoeditbox", "2"}});
    openIt();
    QCOMPARE(shows("audiencep1name"), QStringLiteral("Ann"));
    QCOMPARE(shows("audiencep2name"), QStringLiteral("Bea"));
    QCOMPARE(shows("audiencep1score"), QStringLiteral("0"));
    QCOMPARE(shows("audienceframes"), QStringLiteral("0 \u2013 0"));
    QCOMPARE(shows("audiencebestof"), QStringLiteral("Best of 3"));
    QCOMPARE(shows("audiencebreak"), QStringLiteral("Break 0"));
    QCOMPARE(shows("audienceballon"), QStringLiteral("Red"));
    // 15 reds, each with a black, 15 x 8 = 120, and the colours 27, make 147.
    QCOMPARE(shows("audienceremaining"), QStringLiteral("147 remaining"));
    // The snookers label is empty when none are needed.
    QCOMPARE(shows("audiencesnookers"), QString());
    QCOMPARE(shows("audienceframe"), QStringLiteral("Frame 1 \u00b7 0 s"));
    QVERIFY(audienceScreen()->findChild<QWidget *>(QStringLiteral("audiencep1atthetable"))->isVisible());

    // Each press shows on both screens before the next turn of the loop.
    Scoreboard::pressAt(onARed);
    // Each label is read straight after the press, with no wait, so the display must have changed
    // within the same turn.
    QCOMPARE(shows("audiencep1score"), QStringLiteral("1"));
    QCOMPARE(shows("audienceballon"), QStringLiteral("Colour"));
    Scoreboard::press("pinkball");
    QCOMPARE(shows("audiencebreak"), QStringLiteral("Break 7"));
    // After a red and a colour 14 reds are left: 14 x 8 + 27 = 139.
    QCOMPARE(shows("audienceremaining"), QStringLiteral("139 remaining"));
    // Ending the break brings the other player to the table, and Ann's break of 7 becomes her
    // highest.
    Scoreboard::click(mainScreen, "endofbreakbutton");
    QCOMPARE(shows("audiencebreak"), QStringLiteral("Break 0"));
    QVERIFY(audienceScreen()->findChild<QWidget *>(QStringLiteral("audiencep2atthetable"))->isVisible());
    QVERIFY(!audienceScreen()->findChild<QWidget *>(QStringLiteral("audiencep1atthetable"))->isVisible());
    QCOMPARE(shows("audiencep1highestbreak"), QStringLiteral("Highest break 7"));

    // The frame's running time follows the clock.
    wallclock::setNowForTesting([] { return Scoreboard::fixedMoment.addSecs(754); });
    // The clock now reads 754 s after the fixed moment, 12 min 34 s; QTRY_COMPARE waits for the
    // display's next update rather than expecting it at once.
    QTRY_COMPARE(shows("audienceframe"), QStringLiteral("Frame 1 \u00b7 12 min 34 s"));

    // Taken back, and the frame won.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z takes back the end of the break, so Break 7 shows again.
    QCOMPARE(shows("audiencebreak"), QStringLiteral("Break 7"));
    Scoreboard::click(mainScreen, "endframebutton");
    // Return answers the End of Frame window; only then is the frame counted, 1 - 0.
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QCOMPARE(shows("audienceframes"), QStringLiteral("1 \u2013 0"));
    QVERIFY(shows("audienceframe").startsWith(QStringLiteral("Frame 2")));
    // In the second frame the frame's figures start again and the game's
    // stay: the highest break shown is the game's, the break and the scores
    // the frame's.
    QCOMPARE(shows("audiencep1score"), QStringLiteral("0"));
    QCOMPARE(shows("audiencep1highestbreak"), QStringLiteral("Highest break 7"));
    Scoreboard::pressAt(onARed);
    // One red potted takes 147 down to 146.
    QCOMPARE(shows("audiencebreak"), QStringLiteral("Break 1"));
    QCOMPARE(shows("audienceremaining"), QStringLiteral("146 remaining"));
    QCOMPARE(shows("audiencep1highestbreak"), QStringLiteral("Highest break 7"));
    // The red in frame 2 was Bea's, so her highest break is 1 while Ann's 7 from frame 1 stays.
    QCOMPARE(shows("audiencep2highestbreak"), QStringLiteral("Highest break 1"));
}

// clang-format off
void TestAudience::snookersRequired_data()
{
    QTest::addColumn<QString>("reds");
    QTest::addColumn<QString>("p1score");
    QTest::addColumn<QString>("p2score");
    QTest::addColumn<QString>("snookers");
    // On the yellow with no reds, 27 are left.
    QTest::newRow("27 behind: the colours suffice") << "0" << "0" << "27" << "";
    // 28 - 27 = 1 beyond what is left, and a snooker gives at least 4: one.
    QTest::newRow("28 behind: one snooker") << "0" << "0" << "28" << "Snookers required: 1";
    QTest::newRow("31 behind: still one") << "0" << "0" << "31" << "Snookers required: 1";
    // 32 - 27 = 5, more than one snooker's 4: two.
    QTest::newRow("32 behind: two") << "0" << "0" << "32" << "Snookers required: 2";
    // 40 - 27 = 13 beyond what is left; 13 / 4 rounded up is 4.
    QTest::newRow("the player at the table ahead") << "0" << "40" << "0" << "Snookers required: 4";
    // Three reds leave 3 x 8 + 27 = 51, more than the 50 Bea is behind: none.
    QTest::newRow("reds left") << "3" << "10" << "60" << "";
    // 5 reds leave 67: 13 beyond, in snookers of 4 on the red.
    QTest::newRow("80-0 with 5 reds") << "5" << "80" << "0" << "Snookers required: 4";
}
// clang-format on

void TestAudience::snookersRequired()
{
    QFETCH(QString, reds);
    QFETCH(QString, p1score);
    QFETCH(QString, p2score);
    QFETCH(QString, snookers);
    Scoreboard::click(setup, "Button1");
    // The reds and both scores are set before the game starts, so each row begins at its position
    // with no play.
    m_board->startGame({{"redsontableeditbox", reds}, {"p1scoreeditbox", p1score}, {"p2scoreeditbox", p2score}});
    openIt();
    // An empty row means an empty label; when it has text, Painted's seenWhole passes only if the
    // list it returns is empty.
    QCOMPARE(shows("audiencesnookers"), snookers);
    // And it is seen: nothing else on the display paints over it.
    if (!snookers.isEmpty())
        QCOMPARE(Painted(audienceScreen()).seenWhole(QStringLiteral("audiencesnookers"), QStringLiteral("the display")),
                 QStringList());
}

// clang-format off
void TestAudience::theResultAndTheMisses_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("play");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("misses");
    QTest::addColumn<QString>("ballOn");
    // A red potted: the frame goes on, there is no result, and a colour is on.
    QTest::newRow("a frame in play") << Entries{} << QStringList{"red"} << "" << "" << "Colour";
    QTest::newRow("two misses in a row")
        << Entries{} << QStringList{"miss 4", "again", "miss 4"} << "" << "Ann: 2 misses \u2014 a third loses the frame"
        << "Red";
    // A red and the black give Ann 8; ending the frame shows the result and clears the ball on.
    QTest::newRow("the frame won") << Entries{} << QStringList{"red", "blackball", "endframebutton"}
                                   << "Ann wins the frame 8\u20130" << "" << "";
    // Ending the frame at 0-0 gives the re-spotted black, not a winner.
    QTest::newRow("the frame level") << Entries{} << QStringList{"endframebutton"}
                                     << "Frame level at 0\u20130: the black is re-spotted" << "" << "";
    // First to one: Ann's foul of 5 gives Bea the frame and, with it, the game.
    QTest::newRow("the game won") << Entries{{"firsttoeditbox", "1"}} << QStringList{"foul 5", "endframebutton"}
                                  << "Bea wins 1\u20130" << "" << "";
}
// clang-format on

void TestAudience::theResultAndTheMisses()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, play);
    QFETCH(QString, result);
    QFETCH(QString, misses);
    QFETCH(QString, ballOn);
    // The two names, then each row's own entries.
    m_board->startGame(annAndBea + entries);
    openIt();
    actions(play);
    // The last frame's End of Frame answered: the game's result.
    if (entries.contains({"firsttoeditbox", "1"}))
        Scoreboard::key(endOfFrame, Qt::Key_Return);
    QCOMPARE(shows("audienceresult"), result);
    // The result label is shown exactly when it has text.
    QCOMPARE(audienceScreen()->findChild<FitLabel *>(QStringLiteral("audienceresult"))->isVisible(), !result.isEmpty());
    QCOMPARE(shows("audiencemisses"), misses);
    // The result in place of what is left to play for.
    QCOMPARE(shows("audienceballon"), ballOn);
    // What is left to play for is empty exactly when a result shows.
    QCOMPARE(shows("audienceremaining").isEmpty(), !result.isEmpty());
    // None of these rows shows snookers.
    QCOMPARE(shows("audiencesnookers"), QString());
}

void TestAudience::longNamesGiveWayToTheWords_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 by 360") << QSize(640, 360);
    QTest::newRow("1920 by 1080") << QSize(1920, 1080);
}

void TestAudience::longNamesGiveWayToTheWords()
{
    QFETCH(QSize, size);
    // 120 letters, wider than the display at either size.
    const QString ann = QString(120, QLatin1Char('A'));
    m_board->startGame({{"p1nameeditbox", ann}, {"p2nameeditbox", QString(120, QLatin1Char('B'))}});
    openIt();
    // Resized after it opens, so its labels are laid out for this size.
    audienceScreen()->resize(size);
    // Ann misses twice, 200 behind: the warnings share their row.
    actions({"scores 0 200", "miss 4", "again", "miss 4"});
    // Finds the label anew by name on each call.
    const auto label = [](const char *name) {
        return audienceScreen()->findChild<FitLabel *>(QString::fromLatin1(name));
    };
    QVERIFY(!shows("audiencesnookers").isEmpty());
    const QString missWords = QStringLiteral(": 2 misses \u2014 a third loses the frame");
    // Ann's name is cut with an ellipsis so that the words of the warning show whole after it.
    QVERIFY2(label("audiencemisses")->shownText().endsWith(QChar(0x2026) + missWords),
             qPrintable(label("audiencemisses")->shownText()));
    // The miss warning and the snookers share a row: their rectangles must not meet, and the
    // snookers show whole.
    QVERIFY(!label("audiencemisses")->geometry().intersects(label("audiencesnookers")->geometry()));
    QCOMPARE(label("audiencesnookers")->shownText(), shows("audiencesnookers"));

    // Ann scores 9, Bea none, and the frame ends; the full result begins with the whole long name.
    actions({"scores 9 0", "endframebutton"});
    const QString resultWords = QStringLiteral(" wins the frame 9\u20130");
    QCOMPARE(shows("audienceresult"), ann + resultWords);
    QVERIFY2(label("audienceresult")->shownText().endsWith(QChar(0x2026) + resultWords),
             qPrintable(label("audienceresult")->shownText()));
    // Once cut short, the result fits its label.
    QVERIFY(label("audienceresult")->neededSize().width() <= label("audienceresult")->width());
}

void TestAudience::noTextIsClippedOrOverlaps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 by 360") << QSize(640, 360);
    QTest::newRow("800 by 600") << QSize(800, 600);
    QTest::newRow("1024 by 768") << QSize(1024, 768);
    QTest::newRow("1280 by 720") << QSize(1280, 720);
    QTest::newRow("1920 by 1080") << QSize(1920, 1080);
    QTest::newRow("2560 by 1080") << QSize(2560, 1080);
    QTest::newRow("3840 by 2160") << QSize(3840, 2160);
}

void TestAudience::noTextIsClippedOrOverlaps()
{
    QFETCH(QSize, size);
    // Names of 30 characters and the widest figures.
    m_board->startGame(
        {{"p1nameeditbox", "Alexandra Konstantinopoulouxxx"}, {"p2nameeditbox", "Bartholomew Featherstonehaughs"}});
    // The widest figures, with minus signs, before a red and a black.
    actions({"scores -32768 -32768", "foul 32767", "red", "blackball"});
    openIt();
    audienceScreen()->resize(size);
    // The display must really take each size, the smallest included.
    QCOMPARE(audienceScreen()->size(), size);
    const QList<FitLabel *> labels = labelsWithText();
    // At least 12 labels carry text, so the checks below never pass over an empty display.
    QVERIFY(labels.size() >= 12);
    for (FitLabel *label : labels) {
        // What the text needs must fit the label both across and down.
        const QSize needed = label->neededSize();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
        // The figures show whole; a name of 30 letters may give way where
        // the board is narrow for its height, rather than be set too small.
        const bool givenWay = label->objectName().endsWith(QLatin1String("name"))
                           && label->shownText().endsWith(QChar(0x2026))
                           && label->text().startsWith(label->shownText().chopped(1));
        // Every label shows its whole text, save a name cut at its end, whose shown part with the
        // ellipsis dropped begins its text.
        QVERIFY2(label->shownText() == label->text() || givenWay,
                 qPrintable(label->objectName() + ": " + label->shownText()));
        // Each label lies within the display's window.
        QVERIFY(audienceScreen()->rect().contains(label->geometry()));
        // Checked against every other label with text, skipping itself.
        for (FitLabel *other : labels)
            QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                     qPrintable(label->objectName() + " overlaps " + other->objectName()));
    }
}

void TestAudience::itReadsFromAcrossTheRoom()
{
    m_board->startGame(annAndBea);
    actions({"red", "blackball"});
    openIt();
    audienceScreen()->resize(1920, 1080);
    // The height of the ink of the letters in the label's fitted font, not the line's height.
    const auto inkHeight = [](const char *name, const QString &letters) {
        const auto *label = audienceScreen()->findChild<FitLabel *>(QString::fromLatin1(name));
        return QFontMetrics(label->fittedFont()).tightBoundingRect(letters).height();
    };
    // After a red and a black Ann has 8, so that is the figure measured.
    QVERIFY2(inkHeight("audiencep1score", QStringLiteral("8")) >= 180,
             qPrintable(QString::number(inkHeight("audiencep1score", QStringLiteral("8")))));
    QVERIFY2(inkHeight("audiencep2name", QStringLiteral("Bea")) >= 60,
             qPrintable(QString::number(inkHeight("audiencep2name", QStringLiteral("Bea")))));
}

void TestAudience::anUnchangedBoardIsNotRepainted()
{
    m_board->startGame(annAndBea);
    actions({"red", "pinkball"});
    openIt();
    // Waits until the score has been painted once, so the paints that follow opening are over
    // before counting.
    QTRY_VERIFY(Paints::of(audienceScreen()->findChild<FitLabel *>(QStringLiteral("audiencep1score"))) > 0);
    // Runs any paint still pending so none lands after the counts are taken.
    QCoreApplication::processEvents();
    const QList<FitLabel *> labels = audienceScreen()->findChildren<FitLabel *>();
    QList<int> before;
    for (FitLabel *label : labels)
        before << Paints::of(label);
    // A tick of the main screen's timer and a refresh of the display, with nothing changed on the
    // board.
    MainScreen->Timer2Timer();
    audienceScreen()->refresh();
    QCoreApplication::processEvents();
    // Each label's count of paints must be where it was.
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(Paints::of(labels[i]) == before[i], qPrintable(labels[i]->objectName()));
}

QTEST_MAIN(TestAudience)
#include "tst_audience.moc"

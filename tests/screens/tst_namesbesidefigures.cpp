// Players' names written right to left, or holding a directional control of
// their own, beside the figures and words of the windows. What is painted is
// read as a person reads it, left to right (PaintedText.h): every figure
// stays on its own player's side and every word where it was written,
// whichever way the name runs. The texts the windows hold, which screen
// readers read, keep the names as typed.

#include <QAbstractItemView>
#include <QTemporaryDir>

#include "PaintedText.h"
#include "Play.h"

using namespace play;

namespace {

const QString report = QStringLiteral("ReportScreen");
const QString pastGames = QStringLiteral("PastGamesScreen");

// The lines a control paints, each read left to right.
QStringList seenIn(const QString &window, const QString &control)
{
    return PaintedText(Scoreboard::control(window, control)).lines();
}

// The same, as one line, whatever the lines it wraps to.
QString seenAsOneLine(const QString &window, const QString &control)
{
    return seenIn(window, control).join(QLatin1Char(' ')).simplified();
}

// The lines a control paints that begin with the text.
QStringList seenStartingWith(const QString &window, const QString &control, const QString &start)
{
    return seenIn(window, control).filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(start)));
}

} // namespace

class TestNamesBesideFigures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_board.reset(); }

    void theMainScreenAndItsWindows_data() { names(); }
    void theMainScreenAndItsWindows();
    void theWindowsOfTheRecord_data() { names(); }
    void theWindowsOfTheRecord();

private:
    // Two names of each kind, and how each reads on the screen: written
    // right to left, its letters stand reversed; an override typed into a
    // name reverses the rest of that name, and nothing beyond it.
    static void names();
    void startGame();

    std::optional<Scoreboard> m_board;
};

void TestNamesBesideFigures::names()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("oneSeen");
    QTest::addColumn<QString>("twoSeen");
    const QString arabic1 = QStringLiteral("محمد علي");
    const QString arabic2 = QStringLiteral("علي حسن");
    const QString hebrew1 = QStringLiteral("דוד לוי");
    const QString hebrew2 = QStringLiteral("שרה כהן");
    QTest::newRow("Arabic") << arabic1 << arabic2 << asSeen(arabic1) << asSeen(arabic2);
    QTest::newRow("Hebrew") << hebrew1 << hebrew2 << asSeen(hebrew1) << asSeen(hebrew2);
    QTest::newRow("a right-to-left override left open")
        << QStringLiteral("Jon \u202eLiu") << QStringLiteral("Bea \u202eKay") << QStringLiteral("Jon uiL")
        << QStringLiteral("Bea yaK");
}

void TestNamesBesideFigures::startGame()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    m_board->startGame({{"p1nameeditbox", one}, {"p2nameeditbox", two}});
}

void TestNamesBesideFigures::theMainScreenAndItsWindows()
{
    QFETCH(QString, one);
    QFETCH(QString, oneSeen);
    QFETCH(QString, twoSeen);
    m_board.emplace();
    startGame();
    actions({"red", "blackball", "red", "pinkball"});

    // Each score at its own edge of the top bar, the lead's margin after the
    // name.
    QCOMPARE(seenIn(mainScreen, "p1name"), QStringList{"15 - " + oneSeen});
    QCOMPARE(seenIn(mainScreen, "p2name"), QStringList{twoSeen + " - 0"});
    QCOMPARE(seenIn(mainScreen, "Label15"), QStringList{oneSeen + " leading by 15"});
    // The text read out keeps the name as typed.
    QCOMPARE(Scoreboard::mainText("Label15"), one + " leading by 15");

    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QTRY_VERIFY(shown(foul));
    QCOMPARE(seenAsOneLine(foul, "Label1"), oneSeen + " has fouled. How many points is this foul worth?");
    Scoreboard::type(foul, QStringLiteral("Edit1"), QStringLiteral("0"));
    Scoreboard::key(foul, Qt::Key_Return);
    QTRY_VERIFY(!shown(foul));

    // Two misses in a row: the count follows the name, in the menu bar and
    // on the audience display.
    actions({"miss 4", "again", "miss 4", "again"});
    const QString warning = QStringLiteral(": 2 misses \u2014 a third loses the frame");
    QCOMPARE(seenIn(mainScreen, "missnote"), QStringList{oneSeen + warning});
    Scoreboard::key(mainScreen, Qt::Key_F2);
    const QString audience = QStringLiteral("AudienceScreen");
    QVERIFY(Scoreboard::findWindow(audience));
    QCOMPARE(seenIn(audience, "audiencemisses"), QStringList{oneSeen + warning});

    // The frame's result, in End of Frame and on the audience display.
    actions({"endframebutton"});
    QTRY_VERIFY(shown(endOfFrame));
    QCOMPARE(seenAsOneLine(endOfFrame, "Label1"), oneSeen + " wins the frame.");
    QCOMPARE(seenIn(audience, "audienceresult"), QStringList{oneSeen + " wins the frame 15\u20138"});
}

void TestNamesBesideFigures::theWindowsOfTheRecord()
{
    QFETCH(QString, oneSeen);
    QFETCH(QString, twoSeen);
    QTemporaryDir games;
    Scoreboard::Start onTheseGames;
    onTheseGames.dataFolder = games.path();
    m_board.emplace(onTheseGames);
    startGame();
    actions({"red", "blackball", "endofbreakbutton", "red", "pinkball", "endframebutton"});
    QTRY_VERIFY(shown(endOfFrame));
    Scoreboard::click(endOfFrame, QStringLiteral("Button3"));
    QTRY_VERIFY(!shown(endOfFrame));

    // The report: its header, the chart's key with each player's score
    // beside their name, and its title once the frame is chosen.
    Scoreboard::key(mainScreen, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(shown(report));
    QCOMPARE(seenIn(report, "reportnames"), QStringList{oneSeen + " v " + twoSeen});
    auto *frames = qobject_cast<QAbstractItemView *>(Scoreboard::control(report, QStringLiteral("reportframes")));
    QTest::mouseClick(frames->viewport(), Qt::LeftButton, Qt::NoModifier,
                      frames->visualRect(frames->model()->index(0, 0)).center());
    QCOMPARE(seenStartingWith(report, "reportcharttitle", "Frame 1: won by " + oneSeen + " in ").size(), 1);
    QCOMPARE(seenStartingWith(report, "reportchart", oneSeen), QStringList{oneSeen + "  8" + twoSeen + "  7"});

    // Past Games, the players of the game in play.
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    auto *list = qobject_cast<QAbstractItemView *>(Scoreboard::control(pastGames, QStringLiteral("pastgameslist")));
    const QStringList rows = PaintedText(list->viewport()).lines();
    QVERIFY2(rows.filter(oneSeen + " v " + twoSeen + "1\u20130, frame 2").size() == 1, qPrintable(rows.join('\n')));

    // Started again: the setup's offer to take the game up.
    m_board.reset();
    m_board.emplace(onTheseGames);
    QVERIFY(seenAsOneLine(setup, "resumelabel").startsWith(oneSeen + " v " + twoSeen + ", frames 1-0, 0-0 in the"));
}

QTEST_MAIN(TestNamesBesideFigures)
#include "tst_namesbesidefigures.moc"

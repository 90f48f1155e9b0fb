// One desk for every hand: while the operator is in the middle of a step
// (the Foul or Change Scores window open, the setup window up, a question
// waiting), a press of the scoring pad, posted as the pad posts it, is
// refused and named, and never kept for later; and a window of play never
// applies what it read from a game that moved on under it.

#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include "Feed.h"
#include "Game.h"
#include "Main.h"
#include "PadPresses.h"
#include "Play.h"

using namespace play;

namespace {

const QList<QPair<QString, QString>> maxAndAnn{{"p1nameeditbox", "Max"}, {"p2nameeditbox", "Ann"}};

const QJsonObject potRed{{"action", "pot"}, {"ball", "red"}};
const QJsonObject potPink{{"action", "pot"}, {"ball", "pink"}};
const QJsonObject endOfBreak{{"action", "endofbreak"}};

} // namespace

class TestOneDesk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeScoresOpenRefusesThePadAndKeepsItsBreak();
    void theFoulOpenRefusesThePadAndChargesThePlayerNamed();
    void theSetupWindowRefusesThePad();
    void aQuestionWaitingRefusesThePad();
    void aWindowNeverAppliesAGameThatMovedOn_data();
    void aWindowNeverAppliesAGameThatMovedOn();

private:
    // The live feed on any free port, with the pad served and paired.
    void serveThePad();
    PadPresses::Answer pad(const QJsonObject &press) { return m_pad->press(press); }

    std::optional<Scoreboard> m_board;
    std::optional<PadPresses> m_pad;
};

void TestOneDesk::init()
{
    m_board.emplace();
}

void TestOneDesk::cleanup()
{
    m_pad.reset();
    m_board.reset();
}

void TestOneDesk::serveThePad()
{
    QString error;
    QVERIFY2(MainScreen->startFeed(QStringLiteral("127.0.0.1"), 0, error), qPrintable(error));
    outlets::Feed *feed = MainScreen->turnPadOn(true);
    QVERIFY(feed);
    m_pad.emplace(feed->port(), feed->padCode());
}

void TestOneDesk::changeScoresOpenRefusesThePadAndKeepsItsBreak()
{
    m_board->startGame(maxAndAnn);
    serveThePad();
    actions({"red", "blackball"});
    QCOMPARE(match().p1score, 8);
    QCOMPARE(match().redsontable, 14);

    Scoreboard::click(mainScreen, QStringLiteral("changescoresbutton"));
    QVERIFY(shown(changeScores));
    // The pad's red and pink come while the scores are being changed.
    for (const QJsonObject &press : {potRed, potPink}) {
        const PadPresses::Answer answer = pad(press);
        QCOMPARE(answer.status, QByteArray("200 OK"));
        QVERIFY(!answer.taken());
        QCOMPARE(answer.desk(), QStringLiteral("scores"));
    }
    QCOMPARE(match().p1score, 8);
    // "OK" unchanged leaves the game as it was: score, reds, break and
    // highest break agree.
    Scoreboard::key(changeScores, Qt::Key_Return);
    QVERIFY(!shown(changeScores));
    QCOMPARE(match().p1score, 8);
    QCOMPARE(match().redsontable, 14);
    QCOMPARE(Scoreboard::mainText("ocurrentbreak"), QStringLiteral("8"));
    QCOMPARE(Scoreboard::mainText("oframehighestbreak"), QStringLiteral("Highest Break: 8"));
    // Nothing was kept to be taken later; a press now is taken at once.
    QVERIFY(pad(potRed).taken());
    QCOMPARE(match().p1score, 9);
    QCOMPARE(match().redsontable, 13);
}

void TestOneDesk::theFoulOpenRefusesThePadAndChargesThePlayerNamed()
{
    m_board->startGame(maxAndAnn);
    serveThePad();
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QCOMPARE(Scoreboard::text(foul, QStringLiteral("Label1")),
             QStringLiteral("Max has fouled. How many points is this foul worth?"));
    const PadPresses::Answer answer = pad(endOfBreak);
    QVERIFY(!answer.taken());
    QCOMPARE(answer.desk(), QStringLiteral("foul"));
    QCOMPARE(match().atthetable, 1);

    Scoreboard::key(foul, Qt::Key_4);
    Scoreboard::key(foul, Qt::Key_Return);
    QVERIFY(!shown(foul));
    // Max fouled: Ann has the 4 points, and the table.
    QCOMPARE(match().p1score, 0);
    QCOMPARE(match().p2score, 4);
    QCOMPARE(Scoreboard::mainText("oframefouls"), QStringLiteral("Fouls: 1 (4)"));
    QCOMPARE(Scoreboard::mainText("tframefouls"), QStringLiteral("Fouls: 0 (0)"));
    QCOMPARE(match().atthetable, 2);
}

void TestOneDesk::theSetupWindowRefusesThePad()
{
    // A game in play, and a new one being set up in front of it.
    m_board->startGame(maxAndAnn);
    serveThePad();
    fromGameMenu("actionNewGame", Qt::Key_N);
    QVERIFY(shown(setup));
    const PadPresses::Answer answer = pad(potRed);
    QVERIFY(!answer.taken());
    QCOMPARE(answer.desk(), QStringLiteral("setup"));
    // "Cancel" goes back to the game, untouched, and the pad scores again.
    Scoreboard::click(setup, QStringLiteral("cancelbutton"));
    Scoreboard::waitForTheMainScreen();
    QCOMPARE(match().p1score, 0);
    QVERIFY(pad(potRed).taken());
    QCOMPARE(match().p1score, 1);
}

void TestOneDesk::aQuestionWaitingRefusesThePad()
{
    m_board->startGame(maxAndAnn);
    serveThePad();
    // Past Games asks for a competition in a question of its own, which
    // holds up the other windows until it is answered.
    fromGameMenu("actionPastGames", Qt::Key_P);
    const QString pastGames = QStringLiteral("PastGamesScreen");
    QTRY_VERIFY(shown(pastGames));
    std::optional<PadPresses::Answer> whileAsked;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QInputDialog *>(QApplication::activeModalWidget()));
        whileAsked = pad(potRed);
        QApplication::activeModalWidget()->close();
    });
    Scoreboard::click(pastGames, QStringLiteral("setCompetitionButton"));
    QTRY_VERIFY(whileAsked.has_value());
    QVERIFY(!whileAsked->taken());
    QCOMPARE(whileAsked->desk(), QStringLiteral("question"));
    QCOMPARE(match().p1score, 0);
    QVERIFY(pad(potRed).taken());
}

void TestOneDesk::aWindowNeverAppliesAGameThatMovedOn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("Foul") << foul << QStringLiteral("foulbutton");
    QTest::newRow("Change Scores") << changeScores << QStringLiteral("changescoresbutton");
}

void TestOneDesk::aWindowNeverAppliesAGameThatMovedOn()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    m_board->startGame(maxAndAnn);
    actions({"red", "blackball"});
    Scoreboard::click(mainScreen, button);
    QVERIFY(shown(window));
    // The desk keeps every other hand off the game; should a step reach it
    // all the same (here, taken as the window's own), the window's "OK"
    // applies nothing read before it.
    QWidget *open = Scoreboard::window(window);
    QVERIFY(Scoreboard::game().take(scoring::action::EndOfBreak{}, open));
    QCOMPARE(match().atthetable, 2);
    if (window == foul)
        Scoreboard::type(foul, QStringLiteral("Edit1"), QStringLiteral("5"));
    Scoreboard::key(window, Qt::Key_Return);
    QCOMPARE(m_board->takeFailures(),
             QStringList{"The game changed while this window was open: it now shows the game as it stands. Check it "
                         "and press OK again."});
    QVERIFY(shown(window));
    QCOMPARE(match().p1score, 8);
    QCOMPARE(match().p2score, 0);
    if (window == foul) {
        // It now names the player at the table, and the foul is theirs.
        QCOMPARE(Scoreboard::text(foul, QStringLiteral("Label1")),
                 QStringLiteral("Ann has fouled. How many points is this foul worth?"));
        Scoreboard::key(foul, Qt::Key_Return);
        QCOMPARE(match().p1score, 13);
        QCOMPARE(Scoreboard::mainText("tframefouls"), QStringLiteral("Fouls: 1 (5)"));
    } else {
        QCOMPARE(entry(changeScores, QStringLiteral("Edit1"))->text(), QStringLiteral("8"));
        Scoreboard::key(changeScores, Qt::Key_Return);
        QCOMPARE(match().p1score, 8);
        QCOMPARE(match().atthetable, 2);
    }
    QVERIFY(!shown(window));
    QVERIFY(m_board->takeFailures().isEmpty());
}

QTEST_MAIN(TestOneDesk)
#include "tst_onedesk.moc"

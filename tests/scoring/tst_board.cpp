// The board every view shows, worked out from the game: the lead as each
// player stands, each player's possible break, and which balls are on, at
// each stage of a frame and before the game.

#include <QtTest>

#include "board.h"
#include "steps.h"

using namespace scoring;

namespace {

// "red yellow ... black" for the balls on; empty for none.
QString ballsOn(const Board &shown)
{
    static const char *const colours[] = {"yellow", "green", "brown", "blue", "pink", "black"};
    QStringList on;
    if (shown.ballson.reds)
        on << QStringLiteral("red");
    for (std::size_t colour = 0; colour < 6; ++colour)
        if (shown.ballson.colours[colour])
            on << QLatin1String(colours[colour]);
    return on.join(QLatin1Char(' '));
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT
private slots:
    void figuresOfEachPlayer_data();
    void figuresOfEachPlayer();
    void nothingBeforeTheGame();
};

// clang-format off
void TestBoard::figuresOfEachPlayer_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("leads");     // player 1's, then player 2's
    QTest::addColumn<QString>("possible");  // the possible breaks
    QTest::addColumn<QString>("on");

    const QString allColours = QStringLiteral("yellow green brown blue pink black");
    QTest::newRow("the break-off") << "" << "Scores Equal|Scores Equal" << "147 147" << "red";
    // A red may go down with another in one stroke.
    QTest::newRow("a red: a colour owed") << "red" << "Ann leading by 1|Bea trailing by 1" << "147 146"
                                          << "red " + allColours;
    QTest::newRow("the turn passed") << "red black eob" << "Ann leading by 8|Bea trailing by 8" << "139 139" << "red";
    QTest::newRow("Bea's break") << "red black eob red pink"
                                 << "Ann leading by 1|Bea trailing by 1" << "131 138" << "red";
    QTest::newRow("a frame over") << "red endframe" << "Ann leading by 1|Bea trailing by 1" << "147 146" << "";
    QTest::newRow("a level frame over") << "scores:10,10 endframe" << "Scores Equal|Scores Equal" << "147 147" << "";
}
// clang-format on

void TestBoard::figuresOfEachPlayer()
{
    QFETCH(QString, course);
    QFETCH(QString, leads);
    QFETCH(QString, possible);
    QFETCH(QString, on);
    const Board shown = board(steps::game(course).state());
    QCOMPARE(QString::fromStdString(shown.players[0].lead + "|" + shown.players[1].lead), leads);
    QCOMPARE(QStringLiteral("%1 %2").arg(shown.players[0].possiblebreak).arg(shown.players[1].possiblebreak), possible);
    QCOMPARE(ballsOn(shown), on);
}

void TestBoard::nothingBeforeTheGame()
{
    const Board shown = board(GameState{});
    QCOMPARE(shown.atthetable, 0);
    QCOMPARE(ballsOn(shown), QString());
    for (const PlayerBoard &player : shown.players) {
        QCOMPARE(player.lead, std::string());
        QCOMPARE(int(player.possiblebreak), 0);
    }
}

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"

// The rules of play: pots by ball on, free balls, the end of a break, fouls,
// the highest breaks, and the 16-bit limits of every sum they make.

#include <QtTest>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "matchstate.h"
#include "printing.h"
#include "rules.h"
#include "table.h"

using namespace scoring;

namespace {

// A frame in play: player 1 has 10 (break 3), player 2 has 20 (break 4), every
// colour on the table.
MatchState midframe(int atTheTable, int reds, BallOn p1on, BallOn p2on)
{
    MatchState s;
    GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bob";
    setup.p1score = 10;
    setup.p2score = 20;
    setup.redsontable = 15;
    startgame(s, setup);
    s.players[0].brk = 3;
    s.players[1].brk = 4;
    s.redsontable = std::int16_t(reds);
    s.atthetable = std::int16_t(atTheTable);
    s.players[0].ballon = p1on;
    s.players[1].ballon = p2on;
    return s;
}

// "red" or a colour's name, as the rows of the tables below name the balls.
std::optional<Colour> colourNamed(const QString &ball)
{
    static const char *const names[] = {"yellow", "green", "brown", "blue", "pink", "black"};
    for (Colour colour : allColours)
        if (ball == QLatin1String(names[int(colour)]))
            return colour;
    return std::nullopt;
}

// A pot of the named ball; true when it ends the frame.
bool pot(MatchState &s, const QString &ball)
{
    if (ball == QLatin1String("red")) {
        potred(s);
        return false;
    }
    const std::optional<Colour> colour = colourNamed(ball);
    if (!colour)
        qFatal("no ball named %s", qPrintable(ball));
    return potcolour(s, *colour);
}

int onTableFlags(const MatchState &s)
{
    int flags = 0;
    for (Colour colour : allColours)
        flags |= (s.*colourball(colour).ontable) << int(colour);
    return flags;
}

constexpr int allOnTable = 0x3F;

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void pots_data();
    void pots();
    void colourValues();
    void ballOnTexts();
    void potsByNobodyAtTheTable();

    void freeball_data();
    void freeball();

    void endofbreak_data();
    void endofbreak();
    void endofbreakTwice();
    void foulPassesTurn_data();
    void foulPassesTurn();
    void foul_data();
    void foul();
    void aFoulEndsTheBreak();

    void highestBreaks();

    void saturation();
};

// ---------------------------------------------------------------------------
// Pots by ball on

// clang-format off
void TestRules::pots_data()
{
    QTest::addColumn<int>("player");       // at the table
    QTest::addColumn<QString>("on");       // ball on of the player at the table
    QTest::addColumn<QString>("otheron");  // ball on of the other player
    QTest::addColumn<int>("reds");
    QTest::addColumn<QString>("ball");
    QTest::addColumn<int>("points");       // 0: refused
    QTest::addColumn<int>("redsafter");
    QTest::addColumn<QString>("onafter");
    QTest::addColumn<QString>("otheronafter");
    QTest::addColumn<QString>("taken");    // the colour taken off the table, if any
    QTest::addColumn<bool>("endframe");

    // On the red.
    QTest::newRow("red on red") << 1 << "Red" << "Red" << 15 << "red" << 1 << 14 << "Colour" << "Red" << "" << false;
    QTest::newRow("red on red, player 2") << 2 << "Red" << "Red" << 15 << "red" << 1 << 14 << "Colour" << "Red" << "" << false;
    QTest::newRow("last red on red takes the pack off") << 1 << "Red" << "Red" << 1 << "red" << 1 << 0 << "Colour" << "Red" << "" << false;
    QTest::newRow("red on red, none left: refused") << 1 << "Red" << "Red" << 0 << "red" << 0 << 0 << "Red" << "Red" << "" << false;
    QTest::newRow("red on red, reds below 0: refused, reds stay") << 1 << "Red" << "Red" << -2 << "red" << 0 << -2 << "Red" << "Red" << "" << false;
    QTest::newRow("yellow on red") << 1 << "Red" << "Red" << 15 << "yellow" << 0 << 15 << "Red" << "Red" << "" << false;
    QTest::newRow("pink on red") << 2 << "Red" << "Colour" << 15 << "pink" << 0 << 15 << "Red" << "Colour" << "" << false;
    QTest::newRow("black on red") << 1 << "Red" << "Red" << 15 << "black" << 0 << 15 << "Red" << "Red" << "" << false;

    // On a colour, after a red.
    QTest::newRow("red on colour") << 1 << "Colour" << "Red" << 5 << "red" << 1 << 4 << "Colour" << "Red" << "" << false;
    QTest::newRow("last red on colour") << 2 << "Colour" << "Red" << 1 << "red" << 1 << 0 << "Colour" << "Red" << "" << false;
    QTest::newRow("red on colour, none left: refused") << 1 << "Colour" << "Red" << 0 << "red" << 0 << 0 << "Colour" << "Red" << "" << false;
    QTest::newRow("yellow on colour, reds left") << 1 << "Colour" << "Colour" << 5 << "yellow" << 2 << 5 << "Red" << "Colour" << "" << false;
    QTest::newRow("blue on colour, reds left, player 2") << 2 << "Colour" << "Colour" << 5 << "blue" << 5 << 5 << "Red" << "Colour" << "" << false;
    QTest::newRow("black on colour, reds left, stays on") << 1 << "Colour" << "Red" << 5 << "black" << 7 << 5 << "Red" << "Red" << "" << false;
    QTest::newRow("yellow after last red stays on") << 1 << "Colour" << "Red" << 0 << "yellow" << 2 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("green after last red, player 2") << 2 << "Colour" << "Red" << 0 << "green" << 3 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("black after last red: no frame end") << 1 << "Colour" << "Red" << 0 << "black" << 7 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("pink on colour, reds below 0") << 1 << "Colour" << "Red" << -1 << "pink" << 6 << -1 << "Colour" << "Red" << "" << false;

    // The clearance: the colour on only, taken off, both players move on.
    QTest::newRow("yellow on yellow") << 1 << "Yellow" << "Yellow" << 0 << "yellow" << 2 << 0 << "Green" << "Green" << "yellow" << false;
    QTest::newRow("green on green") << 2 << "Green" << "Green" << 0 << "green" << 3 << 0 << "Brown" << "Brown" << "green" << false;
    QTest::newRow("brown on brown") << 1 << "Brown" << "Brown" << 0 << "brown" << 4 << 0 << "Blue" << "Blue" << "brown" << false;
    QTest::newRow("blue on blue") << 2 << "Blue" << "Blue" << 0 << "blue" << 5 << 0 << "Pink" << "Pink" << "blue" << false;
    QTest::newRow("pink on pink") << 1 << "Pink" << "Pink" << 0 << "pink" << 6 << 0 << "Black" << "Black" << "pink" << false;
    QTest::newRow("green on yellow") << 1 << "Yellow" << "Yellow" << 0 << "green" << 0 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("black on yellow") << 1 << "Yellow" << "Yellow" << 0 << "black" << 0 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("yellow on green") << 2 << "Green" << "Green" << 0 << "yellow" << 0 << 0 << "Green" << "Green" << "" << false;
    QTest::newRow("black on pink") << 1 << "Pink" << "Pink" << 0 << "black" << 0 << 0 << "Pink" << "Pink" << "" << false;
    QTest::newRow("red on yellow, none left") << 1 << "Yellow" << "Yellow" << 0 << "red" << 0 << 0 << "Yellow" << "Yellow" << "" << false;
    QTest::newRow("red on blue, reds below 0") << 1 << "Blue" << "Blue" << -1 << "red" << 0 << -1 << "Blue" << "Blue" << "" << false;
    QTest::newRow("red on yellow with reds set") << 1 << "Yellow" << "Yellow" << 3 << "red" << 0 << 3 << "Yellow" << "Yellow" << "" << false;

    // On the black.
    QTest::newRow("black on black ends the frame") << 1 << "Black" << "Black" << 0 << "black" << 7 << 0 << "Black" << "Black" << "" << true;
    QTest::newRow("black on black, player 2") << 2 << "Black" << "Black" << 0 << "black" << 7 << 0 << "Black" << "Black" << "" << true;
    QTest::newRow("pink on black") << 1 << "Black" << "Black" << 0 << "pink" << 0 << 0 << "Black" << "Black" << "" << false;
    QTest::newRow("red on black") << 2 << "Black" << "Black" << 0 << "red" << 0 << 0 << "Black" << "Black" << "" << false;
}
// clang-format on

void TestRules::pots()
{
    QFETCH(int, player);
    QFETCH(QString, on);
    QFETCH(QString, otheron);
    QFETCH(int, reds);
    QFETCH(QString, ball);
    QFETCH(int, points);
    QFETCH(int, redsafter);
    QFETCH(QString, onafter);
    QFETCH(QString, otheronafter);
    QFETCH(QString, taken);
    QFETCH(bool, endframe);

    const int other = player == 1 ? 2 : 1;
    MatchState s = player == 1 ? midframe(1, reds, ballOnNamed(on), ballOnNamed(otheron))
                               : midframe(2, reds, ballOnNamed(otheron), ballOnNamed(on));
    MatchState before = s;
    // A ball is on exactly when its pot scores, as screen readers are told.
    const std::optional<Colour> potted = colourNamed(ball);
    QCOMPARE(potted ? colourison(before, *potted) : redison(before), points > 0);

    const bool endsFrame = pot(s, ball);

    const PlayerState &potter = s.player(player);
    const PlayerState &opponent = s.player(other);
    const PlayerState &potterBefore = before.player(player);
    const PlayerState &opponentBefore = before.player(other);
    QCOMPARE(int(potter.score), potterBefore.score + points);
    QCOMPARE(int(potter.brk), potterBefore.brk + points);
    QCOMPARE(opponent.score, opponentBefore.score);
    QCOMPARE(opponent.brk, opponentBefore.brk);
    QCOMPARE(int(s.redsontable), redsafter);
    QCOMPARE(potter.ballon, ballOnNamed(onafter));
    QCOMPARE(opponent.ballon, ballOnNamed(otheronafter));
    QCOMPARE(s.atthetable, before.atthetable);

    const std::optional<Colour> takenColour = colourNamed(taken);
    const int expectedFlags = takenColour ? allOnTable & ~(1 << int(*takenColour)) : allOnTable;
    QCOMPARE(onTableFlags(s), expectedFlags);

    // The drawn table follows: the pack goes with the last red, a colour
    // with its pot in the clearance.
    const BallsOnTable drawn = ballsontable(s);
    QCOMPARE(drawn.reds, redsafter != 0);
    for (Colour colour : allColours)
        QCOMPARE(drawn.colour(colour), colour != takenColour);
    QCOMPARE(endsFrame, endframe);
}

void TestRules::colourValues()
{
    // Each colour on "Colour" scores its value; the value of the table of balls.
    const int values[] = {2, 3, 4, 5, 6, 7};
    for (Colour colour : allColours) {
        MatchState s = midframe(1, 5, BallOn::colour, BallOn::red);
        potcolour(s, colour);
        QCOMPARE(int(s.players[0].score), 10 + values[int(colour)]);
        QCOMPARE(int(colourball(colour).value), values[int(colour)]);
    }
}

void TestRules::ballOnTexts()
{
    // The words every view shows for the ball on, exactly: a ball on is
    // never compared as text, so only its wording can go wrong.
    const std::pair<BallOn, const char *> worded[] = {
        {BallOn::red, "Red"},     {BallOn::colour, "Colour"}, {BallOn::yellow, "Yellow"}, {BallOn::green, "Green"},
        {BallOn::brown, "Brown"}, {BallOn::blue, "Blue"},     {BallOn::pink, "Pink"},     {BallOn::black, "Black"}};
    for (const auto &[on, text] : worded)
        QCOMPARE(ballontext(on), std::string(text));
}

void TestRules::potsByNobodyAtTheTable()
{
    // Before a player is at the table no pot is credited to anyone.
    for (int atTheTable : {0, 3, -1}) {
        MatchState s = midframe(atTheTable, 15, BallOn::colour, BallOn::colour);
        const MatchState before = s;
        QVERIFY(!redison(s));
        QVERIFY(!colourison(s, Colour::yellow));
        potred(s);
        QVERIFY(ballsontable(s).reds);
        potcolour(s, Colour::yellow);
        QCOMPARE(s.players[0].ballon, BallOn::colour);
        QCOMPARE(s.players[1].ballon, BallOn::colour);
        s.players[0].ballon = s.players[1].ballon = BallOn::black;
        QVERIFY(!potcolour(s, Colour::black));
        QCOMPARE(s.players[0].score, before.players[0].score);
        QCOMPARE(s.players[1].score, before.players[1].score);
        QCOMPARE(s.redsontable, before.redsontable);
        QCOMPARE(onTableFlags(s), allOnTable);
    }
}

// ---------------------------------------------------------------------------
// Free ball: worth the ball on of the player at the table

void TestRules::freeball_data()
{
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("reds");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("onafter");

    QTest::newRow("on red: as a red, then on a colour") << 1 << "Red" << 8 << 1 << "Colour";
    QTest::newRow("on red, no red leaves the table") << 2 << "Red" << 1 << 1 << "Colour";
    QTest::newRow("on red with no reds") << 1 << "Red" << 0 << 1 << "Colour";
    QTest::newRow("on colour") << 1 << "Colour" << 8 << 1 << "Colour";
    QTest::newRow("on yellow") << 1 << "Yellow" << 0 << 2 << "Yellow";
    QTest::newRow("on green") << 2 << "Green" << 0 << 3 << "Green";
    QTest::newRow("on brown") << 1 << "Brown" << 0 << 4 << "Brown";
    QTest::newRow("on blue") << 2 << "Blue" << 0 << 5 << "Blue";
    QTest::newRow("on pink") << 1 << "Pink" << 0 << 6 << "Pink";
    QTest::newRow("on black: no frame end") << 2 << "Black" << 0 << 7 << "Black";
    QTest::newRow("nobody at the table counts as player 2") << 0 << "Pink" << 0 << 6 << "Pink";
}

void TestRules::freeball()
{
    QFETCH(int, atthetable);
    QFETCH(QString, on);
    QFETCH(int, reds);
    QFETCH(int, points);
    QFETCH(QString, onafter);

    const int player = atthetable == 1 ? 1 : 2;
    const int other = player == 1 ? 2 : 1;
    // The other player keeps a ball on of their own that a free ball never touches.
    const BallOn otherOn = BallOn::colour;
    MatchState s = player == 1 ? midframe(atthetable, reds, ballOnNamed(on), otherOn)
                               : midframe(atthetable, reds, otherOn, ballOnNamed(on));
    s.yellowontable = 0; // one colour already cleared: the flags must stay as they are
    MatchState before = s;

    scoring::freeball(s);

    QCOMPARE(int(s.player(player).score), before.player(player).score + points);
    QCOMPARE(int(s.player(player).brk), before.player(player).brk + points);
    QCOMPARE(s.player(player).ballon, ballOnNamed(onafter));
    QCOMPARE(s.player(other).score, before.player(other).score);
    QCOMPARE(s.player(other).brk, before.player(other).brk);
    QCOMPARE(s.player(other).ballon, otherOn);
    QCOMPARE(s.redsontable, before.redsontable);
    QCOMPARE(onTableFlags(s), onTableFlags(before));
    QCOMPARE(s.atthetable, before.atthetable);
}

// ---------------------------------------------------------------------------
// The turn passing: end of break and fouls share one rule for the ball on

// clang-format off
void TestRules::endofbreak_data()
{
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<int>("reds");
    QTest::addColumn<QString>("p1on");
    QTest::addColumn<QString>("p2on");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<QString>("p1onafter");
    QTest::addColumn<QString>("p2onafter");

    // Reds left: both on the red, whoever leaves.
    QTest::newRow("reds left, 1 missed the colour") << 1 << 10 << "Colour" << "Red" << 2 << "Red" << "Red";
    QTest::newRow("reds left, 2 missed the colour") << 2 << 10 << "Red" << "Colour" << 1 << "Red" << "Red";
    QTest::newRow("reds left, 1 missed a red") << 1 << 10 << "Red" << "Red" << 2 << "Red" << "Red";
    QTest::newRow("reds left, the incoming player on colour") << 2 << 3 << "Colour" << "Red" << 1 << "Red" << "Red";
    QTest::newRow("reds set during a clearance") << 1 << 2 << "Blue" << "Blue" << 2 << "Red" << "Red";

    // Last red potted, colour missed: both on the yellow.
    QTest::newRow("no reds, 1 missed the colour") << 1 << 0 << "Colour" << "Red" << 2 << "Yellow" << "Yellow";
    QTest::newRow("no reds, 2 missed the colour") << 2 << 0 << "Red" << "Colour" << 1 << "Yellow" << "Yellow";
    // The same after a foul, whichever player fouled and whoever is now leaving.
    QTest::newRow("no reds, 1 on red after 2's foul") << 1 << 0 << "Red" << "Colour" << 2 << "Yellow" << "Yellow";
    QTest::newRow("no reds, 2 on red after 1's foul") << 2 << 0 << "Colour" << "Red" << 1 << "Yellow" << "Yellow";
    QTest::newRow("no reds, both on red") << 1 << 0 << "Red" << "Red" << 2 << "Yellow" << "Yellow";
    QTest::newRow("no reds, both on colour") << 2 << 0 << "Colour" << "Colour" << 1 << "Yellow" << "Yellow";

    // A clearance under way stays where it is.
    QTest::newRow("clearance, 1 leaves") << 1 << 0 << "Blue" << "Blue" << 2 << "Blue" << "Blue";
    QTest::newRow("clearance, 2 leaves") << 2 << 0 << "Black" << "Black" << 1 << "Black" << "Black";

    // Reds below 0: nothing moves.
    QTest::newRow("reds below 0, 1 on colour") << 1 << -1 << "Colour" << "Red" << 2 << "Colour" << "Red";
    QTest::newRow("reds below 0, 2 on colour") << 2 << -5 << "Red" << "Colour" << 1 << "Red" << "Colour";

    // Nobody at the table yet: taken as player 2, so player 1 comes in.
    QTest::newRow("nobody at the table") << 0 << 15 << "Red" << "Red" << 1 << "Red" << "Red";
}
// clang-format on

void TestRules::endofbreak()
{
    QFETCH(int, atthetable);
    QFETCH(int, reds);
    QFETCH(QString, p1on);
    QFETCH(QString, p2on);
    QFETCH(int, incoming);
    QFETCH(QString, p1onafter);
    QFETCH(QString, p2onafter);

    MatchState s = midframe(atthetable, reds, ballOnNamed(p1on), ballOnNamed(p2on));
    MatchState before = s;
    const int leaving = incoming == 1 ? 2 : 1;

    scoring::endofbreak(s);

    QCOMPARE(int(s.atthetable), incoming);
    QCOMPARE(s.players[0].ballon, ballOnNamed(p1onafter));
    QCOMPARE(s.players[1].ballon, ballOnNamed(p2onafter));
    QCOMPARE(int(s.player(leaving).brk), 0);
    QCOMPARE(s.player(incoming).brk, before.player(incoming).brk);
    QCOMPARE(s.players[0].score, before.players[0].score);
    QCOMPARE(s.players[1].score, before.players[1].score);
    QCOMPARE(s.redsontable, before.redsontable);
    QCOMPARE(onTableFlags(s), allOnTable);
}

void TestRules::endofbreakTwice()
{
    MatchState s = midframe(1, 15, BallOn::red, BallOn::red);
    scoring::endofbreak(s);
    scoring::endofbreak(s);
    QCOMPARE(int(s.atthetable), 1);
    QCOMPARE(int(s.players[0].brk), 0);
    QCOMPARE(int(s.players[1].brk), 0);
}

void TestRules::foulPassesTurn_data()
{
    endofbreak_data();
}

void TestRules::foulPassesTurn()
{
    QFETCH(int, atthetable);
    QFETCH(int, reds);
    QFETCH(QString, p1on);
    QFETCH(QString, p2on);
    QFETCH(int, incoming);
    QFETCH(QString, p1onafter);
    QFETCH(QString, p2onafter);

    MatchState s = midframe(atthetable, reds, ballOnNamed(p1on), ballOnNamed(p2on));
    MatchState before = s;

    applyfoul(s, 4);

    QCOMPARE(int(s.atthetable), incoming);
    QCOMPARE(s.players[0].ballon, ballOnNamed(p1onafter));
    QCOMPARE(s.players[1].ballon, ballOnNamed(p2onafter));
    // The fouling player's break ends; the incoming player's is untouched.
    const int fouler = atthetable == 1 ? 1 : 2;
    QCOMPARE(int(s.player(fouler).brk), 0);
    QCOMPARE(s.player(incoming).brk, before.player(incoming).brk);
}

void TestRules::foul_data()
{
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<qint32>("points");
    QTest::addColumn<int>("p1score");
    QTest::addColumn<int>("p2score");
    QTest::addColumn<int>("fouls");      // the fouling player's frame and game counts
    QTest::addColumn<int>("foulpoints"); // the fouling player's frame and game foul points
    QTest::addColumn<int>("incoming");

    QTest::newRow("first foul of 4 by player 1") << 1 << 4 << 10 << 24 << 1 << 4 << 2;
    QTest::newRow("foul of 7 by player 2") << 2 << 7 << 17 << 20 << 1 << 7 << 1;
    QTest::newRow("nobody at the table: player 2 fouls") << 0 << 5 << 15 << 20 << 1 << 5 << 1;
    QTest::newRow("foul of 65536 holds at the limit") << 1 << 65536 << 10 << 32767 << 1 << 32767 << 2;
    QTest::newRow("foul of int32 max") << 2 << INT32_MAX << 32767 << 20 << 1 << 32767 << 1;
    QTest::newRow("foul of 0 cancels") << 1 << 0 << 10 << 20 << 0 << 0 << 1;
    QTest::newRow("negative foul cancels") << 2 << -4 << 10 << 20 << 0 << 0 << 2;
    QTest::newRow("-65536 cancels") << 1 << -65536 << 10 << 20 << 0 << 0 << 1;
    QTest::newRow("int32 min cancels") << 2 << INT32_MIN << 10 << 20 << 0 << 0 << 2;
}

void TestRules::foul()
{
    QFETCH(int, atthetable);
    QFETCH(qint32, points);
    QFETCH(int, p1score);
    QFETCH(int, p2score);
    QFETCH(int, fouls);
    QFETCH(int, foulpoints);
    QFETCH(int, incoming);

    MatchState s = midframe(atthetable, 15, BallOn::colour, BallOn::red);
    MatchState before = s;
    const int fouler = atthetable == 1 ? 1 : 2;
    const int receiver = fouler == 1 ? 2 : 1;

    applyfoul(s, points);

    QCOMPARE(int(s.players[0].score), p1score);
    QCOMPARE(int(s.players[1].score), p2score);
    QCOMPARE(int(s.player(fouler).framefouls), fouls);
    QCOMPARE(int(s.player(fouler).gamefouls), fouls);
    QCOMPARE(int(s.player(fouler).framefoulpoints), foulpoints);
    QCOMPARE(int(s.player(fouler).gamefoulpoints), foulpoints);
    QCOMPARE(int(s.player(receiver).framefouls), 0);
    QCOMPARE(int(s.player(receiver).gamefouls), 0);
    QCOMPARE(int(s.player(receiver).framefoulpoints), 0);
    QCOMPARE(int(s.player(receiver).gamefoulpoints), 0);
    QCOMPARE(int(s.atthetable), incoming);
    // A foul ends the fouler's break; a cancelled one leaves both breaks.
    QCOMPARE(s.player(fouler).brk, points > 0 ? std::int16_t(0) : before.player(fouler).brk);
    QCOMPARE(s.player(receiver).brk, before.player(receiver).brk);
    if (points <= 0) {
        // A cancelled foul leaves the ball on too.
        QCOMPARE(s.players[0].ballon, before.players[0].ballon);
        QCOMPARE(s.players[1].ballon, before.players[1].ballon);
    }
}

void TestRules::aFoulEndsTheBreak()
{
    // Player 1 makes 14, fouls, and comes back after player 2's visit: the
    // 14 is the highest break, and the next visit is a new break of its own.
    MatchState s = midframe(1, 15, BallOn::red, BallOn::red);
    s.players[0].brk = s.players[1].brk = 0;
    s.players[0].framehighestbreak = s.players[0].gamehighestbreak = 0;
    for (int i = 0; i < 2; ++i) {
        potred(s);
        potcolour(s, Colour::pink);
    }
    QCOMPARE(int(s.players[0].brk), 14);
    applyfoul(s, 4);
    QCOMPARE(int(s.players[0].brk), 0);
    QCOMPARE(int(s.players[0].framehighestbreak), 14);
    QCOMPARE(int(s.players[0].gamehighestbreak), 14);
    scoring::endofbreak(s); // player 2's visit ends
    QCOMPARE(int(s.atthetable), 1);
    potred(s);
    QCOMPARE(int(s.players[0].brk), 1);
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[0].framehighestbreak), 14);
    scoring::endofbreak(s);
    QCOMPARE(int(s.players[0].brk), 0);

    // Two fouls by the same player add up for the frame and the game.
    applyfoul(s, 5); // player 2
    scoring::endofbreak(s);
    applyfoul(s, 6); // player 2 again
    QCOMPARE(int(s.players[1].framefouls), 2);
    QCOMPARE(int(s.players[1].gamefouls), 2);
    QCOMPARE(int(s.players[1].framefoulpoints), 11);
    QCOMPARE(int(s.players[1].gamefoulpoints), 11);
    QCOMPARE(int(s.players[0].framefouls), 1);
}

// ---------------------------------------------------------------------------
// Highest breaks

void TestRules::highestBreaks()
{
    MatchState s = midframe(1, 15, BallOn::red, BallOn::red);
    s.players[0].brk = 0;
    s.players[1].brk = 0;

    // Both players are raised, whoever is at the table.
    s.players[0].brk = 12;
    s.players[1].brk = 30;
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[0].framehighestbreak), 12);
    QCOMPARE(int(s.players[0].gamehighestbreak), 12);
    QCOMPARE(int(s.players[1].framehighestbreak), 30);
    QCOMPARE(int(s.players[1].gamehighestbreak), 30);

    // A record never falls with the break, and an equal break leaves it.
    s.players[0].brk = 0;
    s.players[1].brk = 30;
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[0].framehighestbreak), 12);
    QCOMPARE(int(s.players[1].framehighestbreak), 30);

    // A new frame clears the frame records and keeps the game records.
    newframe(s);
    s.players[0].brk = 5;
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[0].framehighestbreak), 5);
    QCOMPARE(int(s.players[0].gamehighestbreak), 12);
    QCOMPARE(int(s.players[1].framehighestbreak), 0);
    QCOMPARE(int(s.players[1].gamehighestbreak), 30);

    // A negative break (a frame whose scores were changed) records nothing.
    s.players[1].brk = -3;
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[1].framehighestbreak), 0);
}

// ---------------------------------------------------------------------------
// No sum wraps round

void TestRules::saturation()
{
    // A pot at the top score.
    MatchState s = midframe(1, 15, BallOn::colour, BallOn::red);
    s.players[0].score = 32767;
    s.players[0].brk = 32767;
    potcolour(s, Colour::black);
    QCOMPARE(int(s.players[0].score), 32767);
    QCOMPARE(int(s.players[0].brk), 32767);
    QCOMPARE(s.players[0].ballon, BallOn::red);
    potred(s);
    QCOMPARE(int(s.players[0].score), 32767);
    QCOMPARE(int(s.redsontable), 14);

    // A free ball.
    s.players[0].ballon = BallOn::black;
    scoring::freeball(s);
    QCOMPARE(int(s.players[0].score), 32767);
    QCOMPARE(int(s.players[0].brk), 32767);

    // A pot at the bottom score climbs from it.
    s.players[0].score = -32768;
    s.players[0].ballon = BallOn::colour;
    potcolour(s, Colour::pink);
    QCOMPARE(int(s.players[0].score), -32762);

    // Fouls: the receiving score, the counts and the foul points all hold.
    s = midframe(2, 15, BallOn::red, BallOn::red);
    s.players[0].score = 32765;
    s.players[1].framefouls = s.players[1].gamefouls = 32767;
    s.players[1].framefoulpoints = 32765;
    s.players[1].gamefoulpoints = 32767;
    applyfoul(s, 7);
    QCOMPARE(int(s.players[0].score), 32767);
    QCOMPARE(int(s.players[1].framefouls), 32767);
    QCOMPARE(int(s.players[1].gamefouls), 32767);
    QCOMPARE(int(s.players[1].framefoulpoints), 32767);
    QCOMPARE(int(s.players[1].gamefoulpoints), 32767);

    // Frames won.
    s.players[0].frameswon = 32767;
    s.players[0].score = 50;
    s.players[1].score = 0;
    QCOMPARE(decideframe(s), FrameOutcome::player1won);
    QCOMPARE(int(s.players[0].frameswon), 32767);
    s.players[1].frameswon = 32767;
    awardframe(s, 2);
    QCOMPARE(int(s.players[1].frameswon), 32767);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"

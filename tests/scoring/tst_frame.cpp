// A game from its start to its end: starting the game and each new frame, a
// frame played through, the frame's outcome and the end of the game, and the
// figures shown beside the scores.

#include <QtTest>

#include <cstdint>
#include <string>

#include "figures.h"
#include "matchstate.h"
#include "printing.h"
#include "rules.h"
#include "table.h"

using namespace scoring;

// Lets FrameOutcome be a column of the data tables and be compared by QCOMPARE.
Q_DECLARE_METATYPE(scoring::FrameOutcome)

namespace {

// Builds long names for the tests that cut names and texts; a count of 0 or below gives an empty
// string.
std::string repeated(const std::string &piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// colourball(colour).ontable is a pointer to the MatchState field of that colour, read through .*;
// the six fields are summed.
int coloursOnTable(const MatchState &s)
{
    int count = 0;
    for (Colour colour : allColours)
        count += s.*colourball(colour).ontable;
    return count;
}

// Every field set to a value of its own, as after some frames of a game.
MatchState gameInPlay()
{
    // Each field holds a value of its own, so a test can tell a field that was kept from one that
    // was reset or swapped. Frames stand 2 to 1 with firstto 4; player 1 is on a red and player 2
    // on a colour.
    MatchState s;
    s.players[0] = {.name = "Ann",
                    .score = 40,
                    .frameswon = 2,
                    .brk = 12,
                    .framehighestbreak = 21,
                    .gamehighestbreak = 88,
                    .framefouls = 2,
                    .gamefouls = 5,
                    .framefoulpoints = 8,
                    .gamefoulpoints = 20,
                    .ballon = BallOn::red};
    s.players[1] = {.name = "Bob",
                    .score = 33,
                    .frameswon = 1,
                    .brk = 9,
                    .framehighestbreak = 17,
                    .gamehighestbreak = 64,
                    .framefouls = 3,
                    .gamefouls = 6,
                    .framefoulpoints = 12,
                    .gamefoulpoints = 24,
                    .ballon = BallOn::colour};
    s.firstto = 4;
    s.redsontable = 4;
    s.yellowontable = 1;
    s.greenontable = 1;
    s.brownontable = 1;
    s.blueontable = 1;
    s.pinkontable = 1;
    s.blackontable = 1;
    s.atthetable = 2;
    return s;
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void startgame_data();
    void startgame();
    void startgameKeepsTheRecords();
    void startgameCutsNames();
    void gameWithoutReds();
    void newframe();

    void maximumBreak();

    void decideframe_data();
    void decideframe();
    void drawnFrameAwarded_data();
    void drawnFrameAwarded();
    void checkgameover_data();
    void checkgameover();
    void frameCloses_data();
    void frameCloses();

    void pointsremaining_data();
    void pointsremaining();
    void possiblebreak_data();
    void possiblebreak();
    void bestof_data();
    void bestof();
    void leadtext_data();
    void leadtext();
};

// ---------------------------------------------------------------------------
// Starting the game and each frame

void TestFrame::startgame_data()
{
    // The reds column is stored as given, even at 40 or -3. Only 0 makes Yellow the ball on and
    // leaves the reds off the drawn table.
    QTest::addColumn<int>("reds");
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("hidereds");

    QTest::newRow("fifteen reds") << 15 << "Red" << false;
    QTest::newRow("one red") << 1 << "Red" << false;
    QTest::newRow("more than fifteen") << 40 << "Red" << false;
    QTest::newRow("no reds: in the clearance") << 0 << "Yellow" << true;
    QTest::newRow("reds below 0") << -3 << "Red" << false;
}

void TestFrame::startgame()
{
    QFETCH(int, reds);
    QFETCH(QString, on);
    QFETCH(bool, hidereds);

    // Each value differs from the default, a negative score and firstto 0 included, to show that
    // startgame copies them as they are.
    GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bob";
    setup.p1score = -4;
    setup.p2score = 12;
    setup.firstto = 0;
    setup.p1frameswon = 5;
    setup.p2frameswon = 2;
    setup.redsontable = std::int16_t(reds);

    MatchState s;
    scoring::startgame(s, setup);

    QCOMPARE(s.players[0].name, std::string("Ann"));
    QCOMPARE(s.players[1].name, std::string("Bob"));
    QCOMPARE(int(s.players[0].score), -4);
    QCOMPARE(int(s.players[1].score), 12);
    QCOMPARE(int(s.firstto), 0);
    QCOMPARE(int(s.players[0].frameswon), 5);
    QCOMPARE(int(s.players[1].frameswon), 2);
    QCOMPARE(int(s.redsontable), reds);
    // The game starts with player 1 at the table whatever the setup holds.
    QCOMPARE(int(s.atthetable), 1);
    QCOMPARE(coloursOnTable(s), 6);
    QCOMPARE(s.players[0].ballon, ballOnNamed(on));
    QCOMPARE(s.players[1].ballon, ballOnNamed(on));
    // A game with no reds starts with the pack off the drawn table.
    const BallsOnTable drawn = ballsontable(s);
    QCOMPARE(drawn.reds, !hidereds);
    // All six colours are drawn in every row.
    QCOMPARE(drawn.colours, BallsOnTable{}.colours);
}

void TestFrame::startgameKeepsTheRecords()
{
    // Breaks, records and fouls are not the start's to set.
    MatchState s = gameInPlay();
    const MatchState before = s;
    scoring::startgame(s, GameSetup{});

    // A default GameSetup names player 1 "Player 1" and sets firstto to 3, while the breaks and
    // fouls checked below stay as gameInPlay left them.
    QCOMPARE(s.players[0].name, std::string("Player 1"));
    QCOMPARE(int(s.firstto), 3);
    QCOMPARE(int(s.atthetable), 1);
    QCOMPARE(s.players[0].brk, before.players[0].brk);
    QCOMPARE(s.players[1].brk, before.players[1].brk);
    QCOMPARE(s.players[0].framehighestbreak, before.players[0].framehighestbreak);
    QCOMPARE(s.players[1].gamehighestbreak, before.players[1].gamehighestbreak);
    QCOMPARE(s.players[0].framefouls, before.players[0].framefouls);
    QCOMPARE(s.players[1].gamefouls, before.players[1].gamefouls);
    QCOMPARE(s.players[0].framefoulpoints, before.players[0].framefoulpoints);
    QCOMPARE(s.players[1].gamefoulpoints, before.players[1].gamefoulpoints);
}

void TestFrame::startgameCutsNames()
{
    GameSetup setup;
    setup.player1name = repeated("\xC3\xA9", 300); // two bytes a character
    setup.player2name = repeated("x", 255) + "yz";
    MatchState s;
    scoring::startgame(s, setup);
    // The cut counts characters, not bytes: 300 two-byte characters become 255 characters (510
    // bytes), and 257 single-byte ones become 255.
    QCOMPARE(s.players[0].name, repeated("\xC3\xA9", 255));
    QCOMPARE(s.players[1].name, repeated("x", 255));
    // Exactly 255 characters stay whole; one more is cut.
    setup.player1name = repeated("\xC3\xA9", 255);
    setup.player2name = repeated("x", 256);
    scoring::startgame(s, setup);
    QCOMPARE(s.players[0].name, repeated("\xC3\xA9", 255));
    QCOMPARE(s.players[1].name, repeated("x", 255));

    // No trimming and no check for an empty name.
    setup.player1name = "  Ann ";
    setup.player2name = "";
    scoring::startgame(s, setup);
    QCOMPARE(s.players[0].name, std::string("  Ann "));
    QCOMPARE(s.players[1].name, std::string());
}

void TestFrame::gameWithoutReds()
{
    GameSetup setup;
    setup.redsontable = 0;
    MatchState s;
    scoring::startgame(s, setup);
    // 27 = 2 + 3 + 4 + 5 + 6 + 7, the colours alone.
    QCOMPARE(scoring::pointsremaining(s), std::int16_t(27));

    // A red is refused; the yellow is on for player 1.
    potred(s);
    QVERIFY(!ballsontable(s).reds);
    QCOMPARE(int(s.players[0].score), 0);
    // potcolour answers false while the frame goes on, as in maximumBreak, where only the final
    // black gives true.
    QVERIFY(!potcolour(s, Colour::yellow));
    QCOMPARE(int(s.players[0].score), 2);
    QVERIFY(!ballsontable(s).colour(Colour::yellow));
    // During the clearance the ball on moves on for both players, not only for the one at the
    // table.
    QCOMPARE(s.players[0].ballon, BallOn::green);
    QCOMPARE(s.players[1].ballon, BallOn::green);

    // Player 2 comes in on the green, not on a red.
    scoring::endofbreak(s);
    QCOMPARE(s.players[1].ballon, BallOn::green);

    // A new frame brings the fifteen reds back.
    scoring::newframe(s);
    QCOMPARE(int(s.redsontable), 15);
    QCOMPARE(s.players[0].ballon, BallOn::red);
    QCOMPARE(s.players[1].ballon, BallOn::red);
}

void TestFrame::newframe()
{
    // Green and blue are off the table, to show that newframe puts all six colours back.
    MatchState s = gameInPlay();
    s.greenontable = 0;
    s.blueontable = 0;
    const MatchState before = s;

    scoring::newframe(s);

    // Cleared for the frame.
    QCOMPARE(int(s.players[0].score), 0);
    QCOMPARE(int(s.players[1].score), 0);
    QCOMPARE(int(s.players[0].brk), 0);
    QCOMPARE(int(s.players[1].brk), 0);
    QCOMPARE(int(s.players[0].framehighestbreak), 0);
    QCOMPARE(int(s.players[1].framehighestbreak), 0);
    QCOMPARE(int(s.players[0].framefouls), 0);
    QCOMPARE(int(s.players[1].framefouls), 0);
    QCOMPARE(int(s.players[0].framefoulpoints), 0);
    QCOMPARE(int(s.players[1].framefoulpoints), 0);
    QCOMPARE(int(s.redsontable), 15);
    QCOMPARE(coloursOnTable(s), 6);
    QCOMPARE(s.players[0].ballon, BallOn::red);
    QCOMPARE(s.players[1].ballon, BallOn::red);

    // Kept for the game.
    QCOMPARE(s.players[0].name, before.players[0].name);
    QCOMPARE(s.players[1].name, before.players[1].name);
    QCOMPARE(s.firstto, before.firstto);
    QCOMPARE(s.players[0].frameswon, before.players[0].frameswon);
    QCOMPARE(s.players[1].frameswon, before.players[1].frameswon);
    QCOMPARE(s.atthetable, before.atthetable);
    QCOMPARE(s.players[0].gamehighestbreak, before.players[0].gamehighestbreak);
    QCOMPARE(s.players[1].gamehighestbreak, before.players[1].gamehighestbreak);
    QCOMPARE(s.players[0].gamefouls, before.players[0].gamefouls);
    QCOMPARE(s.players[1].gamefouls, before.players[1].gamefouls);
    QCOMPARE(s.players[0].gamefoulpoints, before.players[0].gamefoulpoints);
    QCOMPARE(s.players[1].gamefoulpoints, before.players[1].gamefoulpoints);
    // The drawn table is the one a fresh frame shows.
    QCOMPARE(ballsontable(s), BallsOnTable{});
}

// ---------------------------------------------------------------------------
// A frame played through: fifteen reds with fifteen blacks, then the colours

void TestFrame::maximumBreak()
{
    MatchState s;
    scoring::startgame(s, GameSetup{});
    // 147 = 15 × (1 + 7) + 27: every red with a black, then the colours.
    QCOMPARE(scoring::pointsremaining(s), std::int16_t(147));

    // On a maximum the break and the points remaining always make 147.
    const auto stillAMaximum = [&] {
        // possiblebreak adds the break to the points remaining; on a maximum that sum stays at 147
        // after each pot.
        return scoring::possiblebreak(s.players[0].brk, scoring::pointsremaining(s)) == 147;
    };

    for (int red = 1; red <= 15; ++red) {
        potred(s);
        // The reds stay drawn until the fifteenth red goes down.
        QCOMPARE(ballsontable(s).reds, red != 15);
        QCOMPARE(s.players[0].ballon, BallOn::colour);
        QVERIFY(stillAMaximum());
        // A black after a red does not end the frame and is put back on the table, as the next
        // line checks.
        QVERIFY(!potcolour(s, Colour::black));
        QVERIFY(ballsontable(s).colour(Colour::black));
        QVERIFY(stillAMaximum());
        // The highest breaks are brought up to date during the break too, not only at its end.
        checkhighestbreaks(s);
    }
    QCOMPARE(int(s.redsontable), 0);
    // 15 × 8 = 120. With no reds left, both players are on the yellow and 27 remain.
    QCOMPARE(int(s.players[0].brk), 120);
    QCOMPARE(s.players[0].ballon, BallOn::yellow);
    QCOMPARE(s.players[1].ballon, BallOn::yellow);
    QCOMPARE(scoring::pointsremaining(s), std::int16_t(27));

    // 2 + 3 + 4 + 5 + 6 = 20 more, a break of 140 with only the black's 7 remaining.
    for (Colour colour : {Colour::yellow, Colour::green, Colour::brown, Colour::blue, Colour::pink}) {
        QVERIFY(!potcolour(s, colour));
        QVERIFY(!ballsontable(s).colour(colour));
        QVERIFY(stillAMaximum());
    }
    QCOMPARE(s.players[0].ballon, BallOn::black);
    QCOMPARE(scoring::pointsremaining(s), std::int16_t(7));

    // The final black ends the frame, so potcolour answers true. blackontable stays at 1 and the
    // black stays drawn, so coloursOnTable counts just it.
    QVERIFY(potcolour(s, Colour::black));
    QVERIFY(ballsontable(s).colour(Colour::black));
    QCOMPARE(int(s.players[0].brk), 147);
    QCOMPARE(int(s.players[0].score), 147);
    QCOMPARE(int(s.players[1].score), 0);
    QCOMPARE(int(s.blackontable), 1);
    QCOMPARE(coloursOnTable(s), 1);

    // Brings the break of 147 into both the frame's and the game's record.
    checkhighestbreaks(s);
    QCOMPARE(int(s.players[0].framehighestbreak), 147);
    QCOMPARE(int(s.players[0].gamehighestbreak), 147);

    // decideframe credits player 1 with the frame straight away.
    QCOMPARE(scoring::decideframe(s), FrameOutcome::player1won);
    QCOMPARE(int(s.players[0].frameswon), 1);
}

// ---------------------------------------------------------------------------
// The frame's outcome and the end of the game

void TestFrame::decideframe_data()
{
    QTest::addColumn<int>("p1score");
    QTest::addColumn<int>("p2score");
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<FrameOutcome>("outcome");
    QTest::addColumn<int>("p1frameswon");
    QTest::addColumn<int>("p2frameswon");
    QTest::addColumn<int>("atthetableafter");

    // Frames won 2 to 1 before each row.
    QTest::newRow("player 1 ahead") << 70 << 30 << 2 << FrameOutcome::player1won << 3 << 1 << 1;
    // The frame's winner takes the table: player 1 was at it, player 2 won, and atthetable becomes
    // 2.
    QTest::newRow("player 2 ahead, player 1 at the table") << 30 << 70 << 1 << FrameOutcome::player2won << 2 << 2 << 2;
    // -3 beats -5, so the comparison is signed.
    QTest::newRow("negative scores compare signed") << -5 << -3 << 1 << FrameOutcome::player2won << 2 << 2 << 2;
    // The int16 limits still compare the right way round.
    QTest::newRow("limits") << 32767 << -32768 << 2 << FrameOutcome::player1won << 3 << 1 << 1;
    // A level frame credits nobody and leaves the table where it was.
    QTest::newRow("level at 0") << 0 << 0 << 2 << FrameOutcome::drawn << 2 << 1 << 2;
    QTest::newRow("level at 60") << 60 << 60 << 1 << FrameOutcome::drawn << 2 << 1 << 1;
}

void TestFrame::decideframe()
{
    QFETCH(int, p1score);
    QFETCH(int, p2score);
    QFETCH(int, atthetable);
    QFETCH(FrameOutcome, outcome);
    QFETCH(int, p1frameswon);
    QFETCH(int, p2frameswon);
    QFETCH(int, atthetableafter);

    MatchState s = gameInPlay();
    s.players[0].score = std::int16_t(p1score);
    s.players[1].score = std::int16_t(p2score);
    s.atthetable = std::int16_t(atthetable);

    QCOMPARE(scoring::decideframe(s), outcome);
    QCOMPARE(int(s.players[0].frameswon), p1frameswon);
    QCOMPARE(int(s.players[1].frameswon), p2frameswon);
    QCOMPARE(int(s.atthetable), atthetableafter);
    // The scores stand until the new frame.
    QCOMPARE(int(s.players[0].score), p1score);
    QCOMPARE(int(s.players[1].score), p2score);
}

void TestFrame::drawnFrameAwarded_data()
{
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("p1frameswon");
    QTest::addColumn<int>("p2frameswon");

    // Each row starts from frames 2-1: player 1's award makes 3-1, player 2's makes 2-2, and the
    // winner takes the table.
    QTest::newRow("to player 1") << 2 << 1 << 3 << 1;
    QTest::newRow("to player 2") << 1 << 2 << 2 << 2;
}

void TestFrame::drawnFrameAwarded()
{
    QFETCH(int, atthetable);
    QFETCH(int, winner);
    QFETCH(int, p1frameswon);
    QFETCH(int, p2frameswon);

    MatchState s = gameInPlay();
    s.players[0].score = s.players[1].score = 56;
    s.atthetable = std::int16_t(atthetable);
    // Level at 56, decideframe credits nobody, so every frame in the result comes from awardframe.
    QCOMPARE(scoring::decideframe(s), FrameOutcome::drawn);
    awardframe(s, winner);
    QCOMPARE(int(s.players[0].frameswon), p1frameswon);
    QCOMPARE(int(s.players[1].frameswon), p2frameswon);
    QCOMPARE(int(s.atthetable), winner);
}

void TestFrame::checkgameover_data()
{
    QTest::addColumn<int>("firstto");
    QTest::addColumn<int>("p1frameswon");
    QTest::addColumn<int>("p2frameswon");
    QTest::addColumn<bool>("over");

    // The game is over once either player's frames reach firstto: 3-1 and 1-3 of 3 are over, 2-2
    // is not.
    QTest::newRow("2-1 of 3") << 3 << 2 << 1 << false;
    QTest::newRow("2-2 of 3") << 3 << 2 << 2 << false;
    QTest::newRow("3-1 of 3") << 3 << 3 << 1 << true;
    QTest::newRow("1-3 of 3") << 3 << 1 << 3 << true;
    // A player set up beyond the target is already over.
    QTest::newRow("set up past the target") << 3 << 5 << 0 << true;
    // With firstto at 0 or below, 0 frames already reach it, so the game counts as over before any
    // frame.
    QTest::newRow("first to 0") << 0 << 0 << 0 << true;
    QTest::newRow("first to -1") << -1 << 0 << 0 << true;
    // Frames won of -2 fall short of first to 1.
    QTest::newRow("negative frames won") << 1 << -2 << 0 << false;
    QTest::newRow("first to 1, nothing won") << 1 << 0 << 0 << false;
}

void TestFrame::checkgameover()
{
    QFETCH(int, firstto);
    QFETCH(int, p1frameswon);
    QFETCH(int, p2frameswon);
    QFETCH(bool, over);

    // Only the three fields the check reads are set; the rest keep their defaults.
    MatchState s;
    s.firstto = std::int16_t(firstto);
    s.players[0].frameswon = std::int16_t(p1frameswon);
    s.players[1].frameswon = std::int16_t(p2frameswon);
    QCOMPARE(scoring::checkgameover(s), over);
}

void TestFrame::frameCloses_data()
{
    QTest::addColumn<int>("firstto");
    QTest::addColumn<int>("p1score");
    QTest::addColumn<int>("p2score");
    QTest::addColumn<int>("award"); // 0: the frame is not drawn
    QTest::addColumn<bool>("over");

    // Frames won 2 to 1 before each row.
    QTest::newRow("player 1 wins the game") << 3 << 60 << 20 << 0 << true;
    QTest::newRow("player 2 levels at 2-2") << 3 << 20 << 60 << 0 << false;
    QTest::newRow("drawn frame to player 1 wins the game") << 3 << 0 << 0 << 1 << true;
    QTest::newRow("drawn frame to player 2") << 3 << 0 << 0 << 2 << false;
    // First to 0: the close ends the game whoever won the frame.
    QTest::newRow("first to 0: over at the first close") << 0 << 20 << 60 << 0 << true;
}

void TestFrame::frameCloses()
{
    QFETCH(int, firstto);
    QFETCH(int, p1score);
    QFETCH(int, p2score);
    QFETCH(int, award);
    QFETCH(bool, over);

    MatchState s = gameInPlay();
    s.firstto = std::int16_t(firstto);
    s.players[0].frameswon = 2;
    s.players[1].frameswon = 1;
    s.players[0].score = std::int16_t(p1score);
    s.players[1].score = std::int16_t(p2score);

    // award is used only for a level frame. The rows with award 0 have different scores, so
    // awardframe is never called with 0.
    if (scoring::decideframe(s) == FrameOutcome::drawn)
        awardframe(s, award);
    // Taken after the frame is decided and before newframe, to show that newframe keeps them.
    const std::int16_t p1won = s.players[0].frameswon;
    const std::int16_t p2won = s.players[1].frameswon;
    const std::int16_t winner = s.atthetable;
    scoring::newframe(s);

    // The game-over check is made after newframe, in the order a close takes.
    QCOMPARE(scoring::checkgameover(s), over);
    // The frames won include the last frame; the new frame begins with its winner.
    QCOMPARE(s.players[0].frameswon, p1won);
    QCOMPARE(s.players[1].frameswon, p2won);
    QCOMPARE(s.atthetable, winner);
    QCOMPARE(int(s.players[0].score), 0);
    QCOMPARE(int(s.redsontable), 15);
}

// ---------------------------------------------------------------------------
// Figures

// clang-format off
void TestFrame::pointsremaining_data()
{
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<int>("reds");
    QTest::addColumn<QString>("p1on");
    QTest::addColumn<QString>("p2on");
    QTest::addColumn<int>("coloursgone"); // the colours cleared, yellow first
    QTest::addColumn<int>("remaining");

    // Both players on a red: 15 × 8 + 27 = 147. After a red, the player at the table owes a colour
    // worth at most 7: 14 × 8 + 7 + 27 = 146.
    QTest::newRow("start of a frame") << 1 << 15 << "Red" << "Red" << 0 << 147;
    QTest::newRow("after a red") << 1 << 14 << "Colour" << "Red" << 0 << 146;
    QTest::newRow("after a red, player 2") << 2 << 14 << "Red" << "Colour" << 0 << 146;
    // Player 2 is at the table and on a red, so player 1's owed colour is not counted: 14 × 8 + 27
    // = 139.
    QTest::newRow("the other player's colour does not count") << 2 << 14 << "Colour" << "Red" << 0 << 139;
    // No reds, but a colour is still owed: 7 + 27 = 34.
    QTest::newRow("last red potted") << 1 << 0 << "Colour" << "Red" << 0 << 34;
    QTest::newRow("colours only") << 1 << 0 << "Yellow" << "Yellow" << 0 << 27;
    // Yellow, green and brown are gone: 5 + 6 + 7 = 18.
    QTest::newRow("blue, pink, black") << 2 << 0 << "Blue" << "Blue" << 3 << 18;
    QTest::newRow("only the black") << 1 << 0 << "Black" << "Black" << 5 << 7;
    // Reds below 0 count as they are: -1 × 8 + 27 = 19.
    QTest::newRow("reds below 0") << 1 << -1 << "Red" << "Red" << 0 << 19;
    // 5000 × 8 + 27 = 40027 goes past int16 and is held at 32767; the negative rows are held at
    // -32768.
    QTest::newRow("many reds hold at the top") << 1 << 5000 << "Red" << "Red" << 0 << 32767;
    QTest::newRow("most reds on a colour") << 1 << 32767 << "Colour" << "Red" << 0 << 32767;
    QTest::newRow("fewest reds hold at the bottom") << 2 << -32768 << "Red" << "Colour" << 0 << -32768;
}
// clang-format on

void TestFrame::pointsremaining()
{
    QFETCH(int, atthetable);
    QFETCH(int, reds);
    QFETCH(QString, p1on);
    QFETCH(QString, p2on);
    QFETCH(int, coloursgone);
    QFETCH(int, remaining);

    MatchState s;
    // startgame fills every field, and the row then overrides the ones it tests.
    scoring::startgame(s, GameSetup{});
    s.atthetable = std::int16_t(atthetable);
    s.redsontable = std::int16_t(reds);
    s.players[0].ballon = ballOnNamed(p1on);
    s.players[1].ballon = ballOnNamed(p2on);
    // Takes colours off in allColours order, yellow first, through the same pointer to member as
    // coloursOnTable.
    for (int i = 0; i < coloursgone; ++i)
        s.*colourball(allColours[i]).ontable = 0;

    QCOMPARE(int(scoring::pointsremaining(s)), remaining);
}

void TestFrame::possiblebreak_data()
{
    QTest::addColumn<int>("brk");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("possible");

    // The possible break is the break plus the points remaining, held within int16: 1 + 146 = 147,
    // -10 + 7 = -3.
    QTest::newRow("after a red") << 1 << 146 << 147;
    QTest::newRow("nothing made") << 0 << 147 << 147;
    QTest::newRow("negative break") << -10 << 7 << -3;
    // 32767 + 1 and 20000 + 20000 = 40000 are both held at 32767; -32768 - 1 is held at -32768.
    QTest::newRow("holds at the top") << 32767 << 1 << 32767;
    QTest::newRow("large break and remaining") << 20000 << 20000 << 32767;
    QTest::newRow("holds at the bottom") << -32768 << -1 << -32768;
}

void TestFrame::possiblebreak()
{
    QFETCH(int, brk);
    QFETCH(int, remaining);
    QFETCH(int, possible);
    QCOMPARE(int(scoring::possiblebreak(std::int16_t(brk), std::int16_t(remaining))), possible);
}

void TestFrame::bestof_data()
{
    QTest::addColumn<int>("firstto");
    QTest::addColumn<int>("frames");

    // Best of 2 × firstto - 1: 3 gives 5, 1 gives 1, 0 gives -1 and -2 gives -5.
    QTest::newRow("first to 3") << 3 << 5;
    QTest::newRow("first to 1") << 1 << 1;
    QTest::newRow("first to 0") << 0 << -1;
    QTest::newRow("first to -2") << -2 << -5;
    // 2 × 16384 - 1 = 32767 just fits; 32767 would give 65533 and is held at 32767, and -32768 is
    // held at the bottom.
    QTest::newRow("first to 16384") << 16384 << 32767;
    QTest::newRow("first to 32767") << 32767 << 32767;
    QTest::newRow("first to -32768") << -32768 << -32768;
}

void TestFrame::bestof()
{
    QFETCH(int, firstto);
    QFETCH(int, frames);
    QCOMPARE(int(scoring::bestof(std::int16_t(firstto))), frames);
}

void TestFrame::leadtext_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QByteArray>("text");

    // Texts are cut at 255 characters. 250 single-byte x's plus " leading by 147" are cut to 255
    // bytes; 250 three-byte euro signs plus " trai" make 255 characters, 755 bytes.
    const std::string longName = repeated("x", 250);
    const std::string wideName = repeated("\xE2\x82\xAC", 250); // the euro sign, three bytes

    QTest::newRow("equal") << QByteArray("Ann") << 40 << 40 << QByteArray("Scores Equal");
    QTest::newRow("equal at 0") << QByteArray("Ann") << 0 << 0 << QByteArray("Scores Equal");
    QTest::newRow("leading") << QByteArray("Bob") << 20 << 8 << QByteArray("Bob leading by 12");
    QTest::newRow("trailing") << QByteArray("Bob") << 8 << 20 << QByteArray("Bob trailing by 12");
    // The lead is the difference with no sign: -5 against -3 trails by 2, and 4 against -6 leads
    // by 10.
    QTest::newRow("negative scores, no sign") << QByteArray("Ann") << -5 << -3 << QByteArray("Ann trailing by 2");
    QTest::newRow("across zero") << QByteArray("Ann") << 4 << -6 << QByteArray("Ann leading by 10");
    // 32767 - (-32768) = 65535 does not fit in int16 and is shown as 32767.
    QTest::newRow("widest lead holds") << QByteArray("Ann") << 32767 << -32768 << QByteArray("Ann leading by 32767");
    QTest::newRow("widest deficit holds")
        << QByteArray("Ann") << -32768 << 32767 << QByteArray("Ann trailing by 32767");
    // An empty name leaves the text starting with its space.
    QTest::newRow("empty name") << QByteArray("") << 3 << 0 << QByteArray(" leading by 3");
    QTest::newRow("long name cut at 255") << QByteArray::fromStdString(longName) << 147 << 0
                                          << QByteArray::fromStdString((longName + " leading by 147").substr(0, 255));
    QTest::newRow("wide name cut at 255 characters")
        << QByteArray::fromStdString(wideName) << 0 << 9 << QByteArray::fromStdString(wideName + " trai");
}

void TestFrame::leadtext()
{
    QFETCH(QByteArray, name);
    QFETCH(int, own);
    QFETCH(int, opponent);
    QFETCH(QByteArray, text);
    // leadtext takes the name as a std::string and the two scores as int16.
    QCOMPARE(scoring::leadtext(name.toStdString(), std::int16_t(own), std::int16_t(opponent)), text.toStdString());
}

// The scoring code needs no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"

// The rules a referee plays by, where they differ from the simplified rules
// of games kept before them: a foul on the last black ends the frame, the
// free ball only as the first stroke after the opponent's foul, break-off in
// turn, Play Again, misses in a row, awarded frames, the re-spotted black,
// snookers at the value of the ball on, the result on the board and the
// numbers a game can be set up with; and a handicap: the players' starts,
// and who broke off the frame the game starts in.

#include <QtTest>

#include "board.h"
#include "gamesetup.h"
#include "printing.h"
#include "steps.h"

using namespace scoring;

namespace {

// The setups the tables below start from, by name.
GameSetup setupNamed(const QString &name)
{
    // Maps each setup name used in the tables to a GameSetup. "referee" is a default-constructed
    // GameSetup. Any other unknown name stops the run with qFatal, so a mistyped row fails instead
    // of silently using the referee setup.
    if (name == QLatin1String("simplified"))
        return steps::simplified();
    if (name == QLatin1String("colours only"))
        return steps::noReds();
    if (name == QLatin1String("colours only, simplified"))
        return steps::noReds(Rulebook::simplified);
    // A name starting "player 2 broke off" gives brokeoff 2. It starts from the simplified setup
    // when the name ends in "simplified", as in "player 2 broke off, simplified", and from the
    // default setup otherwise.
    if (name.startsWith(QLatin1String("player 2 broke off"))) {
        GameSetup setup = name.endsWith(QLatin1String("simplified")) ? steps::simplified() : GameSetup{};
        setup.brokeoff = 2;
        return setup;
    }
    if (name != QLatin1String("referee"))
        qFatal("no setup named %s", qPrintable(name));
    return {};
}

// The clearance up to the black, by player 1.
const QString toTheBlack = QStringLiteral("yellow green brown blue pink");

// Formats the two match scores as "p1,p2", e.g. "65,68", which is the form every scores column
// uses.
QString scoresOf(const MatchState &match)
{
    return QStringLiteral("%1,%2").arg(match.p1score).arg(match.p2score);
}

// Spells a Phase the way the phase columns do, so a failed comparison prints a readable name.
QString phaseName(Phase phase)
{
    switch (phase) {
    case Phase::nogame:
        return QStringLiteral("no game");
    case Phase::playing:
        return QStringLiteral("playing");
    case Phase::frameover:
        return QStringLiteral("frame over");
    case Phase::gameover:
        return QStringLiteral("game over");
    }
    // Reached only for a value outside the four cases; the empty string matches no table entry.
    return {};
}

} // namespace

// Each row names a setup and a course of space-separated steps, such as "foul4", "eob" (End of
// Break), "scores:58,68", "close1" and "undo". steps plays the course, and the test checks the
// resulting GameState and the Board built from it.
class TestReferee : public QObject
{
    Q_OBJECT

private slots:
    void aFoulOnTheLastBlackEndsTheFrame_data();
    void aFoulOnTheLastBlackEndsTheFrame();
    void theFreeBallOnlyAfterTheOpponentsFoul_data();
    void theFreeBallOnlyAfterTheOpponentsFoul();
    void playAgain_data();
    void playAgain();
    void breakOffInTurn_data();
    void breakOffInTurn();
    void missesInARow_data();
    void missesInARow();
    void anAwardedFrame_data();
    void anAwardedFrame();
    void theRespottedBlack_data();
    void theRespottedBlack();
    void theResultOnTheBoard_data();
    void theResultOnTheBoard();
    void snookersAtTheValueOfTheBallOn_data();
    void snookersAtTheValueOfTheBallOn();
    void setupRanges_data();
    void setupRanges();
    void startsBeginEveryLaterFrame_data();
    void startsBeginEveryLaterFrame();
    void onlyPlayer1Or2BreaksOff();
};

// clang-format off
void TestReferee::aFoulOnTheLastBlackEndsTheFrame_data()
{
    // Columns: the setup, the course, the phase expected afterwards, the frame winner (0 when
    // level, checked only when the frame is over) and the match scores.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("winner"); // of a frame over; 0 when level
    QTest::addColumn<QString>("scores");

    // The colours clearance to the black gives player 1 2+3+4+5+6 = 20. Most rows then set the
    // scores, end the break and have player 2 foul on the black, which gives player 1 7.
    const QString black = toTheBlack;
    // The leader fouls on the black: the foul cannot cost the frame.
    QTest::newRow("the leader fouls 7") << "colours only" << black + " scores:58,68 eob foul7" << "frame over" << 2
                                        << "65,68";
    // At 60-50 player 2 fouls; the 7 makes it 67-50 and the frame ends for player 1 without the
    // black being played.
    QTest::newRow("the player behind fouls") << "colours only" << black + " scores:60,50 eob foul7" << "frame over"
                                             << 1 << "67,50";
    // At 61-68 the foul's 7 levels the frame at 68-68, so the frame ends with winner 0 and is left
    // to the re-spotted black.
    QTest::newRow("a foul that levels: the re-spotted black")
        << "colours only" << black + " scores:61,68 eob foul7" << "frame over" << 0 << "68,68";
    // With no score step, player 1 has 20 and fouls on the black; player 2 gets 7, so it ends 20-7
    // and player 1 wins.
    QTest::newRow("player 1 fouls on the black") << "colours only" << black + " foul7" << "frame over" << 1
                                                 << "20,7";
    // A foul on the pink does not end the frame while the black remains: player 1 has 2+3+4+5 = 14
    // and player 2 receives 6.
    QTest::newRow("a foul on the pink plays on") << "colours only" << "yellow green brown blue foul6" << "playing"
                                                 << 0 << "14,6";
    // The same foul under the simplified rules still gives 7 to player 1 (65-68), but the frame
    // plays on.
    QTest::newRow("simplified rules: the frame plays on")
        << "colours only, simplified" << black + " scores:58,68 eob foul7" << "playing" << 0 << "65,68";
}
// clang-format on

void TestReferee::aFoulOnTheLastBlackEndsTheFrame()
{
    QFETCH(QString, setup);
    QFETCH(QString, course);
    QFETCH(QString, phase);
    QFETCH(int, winner);
    QFETCH(QString, scores);
    const GameState state = steps::game(course, setupNamed(setup)).state();
    QCOMPARE(phaseName(state.phase), phase);
    QCOMPARE(scoresOf(state.match), scores);
    // Winner and frame counts exist only once the frame is over, so rows still playing stop here.
    if (state.phase != Phase::frameover)
        return;
    QCOMPARE(state.lastframe->winner, winner);
    // Decided as the pot of the black decides: the winner credited and at
    // the table, a level frame left to its re-spotted black.
    QCOMPARE(int(state.match.p1frameswon), winner == 1 ? 1 : 0);
    QCOMPARE(int(state.match.p2frameswon), winner == 2 ? 1 : 0);
    // A level frame names no one at the table, so only a decided frame checks who is there.
    if (winner != 0)
        QCOMPARE(int(state.match.atthetable), winner);
    // No free ball or Play Again may follow a foul that ended the frame.
    QVERIFY(!freeballopen(state));
    QVERIFY(!playagainopen(state));
}

// clang-format off
void TestReferee::theFreeBallOnlyAfterTheOpponentsFoul_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("course");
    // The score column holds the score of the player at the table after the free ball, or -1 when
    // the free ball must be refused.
    QTest::addColumn<int>("score"); // of the player at the table after the free ball; -1: refused

    QTest::newRow("at the start of a frame") << "referee" << "" << -1;
    // Player 1's foul gives player 2 4, and player 2 is now at the table; a free ball taken as a
    // red adds 1, making 5.
    QTest::newRow("after the opponent's foul, on a red") << "referee" << "foul4" << 5;
    QTest::newRow("a second in the same visit") << "referee" << "foul4 free" << -1;
    QTest::newRow("after a pot") << "referee" << "foul4 red" << -1;
    QTest::newRow("after End of Break") << "referee" << "foul4 eob" << -1;
    QTest::newRow("after Play Again") << "referee" << "foul4 again" << -1;
    QTest::newRow("after a correction of the scores") << "referee" << "foul4 scores:1,4" << -1;
    // Player 2's reply foul gives player 1 5, so player 1's free ball makes 6.
    QTest::newRow("after fouls both ways") << "referee" << "foul4 foul5" << 6;
    QTest::newRow("after a miss") << "referee" << "miss4" << 5;
    // Taking the free ball back reopens it, so a second attempt is accepted and again makes 5.
    QTest::newRow("the free ball taken back") << "referee" << "foul4 free undo" << 5;
    QTest::newRow("Play Again taken back") << "referee" << "foul4 again undo" << 5;
    // Taking the foul back leaves no foul to follow, so the free ball is refused as at the start.
    QTest::newRow("the foul taken back") << "referee" << "foul4 undo" << -1;
    // After the yellow the ball on is the green, so the free ball is worth 3: player 2's 4 plus 3
    // makes 7.
    QTest::newRow("in the clearance: worth the ball on") << "colours only" << "yellow foul4" << 7;
    QTest::newRow("after a foul that ended the frame") << "colours only" << toTheBlack + " foul7" << -1;
    // Under the simplified rules the free ball needs no foul: one at the start makes 1, and a
    // third after "free free" makes 3.
    QTest::newRow("simplified rules: at any time") << "simplified" << "" << 1;
    QTest::newRow("simplified rules: again and again") << "simplified" << "free free" << 3;
}
// clang-format on

void TestReferee::theFreeBallOnlyAfterTheOpponentsFoul()
{
    QFETCH(QString, setup);
    QFETCH(QString, course);
    QFETCH(int, score);
    history::History game = steps::game(course, setupNamed(setup));
    const GameState before = game.state();
    QCOMPARE(freeballopen(before), score >= 0);
    const bool taken = game.apply(action::FreeBall{}, 9'000'000);
    QCOMPARE(taken, score >= 0);
    // A refused free ball must leave the state unchanged, checked with GameState's ==.
    if (!taken) {
        QVERIFY(game.state() == before);
        return;
    }
    // side() picks the match side of the player at the table, whose score the row expects.
    QCOMPARE(int(side(game.state().match, game.state().match.atthetable).score), score);
}

// Columns: the course, whether Play Again is accepted, the player at the table afterwards, and
// that player's ballon text.
void TestReferee::playAgain_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("atthetable");
    QTest::addColumn<QString>("ballon");

    // Player 1 fouls 4; Play Again puts the offender, player 1, back at the table, on a red.
    QTest::newRow("after a foul: the offender plays again") << "foul4" << true << 1 << "Red";
    QTest::newRow("player 2's foul") << "eob foul5" << true << 2 << "Red";
    // A foul on the colour after a red still leaves the offender, on Play Again, on a red.
    QTest::newRow("a foul on the colour after a red") << "red foul7" << true << 1 << "Red";
    QTest::newRow("with no foul") << "" << false << 1 << "Red";
    // Once a pot follows the foul, Play Again is refused and player 2 stays at the table on a
    // colour.
    QTest::newRow("after a pot that followed the foul") << "foul4 red" << false << 2 << "Colour";
    QTest::newRow("twice") << "foul4 again" << false << 1 << "Red";
    QTest::newRow("after a free ball") << "foul4 free" << false << 2 << "Colour";
    // The course ends in foul0, which the test plays on its own.
    QTest::newRow("after a foul of 0, a cancel") << "eob foul0" << false << 2 << "Red";
}

// Plays the row's course from the default setup, then requires "again" to be accepted exactly when
// playagainopen reports it open.
void TestReferee::playAgain()
{
    QFETCH(QString, course);
    QFETCH(bool, taken);
    QFETCH(int, atthetable);
    QFETCH(QString, ballon);
    history::History game = steps::game({});
    // A foul of 0 is no step: it is played, and refused, on its own.
    const bool cancelled = course.endsWith(QLatin1String("foul0"));
    // chopped(6) drops the six characters " foul0", so "eob foul0" plays "eob" first; the foul of
    // 0 is then played alone and must be refused.
    QVERIFY(steps::play(game, cancelled ? course.chopped(6) : course));
    if (cancelled)
        QVERIFY(!steps::play(game, QStringLiteral("foul0")));
    const GameState before = game.state();
    QCOMPARE(playagainopen(before), taken);
    QCOMPARE(steps::play(game, QStringLiteral("again")), taken);
    const GameState &after = game.state();
    // A refused Play Again must leave the state unchanged.
    if (!taken)
        QVERIFY(after == before);
    QCOMPARE(int(after.match.atthetable), atthetable);
    QCOMPARE(side(after.match, atthetable).ballon, ballon.toStdString());
    // The points of the foul stay; no free ball follows.
    QCOMPARE(scoresOf(after.match), scoresOf(before.match));
    QVERIFY(!freeballopen(after));
}

// clang-format off
void TestReferee::breakOffInTurn_data()
{
    // Columns: the setup, the course, the player expected to have broken off the current frame,
    // and the player at the table.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("course");
    QTest::addColumn<int>("brokeoff");
    QTest::addColumn<int>("atthetable");

    QTest::newRow("player 1 breaks off the first frame") << "referee" << "" << 1 << 1;
    // While the frame is over, the winner (player 2) stays at the table, and player 1 is still
    // recorded as having broken off.
    QTest::newRow("the winner stays while the frame is over") << "referee" << "scores:0,10 endframe" << 1 << 2;
    // Under the referee rules break-off alternates whoever won: player 2 breaks off frame 2 and
    // player 1 frame 3.
    QTest::newRow("won by player 1: player 2 breaks off") << "referee" << "scores:10,0 endframe close" << 2 << 2;
    QTest::newRow("won by player 2: player 2 breaks off") << "referee" << "scores:0,10 endframe close" << 2 << 2;
    QTest::newRow("the third frame: player 1 again")
        << "referee" << "scores:10,0 endframe close scores:10,0 endframe close" << 1 << 1;
    // close1 gives the re-spotted black to player 1, yet break-off still passes to player 2.
    QTest::newRow("after a level frame") << "referee" << "scores:5,5 endframe close1" << 2 << 2;
    QTest::newRow("after an awarded frame") << "referee" << "award2 close" << 2 << 2;
    // Undoing the close returns to the frame just over, with player 1 as the one who broke off
    // and, as its winner, at the table; redo passes the break to player 2 again.
    QTest::newRow("the close taken back") << "referee" << "scores:10,0 endframe close undo" << 1 << 1;
    QTest::newRow("and put back") << "referee" << "scores:10,0 endframe close undo redo" << 2 << 2;
    // Under the simplified rules the winner of a frame breaks off the next one.
    QTest::newRow("simplified rules: the winner breaks off")
        << "simplified" << "scores:10,0 endframe close" << 1 << 1;
    QTest::newRow("simplified rules: player 2 wins and breaks off")
        << "simplified" << "scores:0,10 endframe close" << 2 << 2;
    // brokeoff 2 puts player 2 at the table first, and alternation starts from there: player 1
    // breaks off frame 2 and player 2 frame 3.
    QTest::newRow("player 2 broke off: at the table") << "player 2 broke off" << "" << 2 << 2;
    QTest::newRow("player 2 broke off: player 1 breaks off the next")
        << "player 2 broke off" << "scores:0,10 endframe close" << 1 << 1;
    QTest::newRow("player 2 broke off: player 2 the third")
        << "player 2 broke off" << "scores:0,10 endframe close scores:10,0 endframe close" << 2 << 2;
    // Player 2 pots a red and ends the break; the turn passes to player 1, but who broke off does
    // not change.
    QTest::newRow("player 2 broke off: the turn passes to player 1") << "player 2 broke off" << "red eob" << 2 << 1;
    QTest::newRow("player 2 broke off, simplified: the winner breaks off")
        << "player 2 broke off, simplified" << "scores:0,10 endframe close" << 2 << 2;
}
// clang-format on

void TestReferee::breakOffInTurn()
{
    QFETCH(QString, setup);
    QFETCH(QString, course);
    QFETCH(int, brokeoff);
    QFETCH(int, atthetable);
    GameSetup set = setupNamed(setup);
    // With a target of 5 frames, every close in these courses starts a new frame instead of ending
    // the game.
    set.firstto = 5;
    const GameState state = steps::game(course, set).state();
    QCOMPARE(state.brokeoff, brokeoff);
    QCOMPARE(int(state.match.atthetable), atthetable);
    // The board shows the same break-off player as the state.
    QCOMPARE(board(state).brokeoff, brokeoff);
}

// Columns: the course, the misses in a row of Ann (player 1) and of Bea (player 2), and the
// warning text shown on the board.
void TestReferee::missesInARow_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<int>("ann");
    QTest::addColumn<int>("bea");
    QTest::addColumn<QString>("warning");

    QTest::newRow("a miss") << "miss4" << 1 << 0 << "";
    // "again" puts the missing player back at the table, so the second miss4 is a second miss in a
    // row, and at 2 the board warns that a third loses the frame.
    QTest::newRow("two in a row") << "miss4 again miss4" << 2 << 0 << "Ann: 2 misses \u2014 a third loses the frame";
    QTest::newRow("Play Again keeps the count")
        << "miss4 again miss4 again" << 2 << 0 << "Ann: 2 misses \u2014 a third loses the frame";
    // At three misses the warning no longer mentions the third.
    QTest::newRow("three in a row") << "miss4 again miss4 again miss4" << 3 << 0 << "Ann: 3 misses";
    // A foul that is not a miss resets the count to 0.
    QTest::newRow("a foul without a miss") << "miss4 again foul4" << 0 << 0 << "";
    // Once the opponent pots, the count of the player who missed goes back to 0.
    QTest::newRow("the opponent plays on") << "miss4 again miss4 red" << 0 << 0 << "";
    // Each player has a separate count: Bea's miss resets Ann's count to 0 and starts her own at
    // 1.
    QTest::newRow("the opponent misses in turn") << "miss4 miss5" << 0 << 1 << "";
    // Correcting the scores resets both counts.
    QTest::newRow("the scores corrected") << "miss4 again miss4 scores:1,1" << 0 << 0 << "";
    // Undoing the second miss restores the count of 1 and removes the warning.
    QTest::newRow("the second taken back") << "miss4 again miss4 undo" << 1 << 0 << "";
    QTest::newRow("player 2's misses") << "eob miss4 again miss4" << 0 << 2
                                       << "Bea: 2 misses \u2014 a third loses the frame";
}

void TestReferee::missesInARow()
{
    QFETCH(QString, course);
    QFETCH(int, ann);
    QFETCH(int, bea);
    QFETCH(QString, warning);
    const GameState state = steps::game(course).state();
    // Index 0 is player 1 and index 1 is player 2, both in the state and in the board's players
    // array.
    QCOMPARE(int(state.missesinarow[0]), ann);
    QCOMPARE(int(state.missesinarow[1]), bea);
    const Board shown = board(state);
    QCOMPARE(int(shown.players[0].missesinarow), ann);
    QCOMPARE(int(shown.players[1].missesinarow), bea);
    QCOMPARE(QString::fromStdString(shown.misswarning), warning);
}

// clang-format off
void TestReferee::anAwardedFrame_data()
{
    // Columns: the course, the player awarded the frame, frames won as "p1,p2", and the match
    // scores, which the award leaves as they were.
    QTest::addColumn<QString>("course");
    QTest::addColumn<int>("winner");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("scores");

    // The frame is awarded to player 1 although player 1 is behind 40-60; the scores are not
    // changed.
    QTest::newRow("to the player behind") << "scores:40,60 award1" << 1 << "1,0" << "40,60";
    QTest::newRow("at 0-0") << "award2" << 2 << "0,1" << "0,0";
    // Three misses of 4 each give player 2 12 in all, and the frame is then awarded to player 2.
    QTest::newRow("after a third miss") << "miss4 again miss4 again miss4 award2" << 2 << "0,1" << "0,12";
}
// clang-format on

void TestReferee::anAwardedFrame()
{
    QFETCH(QString, course);
    QFETCH(int, winner);
    QFETCH(QString, frames);
    QFETCH(QString, scores);
    history::History game = steps::game(course);
    const GameState &state = game.state();
    QCOMPARE(state.phase, Phase::frameover);
    // An awarded frame sets the same outcome as a frame won on the table.
    QCOMPARE(state.outcome, winner == 1 ? FrameOutcome::player1won : FrameOutcome::player2won);
    QCOMPARE(QStringLiteral("%1,%2").arg(state.match.p1frameswon).arg(state.match.p2frameswon), frames);
    QCOMPARE(scoresOf(state.match), scores);
    QVERIFY(state.lastframe->awarded);
    QCOMPARE(state.lastframe->winner, winner);
    // A decided frame: End of Frame closes with OK, not with a name.
    QVERIFY(!steps::play(game, QStringLiteral("close1")));
    // Taken back, from the End of Frame window too: the frame is in play.
    QVERIFY(steps::play(game, QStringLiteral("undo")));
    // After the undo the award is gone completely: the frame is in play and neither player is
    // credited a frame.
    QCOMPARE(game.state().phase, Phase::playing);
    QCOMPARE(int(game.state().match.p1frameswon + game.state().match.p2frameswon), 0);
}

// clang-format off
void TestReferee::theRespottedBlack_data()
{
    // Columns: the setup, the course, the scores recorded for the last frame, and whether a
    // re-spotted black decided it.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<bool>("respotted");

    // Level at 67-67; close1 credits the re-spotted black's 7 to player 1, giving 74-67.
    QTest::newRow("to player 1: 74-67") << "referee" << "scores:67,67 endframe close1" << "74,67" << true;
    QTest::newRow("to player 2") << "referee" << "scores:67,67 endframe close2" << "67,74" << true;
    // At 61-68 player 2's foul levels the frame at 68-68, and close1 then adds 7 for player 1,
    // giving 75-68.
    QTest::newRow("level after a foul on the black") << "colours only" << toTheBlack + " scores:61,68 eob foul7 close1"
                                                      << "75,68" << true;
    // A decided frame keeps its scores and is not marked as re-spotted.
    QTest::newRow("a decided frame") << "referee" << "scores:70,67 endframe close" << "70,67" << false;
    // The simplified rules record a level frame as it stood, with no 7 added.
    QTest::newRow("simplified rules: as it stood") << "simplified" << "scores:67,67 endframe close1" << "67,67"
                                                   << false;
}
// clang-format on

void TestReferee::theRespottedBlack()
{
    QFETCH(QString, setup);
    QFETCH(QString, course);
    QFETCH(QString, scores);
    QFETCH(bool, respotted);
    const GameState state = steps::game(course, setupNamed(setup)).state();
    // Every row ends or closes a frame, so a last frame result is expected to be present.
    const FrameResult &frame = *state.lastframe;
    QCOMPARE(QStringLiteral("%1,%2").arg(frame.scores[0]).arg(frame.scores[1]), scores);
    QCOMPARE(frame.respotted, respotted);
    // The board carries the same last frame result as the state.
    QCOMPARE(board(state).lastframe, state.lastframe);
}

// clang-format off
void TestReferee::theResultOnTheBoard_data()
{
    // Columns: the course, the result line on the board (empty while a frame is in play or after a
    // close), and the player it names, or 0 for none.
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("named");

    QTest::newRow("a frame in play") << "scores:74,67" << "" << 0;
    QTest::newRow("won by player 1") << "scores:74,67 endframe" << "Ann wins the frame 74\u201367" << 1;
    // The winner's score is printed first, so Bea winning 50-70 shows 70–50.
    QTest::newRow("won by player 2: the winner's score first") << "scores:50,70 endframe"
                                                               << "Bea wins the frame 70\u201350" << 2;
    QTest::newRow("level") << "scores:67,67 endframe" << "Frame level at 67\u201367: the black is re-spotted" << 0;
    // For an award the winner's score also comes first, even when the winner is behind: 40–60.
    QTest::newRow("awarded") << "scores:40,60 award1" << "Ann wins the frame 40\u201360" << 1;
    QTest::newRow("the next frame") << "scores:74,67 endframe close" << "" << 0;
    // From 1-0 in frames, Ann wins two more to reach the target of 3, and the game result replaces
    // the frame result.
    QTest::newRow("the game won") << "scores:74,67 endframe close scores:1,0 endframe close"
                                  << "Ann wins 3\u20130" << 1;
    // From 1-0, Bea takes one frame to level at 1-1, then Ann takes two to win 3-1.
    QTest::newRow("the game won by the player who broke off the last frame")
        << "scores:0,9 endframe close scores:9,0 endframe close scores:9,0 endframe close" << "Ann wins 3\u20131" << 1;
    // From 1-0, Bea wins three in a row, shown with the winner's count first: 3–1.
    QTest::newRow("the game won by player 2")
        << "scores:0,9 endframe close scores:0,9 endframe close scores:0,9 endframe close" << "Bea wins 3\u20131" << 2;
}
// clang-format on

void TestReferee::theResultOnTheBoard()
{
    QFETCH(QString, course);
    QFETCH(QString, result);
    QFETCH(int, named);
    // The game starts at one frame to nil, first to 3.
    GameSetup setup;
    setup.p1frameswon = 1;
    setup.firstto = 3;
    setup.p2frameswon = 0;
    const GameState state = steps::game(course, setup).state();
    const Board shown = board(state);
    QCOMPARE(QString::fromStdString(shown.result), result);
    QCOMPARE(shown.resultwinner, named);
    // No snookers once the frame is over.
    if (state.phase != Phase::playing)
        QCOMPARE(int(shown.snookersrequired), 0);
    // No frame follows the last: its winner stays at the table.
    if (state.phase == Phase::gameover)
        QCOMPARE(shown.atthetable, named);
}

// clang-format off
void TestReferee::snookersAtTheValueOfTheBallOn_data()
{
    // Columns: the setup, the course, and the number of snookers the board reports as required.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("course");
    QTest::addColumn<int>("snookers");

    // Only the black's 7 remains: being 20 behind is 13 short, and 13/7 rounded up is 2.
    QTest::newRow("20 behind on the black: 2 of 7") << "colours only" << toTheBlack + " scores:0,20" << 2;
    // 86 behind: 86-7 = 79, and 79/7 rounded up is 12.
    QTest::newRow("86 behind on the black: 12") << "colours only" << toTheBlack + " scores:0,86" << 12;
    // 7 behind is no more than the 7 remaining, so no snookers are needed.
    QTest::newRow("7 behind on the black: none") << "colours only" << toTheBlack + " scores:0,7" << 0;
    // The count is for the player who is behind, here player 2 at 0-41, not the player at the
    // table: 34 short, 34/7 rounded up is 5.
    QTest::newRow("the player at the table ahead") << "colours only" << toTheBlack + " scores:41,0" << 5;
    // On the blue, 5+6+7 = 18 remains: 12 short at 5 each, rounded up is 3.
    QTest::newRow("on the blue: of 5") << "colours only" << "yellow green brown scores:0,30" << 3;
    // On the yellow, 27 remains: 5 short, counted at 4 per snooker rather than the yellow's 2,
    // which gives 2.
    QTest::newRow("on the yellow: of 4") << "colours only" << "scores:0,32" << 2;
    // On the brown, 22 remains: 8 short at 4 each gives 2.
    QTest::newRow("on the brown: still 4") << "colours only" << "yellow green scores:0,30" << 2;
    // With reds left the snooker is counted at 4, as it is for the yellow and brown.
    QTest::newRow("reds left: of 4") << "referee" << "scores:0,160" << 4;
    QTest::newRow("on a colour after a red: of 4") << "referee" << "red scores:0,160" << 4;
}
// clang-format on

void TestReferee::snookersAtTheValueOfTheBallOn()
{
    QFETCH(QString, setup);
    QFETCH(QString, course);
    QFETCH(int, snookers);
    QCOMPARE(int(board(steps::game(course, setupNamed(setup)).state()).snookersrequired), snookers);
}

// clang-format off
void TestReferee::setupRanges_data()
{
    // Columns: the GameSetup field being read, the text typed, the firstto already set, the value
    // expected, and the refusal text, which is empty when the text is accepted.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // firstto bounds the frames-won fields, so it is set before they are read.
    QTest::addColumn<int>("firstto"); // read before
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("first to 1") << "firstto" << "1" << 0 << 1 << "";
    QTest::newRow("first to 0") << "firstto" << "0" << 0 << 0 << "'0' is out of range (1 to 32767)";
    QTest::newRow("first to -1") << "firstto" << "-1" << 0 << 0 << "'-1' is out of range (1 to 32767)";
    // The refusal quotes the text as typed, " $0", although it reads as 0.
    QTest::newRow("first to, as typed") << "firstto" << " $0" << 0 << 0 << "' $0' is out of range (1 to 32767)";
    QTest::newRow("first to 32767") << "firstto" << "32767" << 0 << 32767 << "";
    // 40000 fails the 16-bit read before firstto's own range is checked, so the message gives the
    // field's range.
    QTest::newRow("beyond a field: the field's range first")
        << "firstto" << "40000" << 0 << 0 << "'40000' is out of range (-32768 to 32767)";
    QTest::newRow("not a number") << "firstto" << "three" << 0 << 0 << "'three' is not a valid integer value";
    QTest::newRow("frames won one short") << "p1frameswon" << "2" << 3 << 2 << "";
    // Frames won must stay below the target: with firstto 3 the range is 0 to 2, so 3 is refused.
    QTest::newRow("frames won at the target") << "p1frameswon" << "3" << 3 << 0 << "'3' is out of range (0 to 2)";
    QTest::newRow("frames won below 0") << "p2frameswon" << "-1" << 3 << 0 << "'-1' is out of range (0 to 2)";
    // With a target of 1 the only frames-won value allowed is 0.
    QTest::newRow("first to 1: no frames won") << "p2frameswon" << "1" << 1 << 0 << "'1' is out of range (0 to 0)";
    QTest::newRow("no reds") << "redsontable" << "0" << 3 << 0 << "";
    // Hex works here too: $F is 15, the most reds allowed.
    QTest::newRow("fifteen reds") << "redsontable" << "$F" << 3 << 15 << "";
    QTest::newRow("sixteen reds") << "redsontable" << "16" << 3 << 0 << "'16' is out of range (0 to 15)";
    QTest::newRow("reds below 0") << "redsontable" << "-1" << 3 << 0 << "'-1' is out of range (0 to 15)";
    // Scores and starts accept negative values within the 16-bit range.
    QTest::newRow("a handicap below 0") << "p1score" << "-50" << 3 << -50 << "";
    QTest::newRow("a start below 0") << "p1start" << "-32768" << 3 << -32768 << "";
    QTest::newRow("a start beyond a field") << "p2start" << "32768" << 3 << 0
                                            << "'32768' is out of range (-32768 to 32767)";
}
// clang-format on

void TestReferee::setupRanges()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, firstto);
    QFETCH(int, value);
    QFETCH(QString, refusal);
    // Maps each field name to a pointer to an int16_t member of GameSetup, so one readsetupnumber
    // call serves every field; fields.at throws for a name that is not in the map.
    const std::map<QString, std::int16_t GameSetup::*> fields{
        {"firstto", &GameSetup::firstto},         {"p1frameswon", &GameSetup::p1frameswon},
        {"p2frameswon", &GameSetup::p2frameswon}, {"redsontable", &GameSetup::redsontable},
        {"p1score", &GameSetup::p1score},         {"p1start", &GameSetup::p1start},
        {"p2start", &GameSetup::p2start},
    };
    // Only firstto is set; every other field of soFar keeps its default value.
    GameSetup soFar;
    soFar.firstto = std::int16_t(firstto);
    const Reading<std::int16_t> reading = readsetupnumber(typed.toStdString(), fields.at(field), soFar);
    QCOMPARE(QString::fromStdString(reading.error), refusal);
    // A reading counts as a success exactly when the refusal is empty.
    QCOMPARE(reading.ok(), refusal.isEmpty());
    if (reading.ok())
        QCOMPARE(int(*reading.value), value);
}

// clang-format off
void TestReferee::startsBeginEveryLaterFrame_data()
{
    // Columns: the setup, the course, and the match scores expected afterwards.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("scores");

    // Set up with scores of 20-3 and starts of 14 and -7.
    QTest::newRow("the first frame from the scores set up") << "referee" << "" << "20,3";
    // Every frame after the first starts from the starts, 14 and -7, not from 0 or from the scores
    // that were set up.
    QTest::newRow("the second from the starts") << "referee" << "scores:30,3 endframe close" << "14,-7";
    QTest::newRow("and the third")
        << "referee" << "scores:30,3 endframe close red scores:14,40 endframe close" << "14,-7";
    // Under the referee rules player 2 breaks off frame 2 and pots a red: -7 + 1 = -6.
    QTest::newRow("scored on from the start") << "referee" << "scores:30,3 endframe close red" << "14,-6";
    // The re-spotted black goes to player 2, and the next frame still starts at 14 and -7.
    QTest::newRow("a level frame: the black's 7 and then the starts")
        << "referee" << "scores:20,20 endframe close2" << "14,-7";
    // Undoing the close returns to the first frame's final score of 30-3.
    QTest::newRow("the frame closed, taken back") << "referee" << "scores:30,3 endframe close undo" << "30,3";
    QTest::newRow("under the simplified rules too") << "simplified" << "scores:30,3 endframe close" << "14,-7";
}
// clang-format on

void TestReferee::startsBeginEveryLaterFrame()
{
    QFETCH(QString, rules);
    QFETCH(QString, course);
    GameSetup setup = setupNamed(rules);
    setup.firstto = 5;
    setup.p1score = 20;
    setup.p2score = 3;
    setup.p1start = 14;
    setup.p2start = -7;
    const GameState state = steps::game(course, setup).state();
    // QTEST fetches the "scores" column itself and compares it with the first argument.
    QTEST(scoresOf(state.match), "scores");
    // The starts are the game's, from frame to frame.
    QCOMPARE(state.match.p1start, 14);
    QCOMPARE(state.match.p2start, -7);
}

// A StartGame with a brokeoff other than 1 or 2 is refused, and no game begins: the phase stays
// nogame.
void TestReferee::onlyPlayer1Or2BreaksOff()
{
    for (int brokeoff : {0, 3, -1}) {
        GameSetup setup;
        setup.brokeoff = brokeoff;
        history::History game;
        QVERIFY(!game.apply(action::StartGame{setup}, 1'000'000));
        QCOMPARE(game.state().phase, Phase::nogame);
    }
}

// Builds a main that runs the tests without creating an application object; the moc include
// supplies the meta-object code for this file's Q_OBJECT class.
QTEST_APPLESS_MAIN(TestReferee)
#include "tst_referee.moc"

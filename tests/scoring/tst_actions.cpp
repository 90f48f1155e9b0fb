// Actions: the one way the game changes. Which actions each stage of the game
// takes, what a frame's end and the game's end do, and the records following
// the breaks without any refresh.

#include <QtTest>

#include "actions.h"
#include "printing.h"

using namespace scoring;
using namespace scoring::action;

Q_DECLARE_METATYPE(scoring::Action)
Q_DECLARE_METATYPE(scoring::Phase)

namespace {

// Each action below is stamped at an offset from this time. That lets a test compare framestarted
// with an exact value, such as started + 50 after CloseFrame.
constexpr std::int64_t started = 1'000'000;

// With the default setup the game is at once in play at frame 1, with player 1 at the table, as
// theGameStartsAtItsFrame and the stage table below rely on.
GameState startedGame(GameSetup setup = {})
{
    GameState state;
    apply(state, StartGame{setup}, started);
    return state;
}

// A frame over at the given scores, ended by "End Frame".
GameState frameOver(int p1score, int p2score, int firstto = 3)
{
    // ChangeScores with reds 0 sets only the two scores, since a reds field of 0 leaves the reds
    // alone (see the row "reds of 0 leave the reds"); EndFrame then decides the frame. With
    // firstto 3 one frame won does not end the game, so frameOver(8, 3) is a decided frame and
    // frameOver(8, 8) a level one.
    GameSetup setup;
    setup.firstto = std::int16_t(firstto);
    GameState state = startedGame(setup);
    apply(state, ChangeScores{std::int16_t(p1score), std::int16_t(p2score), 0}, started + 1);
    apply(state, EndFrame{}, started + 2);
    return state;
}

// First to 1 and 10 to 0: EndFrame credits player 1 with one frame, which reaches firstto, so the
// CloseFrame with no player named moves the phase to gameover.
GameState gameOver()
{
    GameState state = frameOver(10, 0, 1);
    apply(state, CloseFrame{}, started + 3);
    return state;
}

} // namespace

class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void actionsTakenAsTheGameStands_data();
    void actionsTakenAsTheGameStands();
    void aDecidedFrameClosesIntoTheNext();
    void theBlackOnTheBlackEndsTheFrameAtOnce();
    void aLevelFrameGoesToThePlayerNamed();
    void theDecidingFrameEndsTheGame();
    void theGameStartsAtItsFrame_data();
    void theGameStartsAtItsFrame();
    void recordsFollowTheBreaks();
    void describeNamesTheStep_data();
    void describeNamesTheStep();
};

void TestActions::actionsTakenAsTheGameStands_data()
{
    QTest::addColumn<int>("stage"); // 0 no game, 1 playing, 2 decided frame, 3 level frame, 4 game over
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("taken");

    // One StartGame held as an Action, reused in the rows for each stage.
    const Action start = StartGame{};
    QTest::newRow("no game: the start") << 0 << start << true;
    QTest::newRow("no game: a red") << 0 << Action(PotRed{}) << false;
    QTest::newRow("no game: end of break") << 0 << Action(EndOfBreak{}) << false;
    QTest::newRow("no game: frame closed") << 0 << Action(CloseFrame{}) << false;

    QTest::newRow("playing: a second start") << 1 << start << false;
    QTest::newRow("playing: a red on the red") << 1 << Action(PotRed{}) << true;
    QTest::newRow("playing: a colour on the red") << 1 << Action(PotColour{Colour::pink}) << false;
    QTest::newRow("playing: a free ball with no foul before it") << 1 << Action(FreeBall{}) << false;
    QTest::newRow("playing: play again with no foul before it") << 1 << Action(PlayAgain{}) << false;
    QTest::newRow("playing: the frame awarded") << 1 << Action(AwardFrame{2}) << true;
    // Only players 1 and 2 exist, so awarding the frame to 3 is refused.
    QTest::newRow("playing: the frame awarded to nobody") << 1 << Action(AwardFrame{3}) << false;
    QTest::newRow("playing: end of break") << 1 << Action(EndOfBreak{}) << true;
    QTest::newRow("playing: a foul of 4") << 1 << Action(Foul{4}) << true;
    // A foul must be worth more than 0; 0 and negative values are refused as the next row also
    // shows.
    QTest::newRow("playing: a foul of 0") << 1 << Action(Foul{0}) << false;
    QTest::newRow("playing: a foul of -3") << 1 << Action(Foul{-3}) << false;
    // A fresh game already stands at 0 to 0 with 15 reds, so this ChangeScores changes nothing and
    // is refused; a change is taken only when it alters a score or the reds.
    QTest::newRow("playing: scores left as they were") << 1 << Action(ChangeScores{0, 0, 15}) << false;
    QTest::newRow("playing: reds of 0 leave the reds") << 1 << Action(ChangeScores{0, 0, 0}) << false;
    QTest::newRow("playing: scores changed") << 1 << Action(ChangeScores{0, 5, 15}) << true;
    QTest::newRow("playing: reds changed") << 1 << Action(ChangeScores{0, 0, 9}) << true;
    QTest::newRow("playing: end frame") << 1 << Action(EndFrame{}) << true;
    QTest::newRow("playing: frame closed") << 1 << Action(CloseFrame{}) << false;

    // A decided frame takes only the bare CloseFrame; naming a player or awarding the frame
    // belongs to level frames.
    QTest::newRow("decided frame: a red") << 2 << Action(PotRed{}) << false;
    QTest::newRow("decided frame: end frame again") << 2 << Action(EndFrame{}) << false;
    QTest::newRow("decided frame: a foul") << 2 << Action(Foul{4}) << false;
    QTest::newRow("decided frame: OK") << 2 << Action(CloseFrame{}) << true;
    QTest::newRow("decided frame: a name given") << 2 << Action(CloseFrame{2}) << false;
    QTest::newRow("decided frame: awarded again") << 2 << Action(AwardFrame{1}) << false;
    // A level frame needs a winner named through CloseFrame{1} or CloseFrame{2}; a bare OK and
    // AwardFrame are both refused.
    QTest::newRow("level frame: awarded") << 3 << Action(AwardFrame{1}) << false;
    QTest::newRow("level frame: OK") << 3 << Action(CloseFrame{}) << false;
    QTest::newRow("level frame: player 1") << 3 << Action(CloseFrame{1}) << true;
    QTest::newRow("level frame: player 2") << 3 << Action(CloseFrame{2}) << true;
    QTest::newRow("level frame: player 3") << 3 << Action(CloseFrame{3}) << false;

    // Once the game is over every action in these rows is refused, a new StartGame included.
    QTest::newRow("game over: a red") << 4 << Action(PotRed{}) << false;
    QTest::newRow("game over: end frame") << 4 << Action(EndFrame{}) << false;
    QTest::newRow("game over: frame closed") << 4 << Action(CloseFrame{}) << false;
    QTest::newRow("game over: a new start") << 4 << start << false;
    QTest::newRow("game over: a frame awarded") << 4 << Action(AwardFrame{2}) << false;
}

void TestActions::actionsTakenAsTheGameStands()
{
    QFETCH(int, stage);
    QFETCH(Action, action);
    QFETCH(bool, taken);

    // Built again for each row, and indexed by the stage column: 0 empty, 1 started, 2 player 1
    // ahead 8 to 3, 3 level at 8, 4 game over.
    const GameState stages[] = {GameState{}, startedGame(), frameOver(8, 3), frameOver(8, 8), gameOver()};
    GameState state = stages[stage];
    const GameState before = state;
    // Stamped later than anything the stages were built with (at most started + 3). A taken action
    // must also change the state, so a row marked taken that leaves every field equal fails as
    // well.
    QCOMPARE(apply(state, action, started + 10), taken);
    // An action not taken leaves every field as it was.
    if (!taken)
        QVERIFY(state == before);
    else
        QVERIFY(!(state == before));
}

void TestActions::aDecidedFrameClosesIntoTheNext()
{
    // Player 2 leads 20 to 12; EndFrame moves the winner, player 2, to the table although player 1
    // was there.
    GameState state = frameOver(12, 20);
    QCOMPARE(state.phase, Phase::frameover);
    QCOMPARE(state.outcome, FrameOutcome::player2won);
    // Credited when the frame ends, before the window is answered.
    QCOMPARE(int(state.match.players[1].frameswon), 1);
    QCOMPARE(int(state.match.atthetable), 2);
    QCOMPARE(int(state.frame), 1);

    // The close time becomes frame 2's framestarted; scores and balls are reset, and the frame's
    // winner stays at the table to break off.
    QVERIFY(apply(state, CloseFrame{}, started + 50));
    QCOMPARE(state.phase, Phase::playing);
    QCOMPARE(int(state.frame), 2);
    QCOMPARE(state.framestarted, started + 50);
    QCOMPARE(int(state.match.players[1].score), 0);
    QCOMPARE(int(state.match.redsontable), 15);
    QCOMPARE(int(state.match.atthetable), 2);
    // A default BallsOnTable is what a fresh frame draws.
    QCOMPARE(ballsontable(state.match), BallsOnTable{});
}

void TestActions::theBlackOnTheBlackEndsTheFrameAtOnce()
{
    // No reds, so only the six colours remain, worth 2 + 3 + 4 + 5 + 6 + 7 = 27, all in one break
    // by player 1.
    GameSetup setup;
    setup.redsontable = 0;
    GameState state = startedGame(setup);
    // Potting the black as the last ball ends the frame itself, so no EndFrame is needed before
    // the phase check.
    for (Colour colour : allColours)
        QVERIFY(apply(state, PotColour{colour}, started + 1));
    QCOMPARE(state.phase, Phase::frameover);
    QCOMPARE(state.outcome, FrameOutcome::player1won);
    QCOMPARE(int(state.match.players[0].score), 27);
    // The break that ended the frame is on record before the window shows.
    QCOMPARE(int(state.match.players[0].framehighestbreak), 27);
    QCOMPARE(int(state.match.players[0].gamehighestbreak), 27);
}

void TestActions::aLevelFrameGoesToThePlayerNamed()
{
    // Level at 8: no frame is credited until CloseFrame names one. Naming player 2 credits them,
    // seats them at the table and, at 1 of first to 3, goes on playing.
    GameState state = frameOver(8, 8);
    QCOMPARE(state.outcome, FrameOutcome::drawn);
    QCOMPARE(int(state.match.players[0].frameswon + state.match.players[1].frameswon), 0);
    QVERIFY(apply(state, CloseFrame{2}, started + 9));
    QCOMPARE(int(state.match.players[1].frameswon), 1);
    QCOMPARE(int(state.match.atthetable), 2);
    QCOMPARE(state.phase, Phase::playing);
}

void TestActions::theDecidingFrameEndsTheGame()
{
    // First to 1, so player 1's only frame finishes the game when the frame is closed.
    const GameState state = gameOver();
    QCOMPARE(state.phase, Phase::gameover);
    QCOMPARE(int(state.match.players[0].frameswon), 1);
    // A fresh frame stands behind the end of the game; it is not counted.
    QCOMPARE(int(state.match.redsontable), 15);
    QCOMPARE(int(state.match.players[0].score), 0);
    QCOMPARE(int(state.frame), 1);
}

void TestActions::theGameStartsAtItsFrame_data()
{
    QTest::addColumn<int>("p1frames");
    QTest::addColumn<int>("p2frames");
    QTest::addColumn<int>("frame");
    // The frame number is the frames already won plus one: 0 + 0 + 1 = 1, and 2 + 1 + 1 = 4 for a
    // game taken up at 2-1.
    QTest::newRow("a fresh game") << 0 << 0 << 1;
    QTest::newRow("taken up at 2-1") << 2 << 1 << 4;
    // Negative frames won would give -5 + 0 + 1 = -4; the frame still starts at 1.
    QTest::newRow("frames won below 0") << -5 << 0 << 1;
}

void TestActions::theGameStartsAtItsFrame()
{
    QFETCH(int, p1frames);
    QFETCH(int, p2frames);
    QFETCH(int, frame);
    GameSetup setup;
    setup.p1frameswon = std::int16_t(p1frames);
    setup.p2frameswon = std::int16_t(p2frames);
    // First to 9, so a game taken up at 2-1 is not already over and the phase is playing.
    setup.firstto = 9;
    const GameState state = startedGame(setup);
    QCOMPARE(state.phase, Phase::playing);
    QCOMPARE(int(state.frame), frame);
    QCOMPARE(state.framestarted, started);
}

void TestActions::recordsFollowTheBreaks()
{
    GameState state = startedGame();
    // Player 1 makes red 1 + black 7 = 8. Everything is stamped at the same time, so only the
    // order of the calls matters.
    apply(state, PotRed{}, started);
    apply(state, PotColour{Colour::black}, started);
    // Ended at once, the break of 8 is still on record.
    apply(state, EndOfBreak{}, started);
    QCOMPARE(int(state.match.players[0].framehighestbreak), 8);
    QCOMPARE(int(state.match.players[0].gamehighestbreak), 8);
    // After End of Break the turn has passed, so this red is player 2's frame break of 1.
    apply(state, PotRed{}, started);
    QCOMPARE(int(state.match.players[1].framehighestbreak), 1);
}

void TestActions::describeNamesTheStep_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << Action(StartGame{}) << "Game started";
    QTest::newRow("red") << Action(PotRed{}) << "Red potted";
    QTest::newRow("pink") << Action(PotColour{Colour::pink}) << "Pink potted";
    QTest::newRow("free ball") << Action(FreeBall{}) << "Free ball";
    QTest::newRow("end of break") << Action(EndOfBreak{}) << "End of Break";
    QTest::newRow("foul") << Action(Foul{5}) << "Foul of 5";
    QTest::newRow("foul and a miss") << Action(Foul{4, true}) << "Foul and a miss of 4";
    QTest::newRow("play again") << Action(PlayAgain{}) << "Play Again";
    QTest::newRow("frame awarded") << Action(AwardFrame{2}) << "Frame awarded to player 2";
    // The text of ChangeScores carries no numbers.
    QTest::newRow("scores") << Action(ChangeScores{}) << "Change Scores";
    QTest::newRow("end frame") << Action(EndFrame{}) << "End Frame";
    // CloseFrame reads "End of Frame" whichever player it names.
    QTest::newRow("frame closed") << Action(CloseFrame{1}) << "End of Frame";
}

void TestActions::describeNamesTheStep()
{
    QFETCH(Action, action);
    QFETCH(QString, text);
    // describe returns a std::string, turned into a QString for the comparison.
    QCOMPARE(QString::fromStdString(describe(action)), text);
}

// The scoring code needs no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(TestActions)
#include "tst_actions.moc"

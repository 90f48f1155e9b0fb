// The record of a game read from its actions: frames with their results,
// times, breaks and fouls; free balls, fouls in a break, changed scores, a
// level frame settled on the re-spotted black, misses, Play Again and an
// awarded frame, who broke off; steps taken back left out.

#include <QtTest>

#include "record.h"

using namespace scoring;
using namespace scoring::action;
using history::Step;

Q_DECLARE_METATYPE(scoring::Rulebook)

namespace {

constexpr std::int64_t minute = 60'000;
constexpr std::int64_t start = 1'765'540'800'000;

// The steps of a game, a minute apart, from its start.
std::vector<Step> game(const std::vector<Action> &actions, GameSetup setup = {})
{
    std::vector<Step> steps{{StartGame{setup}, start}};
    std::int64_t time = start;
    for (const Action &action : actions)
        steps.push_back({action, time += minute});
    return steps;
}

std::vector<std::pair<int, int>> breaksOf(const record::Frame &frame)
{
    std::vector<std::pair<int, int>> made;
    for (const record::Break &each : frame.breaks)
        made.emplace_back(each.player, each.points);
    return made;
}

const Action red = PotRed{};
const Action black = PotColour{Colour::black};
const Action pink = PotColour{Colour::pink};
const Action blue = PotColour{Colour::blue};
const Action miss = EndOfBreak{};

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void aFrameWithFreeBallsAndAFoulInABreak();
    void changedScoresMakeNoBreak();
    void aLevelFrameSettledOnTheBlack_data();
    void aLevelFrameSettledOnTheBlack();
    void missesPlayAgainAndAnAwardedFrame();
    void breaksOfTwentyAndOver();
    void stepsTakenBackAreLeftOut();
    void theGameAsAWhole();
    void aGameInPlay();
};

void TestRecord::aFrameWithFreeBallsAndAFoulInABreak()
{
    // Player 1: a red and the black, 8, then a foul of 4 ends the break.
    // Player 2: a free ball taken as a red, the blue, 6, then a miss. Player
    // 1: a red, and End Frame.
    const record::Game played =
        record::read(game({red, black, Foul{4}, FreeBall{}, blue, miss, red, EndFrame{}, CloseFrame{}}));
    QCOMPARE(played.frames.size(), std::size_t(2));
    const record::Frame &frame = played.frames.front();
    QCOMPARE(frame.number, 1);
    QVERIFY(frame.finished);
    QCOMPARE(frame.winner, 2);
    QCOMPARE(frame.brokeoff, 1);
    QCOMPARE(int(frame.players[0].score), 9);
    QCOMPARE(int(frame.players[1].score), 10);
    QCOMPARE(breaksOf(frame), (std::vector<std::pair<int, int>>{{1, 8}, {2, 6}, {1, 1}}));
    QCOMPARE(frame.breaks[0].started, start + minute);
    QCOMPARE(frame.breaks[0].ended, start + 3 * minute); // the foul
    QCOMPARE(frame.breaks[2].ended, start + 8 * minute); // End Frame
    QCOMPARE(int(frame.players[0].highestBreak), 8);
    QCOMPARE(int(frame.players[0].fouls), 1);
    QCOMPARE(int(frame.players[0].foulPoints), 4);
    QCOMPARE(frame.started, start);
    QCOMPARE(frame.ended, start + 8 * minute);
    QCOMPARE(frame.length(), 8 * minute);
    // The course: the start, then every step that moved a score.
    QCOMPARE(frame.course.front(), (record::ScoreAt{start, 0, 0}));
    QCOMPARE(frame.course.back(), (record::ScoreAt{start + 7 * minute, 9, 10}));
    QCOMPARE(frame.course.size(), std::size_t(7));
    // The next frame starts when this one closes, broken off by player 2.
    QCOMPARE(played.frames.back().started, start + 9 * minute);
    QCOMPARE(played.frames.back().brokeoff, 2);
    QVERIFY(!played.frames.back().finished);
}

void TestRecord::changedScoresMakeNoBreak()
{
    const record::Game played = record::read(game({red, black, ChangeScores{30, 2, 14}, miss}));
    const record::Frame &frame = played.frames.front();
    QCOMPARE(breaksOf(frame), (std::vector<std::pair<int, int>>{{1, 8}}));
    QCOMPARE(int(frame.players[0].score), 30);
    QCOMPARE(frame.course.back(), (record::ScoreAt{start + 3 * minute, 30, 2}));
}

void TestRecord::aLevelFrameSettledOnTheBlack_data()
{
    QTest::addColumn<scoring::Rulebook>("rules");
    QTest::addColumn<int>("score"); // the winner's, in the record
    QTest::addColumn<bool>("respotted");
    // The re-spotted black counts its 7 to the player who won it.
    QTest::newRow("the referee's rules") << Rulebook::referee << 15 << true;
    QTest::newRow("a game kept under the simplified rules") << Rulebook::simplified << 8 << false;
}

void TestRecord::aLevelFrameSettledOnTheBlack()
{
    QFETCH(scoring::Rulebook, rules);
    QFETCH(int, score);
    QFETCH(bool, respotted);
    GameSetup setup;
    setup.firstto = 1;
    setup.rules = rules;
    const record::Game played = record::read(game({ChangeScores{8, 8, 15}, EndFrame{}, CloseFrame{2}}, setup));
    QCOMPARE(played.frames.size(), std::size_t(1));
    const record::Frame &frame = played.frames.front();
    QCOMPARE(frame.winner, 2);
    QCOMPARE(int(frame.players[0].score), 8);
    QCOMPARE(int(frame.players[1].score), score);
    QCOMPARE(frame.respotted, respotted);
    QCOMPARE(frame.course.back().p2score, std::int16_t(score));
    // The frame ends with its re-spotted black.
    QCOMPARE(frame.ended, start + (respotted ? 3 : 2) * minute);
    QCOMPARE(played.totalPoints[1], std::int32_t(score));
    QVERIFY(played.finished);
    QCOMPARE(played.winner, 2);
    QCOMPARE(played.framesWon, (std::array<std::int16_t, 2>{0, 1}));
}

void TestRecord::missesPlayAgainAndAnAwardedFrame()
{
    // Player 1 misses three times in a row, put back in after the first two;
    // the referee awards the frame to player 2 at 0-12.
    const Action missed = Foul{4, true};
    const record::Game played =
        record::read(game({missed, PlayAgain{}, missed, PlayAgain{}, missed, AwardFrame{2}, CloseFrame{}}));
    const record::Frame &frame = played.frames.front();
    QVERIFY(frame.awarded);
    QVERIFY(frame.finished);
    QCOMPARE(frame.winner, 2);
    QCOMPARE(int(frame.players[0].score), 0);
    QCOMPARE(int(frame.players[1].score), 12);
    QCOMPARE(int(frame.players[0].misses), 3);
    QCOMPARE(int(frame.players[0].playedAgain), 2);
    QCOMPARE(int(frame.players[0].fouls), 3);
    QCOMPARE(int(frame.players[1].misses), 0);
    // The game's totals add them up.
    QCOMPARE(played.misses, (std::array<std::int16_t, 2>{3, 0}));
    QCOMPARE(played.playedAgain, (std::array<std::int16_t, 2>{2, 0}));
    QCOMPARE(frame.ended, start + 6 * minute);
    QVERIFY(!played.frames.back().awarded);
}

void TestRecord::stepsTakenBackAreLeftOut()
{
    history::History kept;
    for (const Step &step : game({red, black, miss}))
        kept.apply(step.action, step.time);
    kept.undo(); // the miss
    kept.undo(); // the black
    kept.apply(pink, start + 10 * minute);
    kept.apply(miss, start + 11 * minute);
    const record::Game played = record::read(kept.done());
    QCOMPARE(breaksOf(played.frames.front()), (std::vector<std::pair<int, int>>{{1, 7}}));
    QCOMPARE(int(played.frames.front().players[0].score), 7);
    QCOMPARE(played.lastPlayed, start + 11 * minute);
}

void TestRecord::theGameAsAWhole()
{
    // Frame 1: a break of 27 to player 1 (the colours, set up with no
    // reds), won. Frame 2, broken off by player 2 with a miss: player 1's 5,
    // then a break of 56 to player 2, won.
    GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bea";
    setup.firstto = 2;
    setup.redsontable = 0;
    std::vector<Action> actions;
    for (Colour colour : allColours)
        actions.push_back(PotColour{colour});
    actions.push_back(CloseFrame{});
    actions.push_back(miss);
    actions.push_back(red);
    actions.push_back(PotColour{Colour::brown});
    actions.push_back(miss);
    for (int pair = 0; pair < 7; ++pair) {
        actions.push_back(red);
        actions.push_back(black);
    }
    actions.push_back(miss);
    actions.push_back(EndFrame{});
    actions.push_back(CloseFrame{});
    const record::Game played = record::read(game(actions, setup));

    QCOMPARE(played.names, (std::array<std::string, 2>{"Ann", "Bea"}));
    QCOMPARE(int(played.bestof), 3);
    QCOMPARE(played.frames.size(), std::size_t(3));
    QCOMPARE(played.frames[0].winner, 1);
    QCOMPARE(played.frames[1].winner, 2);
    // Break-off in turn.
    QCOMPARE(played.frames[0].brokeoff, 1);
    QCOMPARE(played.frames[1].brokeoff, 2);
    QCOMPARE(played.frames[2].brokeoff, 1);
    QVERIFY(!played.finished);
    QCOMPARE(played.framesWon, (std::array<std::int16_t, 2>{1, 1}));
    QCOMPARE(played.totalPoints, (std::array<std::int32_t, 2>{27 + 5, 56}));
    QCOMPARE(played.highestBreak, (std::array<std::int16_t, 2>{27, 56}));
    QCOMPARE(played.breaksOf(20).size(), std::size_t(2));
    QCOMPARE(int(played.breaksOf(50).front().points), 56);
    QCOMPARE(played.breaksOf(50).front().player, 2);
    QCOMPARE(played.breaksOf(50).front().frame, 2);
    QVERIFY(played.breaksOf(100).empty());
    // Frame 1 took 6 minutes, frame 2 from its start at minute 7 to End
    // Frame at minute 27: 20 minutes.
    QCOMPARE(played.frames[0].length(), 6 * minute);
    QCOMPARE(played.frames[1].length(), 20 * minute);
    QCOMPARE(played.averageFrameLength(), 13 * minute);
}

void TestRecord::aGameInPlay()
{
    // A break still running counts as it stands; nothing is over.
    const record::Game played = record::read(game({red, black, red}));
    QCOMPARE(played.frames.size(), std::size_t(1));
    QVERIFY(!played.frames.front().finished);
    QCOMPARE(played.frames.front().ended, std::int64_t(0));
    QCOMPARE(breaksOf(played.frames.front()), (std::vector<std::pair<int, int>>{{1, 9}}));
    QCOMPARE(played.totalPoints, (std::array<std::int32_t, 2>{9, 0}));
    QCOMPARE(played.averageFrameLength(), std::int64_t(0));
    QVERIFY(record::read({}).frames.empty());
}

void TestRecord::breaksOfTwentyAndOver()
{
    // Player 1 makes 19 and misses; player 2 makes 20 and misses.
    const Action yellow = PotColour{Colour::yellow};
    const Action green = PotColour{Colour::green};
    const record::Game played =
        record::read(game({red, black, red, black, red, yellow, miss, red, black, red, black, red, green, miss}));
    QCOMPARE(breaksOf(played.frames.front()), (std::vector<std::pair<int, int>>{{1, 19}, {2, 20}}));
    const std::vector<record::Break> twentyAndOver = played.breaksOf(20);
    QCOMPARE(twentyAndOver.size(), std::size_t(1));
    QCOMPARE(int(twentyAndOver.front().points), 20);
    QCOMPARE(played.breaksOf(19).size(), std::size_t(2));
}

QTEST_APPLESS_MAIN(TestRecord)
#include "tst_record.moc"

// A game summed up for the players' figures, from its steps: a century, a
// 50 with a free ball in it, an awarded frame, a re-spotted black and a
// frame in play; steps taken back left out; players over several games, a
// spelling merged into another player; a game taken up mid-match
// through, counting its frames as it ended and the rest as seen; and a
// handicap, whose starts are no points scored.

#include <QtTest>

#include "LeagueGames.h"
#include "history.h"

using namespace leaguegames;
using scoring::Action;
using scoring::Colour;

namespace {

const Action red = PotRed{};
const Action black = PotColour{Colour::black};
const Action miss = EndOfBreak{};

void redsAndBlacks(int pairs, std::vector<Action> &actions)
{
    for (int pair = 0; pair < pairs; ++pair) {
        actions.push_back(red);
        actions.push_back(black);
    }
}

// Ann and Bea, first to 4, at 2-2 with the fifth frame in play:
//   1 (Ann breaks off): Ann 104, End Frame at minute 27. 27 minutes.
//   2 (Bea): Bea fouls (4); Ann takes a free ball, the black and six reds
//     and blacks, 56; a miss, End Frame at minute 45, 60-0. 17 minutes.
//   3 (Ann): Ann fouls (5), the frame awarded to Bea at minute 48. 2 minutes.
//   4 (Bea): the scores set to 8-8, End Frame, and Bea wins the re-spotted
//     black at minute 52: 8-15. 3 minutes.
//   5 (Ann): a red and the black, her break of 8 still running.
std::vector<history::Step> fourFramesAndOneInPlay()
{
    std::vector<Action> actions;
    redsAndBlacks(13, actions);
    actions.insert(actions.end(), {EndFrame{}, CloseFrame{}, Foul{4}, FreeBall{}, black});
    redsAndBlacks(6, actions);
    actions.insert(actions.end(), {miss, EndFrame{}, CloseFrame{}, Foul{5}, AwardFrame{2}, CloseFrame{},
                                   ChangeScores{8, 8, 15}, EndFrame{}, CloseFrame{2}, red, black});
    return steps(actions, setup("Ann", "Bea", 4));
}

league::GameFigures game(std::int64_t number, const std::string &one, const std::string &two, int winner,
                         std::int64_t at, const std::string &oneKey, const std::string &twoKey)
{
    std::vector<Action> actions;
    redsAndBlacks(winner == 1 ? 3 : 0, actions); // a break of 24 to player 1 when they win
    if (winner == 2)
        actions.push_back(ChangeScores{0, 30, 15});
    actions.insert(actions.end(), {EndFrame{}, CloseFrame{}});
    league::GameFigures figures = league::figuresOf(record::read(steps(actions, setup(one, two, 1), at)), number);
    figures.sides[0].key = oneKey;
    figures.sides[1].key = twoKey;
    return figures;
}

} // namespace

class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void aGameSummedUp();
    void stepsTakenBackAreLeftOut();
    void playersOverTheirGames();
    void aPlayersPage();
    void aGameTakenUpMidMatch();
    void startsAreNoPointsScored();
};

void TestFigures::aGameSummedUp()
{
    const league::GameFigures figures = league::figuresOf(record::read(fourFramesAndOneInPlay()), 7);
    QCOMPARE(figures.game, std::int64_t(7));
    QCOMPARE(figures.started, start);
    QCOMPARE(figures.lastPlayed, start + 54 * minute);
    QVERIFY(!figures.finished);
    QCOMPARE(figures.winner, 0);
    QCOMPARE(int(figures.framesFinished), 4);
    QCOMPARE(figures.framesTime, (27 + 17 + 2 + 3) * minute);

    const league::Side &ann = figures.sides[0];
    QCOMPARE(ann.name, std::string("Ann"));
    QVERIFY(ann.key.empty());
    QCOMPARE(int(ann.framesWon), 2);
    QCOMPARE(int(ann.framesLost), 2);
    // Every frame's points, Bea's foul of 4 and the frame in play included.
    QCOMPARE(ann.points, 104 + 60 + 0 + 8 + 8);
    QCOMPARE(int(ann.highestBreak), 104);
    QCOMPARE(int(ann.breaks100), 1);
    QCOMPARE(int(ann.breaks50), 1); // the 56, its free ball counted
    // The 8 running in the frame in play is a break, but under 10.
    QCOMPARE(ann.breaks10, 2);
    QCOMPARE(ann.breaks10Points, 104 + 56);
    QCOMPARE(int(ann.fouls), 1);
    QCOMPARE(int(ann.foulPoints), 5);

    const league::Side &bea = figures.sides[1];
    QCOMPARE(int(bea.framesWon), 2);
    QCOMPARE(int(bea.framesLost), 2);
    // The frame awarded at 0-5, the re-spotted black's 7 in the 15.
    QCOMPARE(bea.points, 5 + 15);
    QCOMPARE(int(bea.highestBreak), 0);
    QCOMPARE(bea.breaks10, 0);
    QCOMPARE(int(bea.fouls), 1);
    QCOMPARE(int(bea.foulPoints), 4);

    QCOMPARE(figures.breaks50.size(), std::size_t(2));
    QCOMPARE(int(figures.breaks50[0].points), 104);
    QCOMPARE(figures.breaks50[1].frame, 2);
    QCOMPARE(figures.breaks50[1].player, 1);

    // Kept as a line of numbers, and read back the same; the number and the
    // names are kept with the game itself.
    std::optional<league::GameFigures> kept = league::fromStored(league::stored(figures));
    QVERIFY(kept);
    kept->game = figures.game;
    kept->sides[0].name = ann.name;
    kept->sides[1].name = bea.name;
    QCOMPARE(*kept, figures);
    QVERIFY(!league::fromStored("1 2 x"));
    QVERIFY(!league::fromStored("99 " + league::stored(figures).substr(2)));
    QVERIFY(!league::fromStored({}));
}

void TestFigures::stepsTakenBackAreLeftOut()
{
    // Seven reds and blacks, 56, the last two pots taken back and a miss
    // played instead: a break of 48, under 50.
    history::History kept;
    std::vector<Action> actions;
    redsAndBlacks(7, actions);
    for (const history::Step &step : steps(actions, setup("Ann", "Bea", 1)))
        kept.apply(step.action, step.time);
    kept.undo();
    kept.undo();
    kept.apply(miss, start + 20 * minute);
    const league::GameFigures figures = league::figuresOf(record::read(kept.done()), 1);
    QCOMPARE(int(figures.sides[0].highestBreak), 48);
    QCOMPARE(figures.sides[0].points, 48);
    QCOMPARE(int(figures.sides[0].breaks50), 0);
    QVERIFY(figures.breaks50.empty());
}

void TestFigures::playersOverTheirGames()
{
    // Ann beats Bea; "ann " (the same player) loses to Cy; "Annie", merged
    // into Ann, beats Bea last. A game in play counts its frames but is
    // not played.
    std::vector<league::GameFigures> games{
        game(1, "Ann", "Bea", 1, start, "ann", "bea"),
        game(2, "Cy", "ann ", 1, start + 60 * minute, "cy", "ann"),
        game(3, "Annie", "Bea", 1, start + 120 * minute, "ann", "bea"),
        league::figuresOf(record::read(fourFramesAndOneInPlay()), 4),
    };
    games[3].sides[0].key = "ann";
    games[3].sides[1].key = "bea";
    // The game in play was started first, and played until minute 54.
    const std::vector<league::PlayerRecord> all = league::players(games);
    QCOMPARE(all.size(), std::size_t(3));
    const league::PlayerRecord &ann = all[0];
    QCOMPARE(ann.key, std::string("ann"));
    QCOMPARE(ann.name, std::string("Annie"));
    QCOMPARE(ann.spellings, (std::vector<std::string>{"Ann", "Annie", "ann "}));
    QCOMPARE(ann.played, 3);
    QCOMPARE(ann.won, 2);
    QCOMPARE(ann.framesWon, 2 + 2);
    QCOMPARE(ann.framesLost, 1 + 2);
    QCOMPARE(ann.points, std::int64_t(24 + 0 + 24 + 180));
    QCOMPARE(ann.highestBreak, 104);
    QCOMPARE(ann.breaks50, 2);
    QCOMPARE(ann.breaks100, 1);
    QCOMPARE(ann.averageBreak, (24 + 24 + 104 + 56) / 4.0);
    // Fouls over the frames over: 7 of them.
    QCOMPARE(ann.foulsPerFrame, 1 / 7.0);
    QCOMPARE(ann.foulPointsPerFrame, 5 / 7.0);
    // Three frames of 7 minutes, and the 49 of the game in play's four.
    QCOMPARE(ann.averageFrameTime, (7 + 7 + 7 + 49) * minute / 7);
    QCOMPARE(ann.lastGame, std::int64_t(3));
    QCOMPARE(ann.lastPlayed, start + 128 * minute);

    const league::PlayerRecord &cy = all[2];
    QCOMPARE(cy.name, std::string("Cy"));
    QCOMPARE(cy.averageBreak, 24.0);
    QCOMPARE(cy.foulsPerFrame, 0.0);
    QVERIFY(league::players({}).empty());
}

void TestFigures::aPlayersPage()
{
    const std::vector<league::GameFigures> games{
        game(1, "Ann", "Bea", 1, start, "ann", "bea"),
        game(2, "Cy", "Ann", 1, start + 60 * minute, "cy", "ann"),
    };
    const std::optional<league::PlayerPage> page = league::page(games, "ann");
    QVERIFY(page);
    QCOMPARE(page->record.played, 2);
    QCOMPARE(page->games.size(), std::size_t(2));
    // Last played first.
    const league::PlayedGame &lost = page->games[0];
    QCOMPARE(lost.game, std::int64_t(2));
    QCOMPARE(lost.opponent, std::string("Cy"));
    QCOMPARE(lost.framesFor, 0);
    QCOMPARE(lost.framesAgainst, 1);
    QVERIFY(lost.finished);
    QVERIFY(!lost.won);
    QCOMPARE(page->games[1].won, true);
    QCOMPARE(page->games[1].highestBreak, 24);
    QVERIFY(!league::page(games, "nobody"));
}

void TestFigures::aGameTakenUpMidMatch()
{
    // Set up at 2-1 in frames and 40-10 in the fourth, first to 3: Ann makes
    // 8 and wins the frame, and the game 3-1.
    scoring::GameSetup takenUp = setup("Ann", "Bea", 3);
    takenUp.p1frameswon = 2;
    takenUp.p2frameswon = 1;
    takenUp.p1score = 40;
    takenUp.p2score = 10;
    league::GameFigures figures =
        league::figuresOf(record::read(steps({red, black, miss, EndFrame{}, CloseFrame{}}, takenUp)), 1);
    figures.sides[0].key = "ann";
    figures.sides[1].key = "bea";
    QVERIFY(figures.finished);
    // The frames as the game ended, those before it was taken up among them.
    QCOMPARE(int(figures.sides[0].framesWon), 3);
    QCOMPARE(int(figures.sides[0].framesLost), 1);
    QCOMPARE(int(figures.sides[1].framesWon), 1);
    QCOMPARE(int(figures.sides[1].framesLost), 3);
    // Everything else as seen: the 8 scored, not the 40 it was set up with,
    // and the one frame on record for the figures over frames.
    QCOMPARE(figures.sides[0].points, 8);
    QCOMPARE(figures.sides[1].points, 0);
    QCOMPARE(int(figures.framesFinished), 1);
    QCOMPARE(figures.framesTime, 4 * minute);

    const league::PlayerRecord ann = league::players({figures}).front();
    QCOMPARE(ann.framesWon, 3);
    QCOMPARE(ann.framesLost, 1);
    QCOMPARE(ann.points, std::int64_t(8));
    QCOMPARE(ann.highestBreak, 8);
    QCOMPARE(ann.averageFrameTime, 4 * minute);
    const league::PlayedGame played = league::page({figures}, "bea")->games.front();
    QCOMPARE(played.framesFor, 1);
    QCOMPARE(played.framesAgainst, 3);

    // Kept as the game ended; a line kept by the layout before, which
    // counted the frames on record alone, is not read as this one.
    const std::string kept = league::stored(figures);
    QCOMPARE(int(league::fromStored(kept)->sides[0].framesWon), 3);
    QVERIFY(!league::fromStored("1 " + kept.substr(kept.find(' ') + 1)));
}

void TestFigures::startsAreNoPointsScored()
{
    // Taken up at 50-0 in the first frame, Bea breaking off, with starts of
    // 30 and -10: each scores 8 in it, and Ann wins 58-8. The second frame
    // begins at 30-(-10): Ann makes 8 and fouls for 4, and wins 38-(-6).
    scoring::GameSetup handicap = setup("Ann", "Bea", 2);
    handicap.p1score = 50;
    handicap.p1start = 30;
    handicap.p2start = -10;
    handicap.brokeoff = 2;
    const record::Game game = record::read(steps({red, black, miss, red, black, miss, EndFrame{}, CloseFrame{}, red,
                                                  black, scoring::action::Foul{4}, EndFrame{}, CloseFrame{}},
                                                 handicap));
    QVERIFY(game.finished);
    QCOMPARE(game.frames.at(0).players[0].score, 58);
    QCOMPARE(game.frames.at(1).players[1].score, -6);
    // The record's points are its frames' scores added up, starts and all.
    QCOMPARE(game.totalPoints, (std::array<std::int32_t, 2>{96, 2}));
    const league::GameFigures figures = league::figuresOf(game, 1);
    QCOMPARE(figures.sides[0].points, 16);
    QCOMPARE(figures.sides[1].points, 12);
    QCOMPARE(int(figures.sides[0].highestBreak), 8);
}

QTEST_APPLESS_MAIN(TestFigures)
#include "tst_figures.moc"

// The history of a game: every step taken back restores the state before it,
// field for field; put back, the state after it; a new action drops what
// could have been put back; and the events played again rebuild the whole
// history.

#include <QtTest>

#include "RandomPlay.h"
#include "history.h"

using namespace scoring;
using namespace scoring::action;
using history::Event;
using history::History;

namespace {

constexpr std::int64_t at = 1'765'000'000'000;

History started(GameSetup setup = {})
{
    History game;
    game.apply(StartGame{setup}, at);
    return game;
}

QString text(const std::optional<std::string> &words)
{
    return words ? QString::fromStdString(*words) : QStringLiteral("(none)");
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void everyStepTakenBackAndPutBack();
    void aNewActionDropsWhatCouldBePutBack();
    void theStartIsNeverTakenBack();
    void undoAndRedoSayWhatTheyWouldDo_data();
    void undoAndRedoSayWhatTheyWouldDo();
    void stepsThatChangeNothingAreNotRecorded();
    void undoReachesAcrossTheFrameAndTheGame();
    void eventsPlayedAgainRebuildTheHistory();
    void aStepPutBackKeepsItsTime();
};

void TestHistory::everyStepTakenBackAndPutBack()
{
    // Random whole games: after every action, undo gives exactly the state
    // before it and redo exactly the state after it.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        randomplay::Operator player(seed);
        History game;
        for (int i = 0; i < 3000 && game.state().phase != Phase::gameover; ++i) {
            const Event event = player.next(game);
            if (event.kind != Event::Kind::action)
                continue;
            const GameState before = game.state();
            if (!game.apply(event.step.action, event.step.time))
                continue;
            const GameState after = game.state();
            if (!game.canUndo())
                continue; // the start
            QVERIFY(game.undo());
            QVERIFY2(game.state() == before, qPrintable(QStringLiteral("seed %1, step %2").arg(seed).arg(i)));
            QVERIFY(game.redo());
            QVERIFY2(game.state() == after, qPrintable(QStringLiteral("seed %1, step %2").arg(seed).arg(i)));
        }
    }
}

void TestHistory::aNewActionDropsWhatCouldBePutBack()
{
    History game = started();
    game.apply(PotRed{}, at + 1);
    game.apply(PotColour{Colour::pink}, at + 2);
    QVERIFY(game.undo());
    QVERIFY(game.undo());
    QCOMPARE(game.undone().size(), std::size_t(2));
    QVERIFY(game.apply(EndOfBreak{}, at + 3));
    QVERIFY(!game.canRedo());
    QVERIFY(!game.redo());
    QCOMPARE(int(game.state().match.players[0].score), 0);
    QCOMPARE(int(game.state().match.atthetable), 2);
    QCOMPARE(game.doneCount(), std::size_t(2));
}

void TestHistory::aStepPutBackKeepsItsTime()
{
    // A frame closed at a time of its own, taken back and put back later:
    // the next frame starts when the frame was closed, not when it was put
    // back, and the step keeps its time.
    History game = started();
    game.apply(EndFrame{}, at + 10);
    game.apply(CloseFrame{1}, at + 20);
    QVERIFY(game.undo());
    QCOMPARE(game.undone().back().time, at + 20);
    QVERIFY(game.redo());
    QCOMPARE(game.state().framestarted, at + 20);
    QCOMPARE(game.done().back(), (history::Step{CloseFrame{1}, at + 20}));
}

void TestHistory::theStartIsNeverTakenBack()
{
    History game;
    QVERIFY(!game.canUndo());
    QVERIFY(!game.undo());
    game.apply(StartGame{}, at);
    QVERIFY(!game.canUndo());
    QVERIFY(!game.undo());
    QCOMPARE(game.state().phase, Phase::playing);
    QVERIFY(!game.undoText());
}

// clang-format off
void TestHistory::undoAndRedoSayWhatTheyWouldDo_data()
{
    QTest::addColumn<int>("undos");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    // After: a red, the pink, End of Break.
    QTest::newRow("nothing taken back") << 0 << "Undo End of Break" << "(none)";
    QTest::newRow("one taken back") << 1 << "Undo Pink potted" << "Redo End of Break";
    QTest::newRow("two taken back") << 2 << "Undo Red potted" << "Redo Pink potted";
    QTest::newRow("back to the start") << 3 << "(none)" << "Redo Red potted";
}
// clang-format on

void TestHistory::undoAndRedoSayWhatTheyWouldDo()
{
    QFETCH(int, undos);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    History game = started();
    game.apply(PotRed{}, at + 1);
    game.apply(PotColour{Colour::pink}, at + 2);
    game.apply(EndOfBreak{}, at + 3);
    for (int i = 0; i < undos; ++i)
        QVERIFY(game.undo());
    QCOMPARE(text(game.undoText()), undo);
    QCOMPARE(text(game.redoText()), redo);
}

void TestHistory::stepsThatChangeNothingAreNotRecorded()
{
    History game = started();
    game.apply(PotRed{}, at + 1);
    QVERIFY(game.undo());
    // Refused: not on, a cancelled foul, scores as they stand. The step that
    // could be put back stays.
    QVERIFY(!game.apply(PotColour{Colour::black}, at + 2));
    QVERIFY(!game.apply(Foul{0}, at + 3));
    QVERIFY(!game.apply(ChangeScores{0, 0, 15}, at + 4));
    QCOMPARE(game.doneCount(), std::size_t(1));
    QVERIFY(game.canRedo());
}

void TestHistory::undoReachesAcrossTheFrameAndTheGame()
{
    GameSetup setup;
    setup.firstto = 1;
    History game = started(setup);
    game.apply(ChangeScores{8, 8, 15}, at + 1);
    const GameState playing = game.state();
    game.apply(EndFrame{}, at + 2);
    const GameState asked = game.state();
    game.apply(CloseFrame{2}, at + 3);
    QCOMPARE(game.state().phase, Phase::gameover);

    // Back from the end of the game to the level frame asking for its
    // winner, then to the frame in play.
    QVERIFY(game.undo());
    QVERIFY(game.state() == asked);
    QVERIFY(game.undo());
    QVERIFY(game.state() == playing);
    // Settled the other way this time.
    QVERIFY(game.redo());
    QVERIFY(game.apply(CloseFrame{1}, at + 4));
    QCOMPARE(int(game.state().match.players[0].frameswon), 1);
    QCOMPARE(int(game.state().match.players[1].frameswon), 0);
}

void TestHistory::eventsPlayedAgainRebuildTheHistory()
{
    for (std::uint64_t seed = 100; seed <= 120; ++seed) {
        randomplay::Operator player(seed);
        History game;
        std::vector<Event> events;
        for (int i = 0; i < 2000 && game.state().phase != Phase::gameover; ++i) {
            const Event event = player.next(game);
            if (game.play(event))
                events.push_back(event);
        }
        History again;
        for (const Event &event : events)
            QVERIFY(again.play(event));
        QVERIFY(again.state() == game.state());
        QVERIFY(again.done() == game.done());
        QVERIFY(again.undone() == game.undone());
    }
}

QTEST_APPLESS_MAIN(TestHistory)
#include "tst_history.moc"

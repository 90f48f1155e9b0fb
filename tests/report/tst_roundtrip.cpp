// Every kind of step, by either player and in every stage of a game, read
// back as it was written: from the journal on disk, and from a JSON record.
// Each case is a game brought to a stage, then the step, then the step taken
// back and put back again, each at a time of its own.

#include <QTemporaryDir>
#include <QtTest>

#include "JsonRecord.h"
#include "journal.h"

using namespace scoring;
using namespace scoring::action;
using history::Event;

Q_DECLARE_METATYPE(std::vector<history::Event>)

namespace {

constexpr std::int64_t start = 1'765'540'800'000;

// Where a game is brought before the step: its rules, and the steps there.
struct Stage
{
    const char *name;
    Rulebook rules;
    std::vector<Action> steps;
};

Action scoresOf(std::int16_t p1, std::int16_t p2)
{
    return ChangeScores{p1, p2, 0};
}

const std::vector<Stage> &stages()
{
    static const std::vector<Stage> all = {
        {"player 1 at the table", Rulebook::referee, {}},
        {"player 2 at the table", Rulebook::referee, {EndOfBreak{}}},
        {"player 1 fouled by player 2", Rulebook::referee, {EndOfBreak{}, Foul{5, false}}},
        {"player 2 fouled by player 1, a miss", Rulebook::referee, {Foul{4, true}}},
        {"player 1 on a colour", Rulebook::referee, {PotRed{}}},
        {"player 2 on a colour", Rulebook::referee, {EndOfBreak{}, PotRed{}}},
        {"a frame won by player 1", Rulebook::referee, {scoresOf(9, 0), EndFrame{}}},
        {"a frame won by player 2", Rulebook::referee, {scoresOf(0, 9), EndFrame{}}},
        {"a level frame", Rulebook::referee, {scoresOf(7, 7), EndFrame{}}},
        {"the game won by player 2", Rulebook::referee, {scoresOf(0, 9), EndFrame{}, CloseFrame{}}},
        {"simplified rules, player 2 at the table", Rulebook::simplified, {EndOfBreak{}}},
        {"simplified rules, a level frame", Rulebook::simplified, {scoresOf(7, 7), EndFrame{}}},
    };
    return all;
}

// One of every kind of step, with each player where it names one.
const std::vector<std::pair<const char *, Action>> &steps()
{
    static const std::vector<std::pair<const char *, Action>> all = {
        {"a red", PotRed{}},
        {"the black", PotColour{Colour::black}},
        {"a free ball", FreeBall{}},
        {"End of Break", EndOfBreak{}},
        {"a foul", Foul{7, false}},
        {"a foul and a miss", Foul{4, true}},
        {"Play Again", PlayAgain{}},
        {"Change Scores", ChangeScores{-3, 120, 9}},
        {"End Frame", EndFrame{}},
        {"End of Frame answered", CloseFrame{0}},
        {"a level frame to player 1", CloseFrame{1}},
        {"a level frame to player 2", CloseFrame{2}},
        {"the frame awarded to player 1", AwardFrame{1}},
        {"the frame awarded to player 2", AwardFrame{2}},
    };
    return all;
}

Event at(std::int64_t time, const Action &action)
{
    return {Event::Kind::action, {action, time}};
}

Event back(std::int64_t time, Event::Kind kind)
{
    return {kind, {{}, time}};
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void everyStepReadsBackAsWritten_data();
    void everyStepReadsBackAsWritten();
};

void TestRoundTrip::everyStepReadsBackAsWritten_data()
{
    QTest::addColumn<std::vector<Event>>("events");
    QSet<QString> taken;
    for (const Stage &stage : stages()) {
        for (const auto &[name, step] : steps()) {
            GameSetup setup;
            setup.player1name = "Ann";
            setup.player2name = "Bea \"B\" Lindqvist, Jr.";
            setup.firstto = 1;
            setup.rules = stage.rules;
            std::int64_t time = start;
            std::vector<Event> events{at(time, StartGame{setup})};
            for (const Action &before : stage.steps)
                events.push_back(at(time += 1'000, before));
            history::History game;
            for (const Event &event : events)
                QVERIFY(game.play(event));
            // A step the stage does not take is no case: nothing is written.
            const Event event = at(time += 1'000, step);
            if (!game.play(event))
                continue;
            events.push_back(event);
            events.push_back(back(time += 1'000, Event::Kind::undo));
            events.push_back(back(time += 1'000, Event::Kind::redo));
            QTest::addRow("%s: %s", stage.name, name) << events;
            taken.insert(QString::fromLatin1(name));
        }
    }
    // Every kind of step is in the table, in some stage that takes it.
    for (const auto &[name, step] : steps())
        QVERIFY2(taken.contains(QString::fromLatin1(name)), name);
}

void TestRoundTrip::everyStepReadsBackAsWritten()
{
    QFETCH(std::vector<Event>, events);
    history::History played;
    for (const Event &event : events)
        QVERIFY(played.play(event));

    // The journal: written as the game was played, read back by another.
    QTemporaryDir folder;
    std::string error;
    {
        auto journal = journal::Journal::open(folder.path().toStdString(), error);
        QVERIFY2(journal, error.c_str());
        journal->beginGame();
        history::History writing;
        for (const Event &event : events) {
            writing.play(event);
            QVERIFY2(journal->write(event, writing.state(), error), error.c_str());
        }
    }
    auto reader = journal::Journal::open(folder.path().toStdString(), error);
    QVERIFY2(reader, error.c_str());
    std::vector<Event> fromDisk;
    QVERIFY2(reader->readGame(1, fromDisk, error), error.c_str());
    QVERIFY(fromDisk == events);

    // The JSON record: written and read back, the same events.
    QString why;
    const QByteArray json = report::toJson(events, why);
    QVERIFY2(!json.isEmpty(), qPrintable(why));
    const std::optional<std::vector<Event>> fromJson = report::fromJson(json, why);
    QVERIFY2(fromJson, qPrintable(why));
    QVERIFY(*fromJson == events);

    // Played again, either gives the same game, what can be put back included.
    const std::vector<Event> *readBack[] = {&fromDisk, &*fromJson};
    for (const std::vector<Event> *read : readBack) {
        history::History replayed;
        for (const Event &event : *read)
            QVERIFY(replayed.play(event));
        QVERIFY(replayed.state() == played.state());
        QVERIFY(replayed.done() == played.done());
        QVERIFY(replayed.undone() == played.undone());
    }
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"

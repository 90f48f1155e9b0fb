// A game written as JSON and read back is the same game, event for event,
// steps taken back and put back included. A file that is not a record this
// program wrote is refused with what is wrong with it, whatever field it is.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "JsonRecord.h"
#include "RandomPlay.h"

using namespace scoring::action;
using history::Event;

namespace {

// Time of the short game's start event; each later event in that game comes one minute (60'000)
// after the one before, so the red is at 1765540860000 and the black at 1765540920000, the figures
// the checks and refusals below look for.
constexpr std::int64_t start = 1'765'540'800'000;

// A random game of the given number of steps that take, under names that
// JSON must escape.
std::vector<Event> randomGame(std::uint64_t seed, std::size_t steps)
{
    randomplay::Operator player(seed);
    history::History game;
    std::vector<Event> events;
    // Tries are bounded at twenty per wanted step, so an operator whose events the game keeps
    // refusing cannot loop for ever; the game may then come back shorter than asked.
    for (std::size_t tries = 0; events.size() < steps && tries < 20 * steps; ++tries) {
        Event event = player.next(game);
        // The names are put in before the game plays the start, so the history and the events kept
        // both hold the names with a comma, quotes, a backslash and letters outside ASCII.
        if (auto *begin = std::get_if<StartGame>(&event.step.action)) {
            begin->setup.player1name = "Carter, Ann \"Ace\" \\ Åsa";
            begin->setup.player2name = "Bea Lindqvist 李";
        }
        // Only an event the game accepts is kept, so every list returned is one the reader's own
        // replay must also accept.
        if (game.play(event))
            events.push_back(event);
    }
    return events;
}

// A short game with one of each kind of event: a frame won by Ann, a second
// broken off by Bea and awarded to Ann after Bea's miss, and a third in play.
std::vector<Event> shortGame()
{
    scoring::GameSetup setup;
    setup.player1name = "Ann Carter";
    setup.player2name = "Bea Lindqvist";
    const std::vector<scoring::Action> actions{PotRed{},
                                               PotColour{scoring::Colour::black},
                                               Foul{4},
                                               FreeBall{},
                                               EndOfBreak{},
                                               EndFrame{},
                                               CloseFrame{},
                                               PotRed{},
                                               ChangeScores{20, 3, 9},
                                               Foul{5, true},
                                               PlayAgain{},
                                               AwardFrame{1},
                                               CloseFrame{}};
    // The start comes first because the writer refuses events that do not begin with a game's
    // start.
    std::vector<Event> events{{Event::Kind::action, {StartGame{setup}, start}}};
    std::int64_t time = start;
    for (const scoring::Action &action : actions)
        events.push_back({Event::Kind::action, {action, time += 60'000}});
    // Undo and redo carry an empty action; only their kind and time are written.
    events.push_back({Event::Kind::undo, {{}, time += 60'000}});
    events.push_back({Event::Kind::redo, {{}, time += 60'000}});
    return events;
}

// The short game with a handicap: starts of 14 and -7, which frame 2 and 3
// begin from, and Bea breaking off frame 1.
std::vector<Event> handicapGame()
{
    std::vector<Event> events = shortGame();
    // The setup is changed through a reference into the first event, so every later event stays as
    // in the short game.
    scoring::GameSetup &setup = std::get<StartGame>(events.front().step.action).setup;
    setup.p1start = 14;
    setup.p2start = -7;
    setup.brokeoff = 2;
    return events;
}

QByteArray shortDocument()
{
    QString error;
    // The error is dropped; the short game is always expected to write, and the tests compare
    // against this text.
    return report::toJson(shortGame(), error);
}

QByteArray replaced(const char *before, const QByteArray &after)
{
    // QByteArray::replace changes every place the text occurs, so each pattern below is chosen to
    // occur once, or wherever it must change.
    return shortDocument().replace(before, after);
}

// The short game's document with its root object changed.
template <typename Change>
QByteArray changed(Change change)
{
    // Parsing and writing back loses the writer's layout, one event per line; it is used only
    // where a text replacement cannot say the change, such as dropping a whole field.
    QJsonObject root = QJsonDocument::fromJson(shortDocument()).object();
    change(root);
    return QJsonDocument(root).toJson();
}

} // namespace

// Each slot is a separate test run by QtTest; the ones ending in _data give rows to the slot of
// the same name.
class TestJsonRecord : public QObject
{
    Q_OBJECT

private slots:
    void readBackIsTheSameGame_data();
    void readBackIsTheSameGame();
    void aFileReadBack();
    void refused_data();
    void refused();
    void onlyAPlainFileOfARecordsSizeIsRead();
    void aRecordOfTheFirstLayoutStillOpens();
    void aRecordOfTheSecondLayoutStillOpens();
    void theHandicapStandsInTheSetup();
};

void TestJsonRecord::readBackIsTheSameGame_data()
{
    QTest::addColumn<std::vector<Event>>("events");
    QTest::addColumn<std::string>("gameId");
    // An empty identity stands for a record written without one.
    QTest::newRow("one of each kind") << shortGame() << std::string();
    QTest::newRow("a handicap, Bea breaking off") << handicapGame() << std::string();
    QTest::newRow("with its identity across tables") << shortGame() << std::string("0123456789abcdef0123456789abcdef");
    // Three seeds of 800 steps each exercise far more orders of events than the short game does.
    for (std::uint64_t seed : {1, 2, 3})
        QTest::addRow("random game %llu", static_cast<unsigned long long>(seed))
            << randomGame(seed, 800) << std::string();
}

void TestJsonRecord::readBackIsTheSameGame()
{
    QFETCH(std::vector<Event>, events);
    QFETCH(std::string, gameId);
    QString error;
    const QByteArray document = report::toJson(events, error, gameId);
    QVERIFY2(!document.isEmpty(), qPrintable(error));
    // A missing field reads back as an empty string, so the rows without an identity pass whether
    // the field is left out or written empty.
    QCOMPARE(QJsonDocument::fromJson(document).object().value(QStringLiteral("gameId")).toString(),
             QString::fromStdString(gameId));
    const std::optional<std::vector<Event>> read = report::fromJson(document, error);
    QVERIFY2(read, qPrintable(error));
    // Equality covers each event's kind, action and time, so a lost undo or a shifted time fails
    // here.
    QVERIFY(*read == events);
}

void TestJsonRecord::aFileReadBack()
{
    // As a reader sees it: the setup, the result and each frame, then every
    // event on a line of its own.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("game.json"));
    QString error;
    QVERIFY2(report::writeJson(shortGame(), file, error), qPrintable(error));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Whole lines are compared, so the indentation, the trailing comma and the order of keys,
    // sorted as the lines show, are all part of what is checked.
    const QList<QByteArray> lines = written.readAll().split('\n');
    QVERIFY(lines.contains(R"(  "version": 3,)"));
    QVERIFY(lines.contains(R"(  "result": {"finished":false,"framesWon":[2,0],"winner":null},)"));
    QVERIFY(lines.contains(
        R"(    {"awarded":false,"brokeOff":1,"frame":1,"respottedBlack":false,"scores":[8,5],"winner":1},)"));
    QVERIFY(lines.contains(
        R"(    {"awarded":true,"brokeOff":2,"frame":2,"respottedBlack":false,"scores":[25,3],"winner":1},)"));
    QVERIFY(lines.contains(R"(    {"colour":"black","kind":"colour","time":1765540920000},)"));
    QVERIFY(lines.contains(R"(    {"kind":"foul","miss":true,"points":5,"time":1765541400000},)"));
    QVERIFY(lines.contains(R"(    {"kind":"award","player":1,"time":1765541520000},)"));
    QVERIFY(lines.contains(R"(    {"kind":"scores","reds":9,"scores":[20,3],"time":1765541340000},)"));
    const std::optional<std::vector<Event>> read = report::readJson(file, error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(*read == shortGame());

    // Events that are not a game's are never written.
    std::vector<Event> noStart = shortGame();
    noStart.erase(noStart.begin());
    // Without its start the list is not a game, so writing fails.
    QVERIFY(!report::writeJson(noStart, folder.filePath(QStringLiteral("none.json")), error));
    // A refused write must leave no file behind, not even an empty one.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("none.json"))));
}

void TestJsonRecord::refused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");

    // Two hundred bytes end inside the document, so the parser itself fails.
    QTest::newRow("cut short") << shortDocument().left(200) << "it is not JSON";
    QTest::newRow("empty") << QByteArray() << "it is not JSON";
    QTest::newRow("a list") << QByteArray("[]") << "it is not a game's record";
    QTest::newRow("another format") << replaced(R"("cuetally-game")", R"("cuetally-feed")")
                                    << "it is not a game's record";
    // The message names the version found and the range read, so a newer file says why it cannot
    // be opened.
    QTest::newRow("version 4") << replaced(R"("version": 3)", R"("version": 4)")
                               << "it is of another version of the record (4; this program reads 1 to 3)";
    // A fraction is refused with the same message as a version out of range.
    QTest::newRow("version 1.5") << replaced(R"("version": 3)", R"("version": 1.5)")
                                 << "it is of another version of the record (1.5;";
    QTest::newRow("version as text") << replaced(R"("version": 3)", R"("version": "3")")
                                     << "another version of the record (not a number;";
    QTest::newRow("an identity not of 32 hexadecimal digits")
        << replaced(R"("version": 3,)", R"("version": 3, "gameId": "Table 3/+",)")
        << "its game identity is not 32 hexadecimal digits";
    QTest::newRow("a field more") << replaced(R"("version": 3,)", R"("version": 3, "comment": "",)")
                                  << "the record holds a field this program does not write (\"comment\")";
    QTest::newRow("no setup") << changed([](QJsonObject &root) { root.remove("setup"); })
                              << "the record lacks its \"setup\"";
    QTest::newRow("three players") << replaced(R"("Bea Lindqvist"])", R"("Bea Lindqvist","Cy"])")
                                   << "the setup's players are not two names";
    QTest::newRow("a name too long") << replaced("Ann Carter", QByteArray(256, 'A'))
                                     << "the first player's name is not a name of at most 255 characters";
    QTest::newRow("a name on two lines") << replaced("Bea Lindqvist", R"(Bea\nLindqvist)")
                                         << "the second player's name is not a name";
    QTest::newRow("a name with half a character")
        << replaced("Bea Lindqvist", R"(Bea \ud800Lindqvist)")
        << "the second player's name holds half a character (a lone UTF-16 surrogate)";
    // The parser keeps one of two fields of a name; the file is refused.
    QTest::newRow("a field twice in the record") << replaced(R"("version": 3,)", R"("version": 1, "version": 3,)")
                                                 << "it holds a field twice in one object (\"version\")";
    QTest::newRow("a field twice in an event") << replaced(R"({"kind":"red")", R"({"kind":"playagain","kind":"red")")
                                               << "it holds a field twice in one object (\"kind\")";
    // The escaped name must be compared after unescaping, or the duplicate would pass as a
    // different field.
    QTest::newRow("a field twice, once written with an escape")
        << replaced(R"({"kind":"red")", R"({"\u006bind":"playagain","kind":"red")")
        << "it holds a field twice in one object (\"kind\")";
    // One millisecond before event 2's time moves event 3 behind it; equal times are not what this
    // row tests.
    QTest::newRow("a time before the one before it")
        << replaced("1765540920000", "1765540859999") << "event 3's time is before event 2's";
    // 32768 is one past the range the message gives.
    QTest::newRow("frames to win too high") << replaced(R"("firstTo":3)", R"("firstTo":32768)")
                                            << "the setup's frames to win is not a whole number from -32768 to 32767";
    QTest::newRow("a time with a fraction")
        << replaced("1765540860000", "1765540860000.5") << "event 2's time is not a whole number";
    // A negative time is refused with the same message as a fraction.
    QTest::newRow("a time before 1970") << replaced("1765540860000", "-1") << "event 2's time is not a whole number";
    QTest::newRow("no time") << replaced(R"("kind":"red","time":1765540860000)", R"("kind":"red")")
                             << "event 2 lacks its \"time\"";
    QTest::newRow("an event as a number")
        << replaced(R"({"kind":"red","time":1765540860000})", "7") << "event 2 is not an object";
    QTest::newRow("an unknown kind") << replaced(R"("kind":"red")", R"("kind":"miss")")
                                     << "event 2 is of a kind this program does not write (\"miss\")";
    // Only the first 40 characters of the unknown kind are quoted, followed by an ellipsis, so a
    // huge field cannot flood the message.
    QTest::newRow("a long unknown kind") << replaced(R"("kind":"red")", "\"kind\":\"" + QByteArray(100'000, 'x') + '"')
                                         << "event 2 is of a kind this program does not write (\"" + QString(40, u'x')
                                                + "\u2026\")";
    QTest::newRow("a field of another kind") << replaced(R"("kind":"red")", R"("kind":"red","points":4)")
                                             << "event 2 holds a field this program does not write (\"points\")";
    QTest::newRow("an unknown colour") << replaced(R"("colour":"black")", R"("colour":"purple")")
                                       << "event 3's colour is not a colour ball";
    QTest::newRow("a foul's points as text")
        << replaced(R"("points":4)", R"("points":"4")") << "event 4's points is not a whole number";
    QTest::newRow("a winner of a frame beyond 2")
        << replaced(R"("winner":0)", R"("winner":3)") << "event 8's winner is not a whole number from 0 to 2";
    // A foul of nothing passes reading and is refused only when the events are played, so the
    // message names the event and its kind.
    QTest::newRow("a foul of nothing") << replaced(R"("points":4)", R"("points":0)")
                                       << "event 4 (foul) cannot be taken where the game stands";
    QTest::newRow("a second start") << replaced(R"("kind":"red")", R"("kind":"start")")
                                    << "event 2 (start) cannot be taken where the game stands";
    QTest::newRow("no start first") << replaced(R"("kind":"start")", R"("kind":"red")")
                                    << "its first event is not the game's start";
    QTest::newRow("rules of another kind") << replaced(R"("rules":"referee")", R"("rules":"house")")
                                           << "the setup's rules are not \"referee\" or \"simplified\"";
    QTest::newRow("a miss as a number") << replaced(R"("miss":true)", R"("miss":1)")
                                        << "event 11's miss is not true or false";
    QTest::newRow("a foul without its miss") << replaced(R"("miss":true,)", "") << "event 11 lacks its \"miss\"";
    QTest::newRow("a frame awarded to nobody")
        << replaced(R"("player":1)", R"("player":0)") << "event 13's player is not a whole number from 1 to 2";
    // Event 5 is a free ball, not a foul, so Play Again at event 6 cannot be taken.
    QTest::newRow("Play Again with no foul before it")
        << replaced(R"({"kind":"endofbreak")", R"({"kind":"playagain")") << "event 6 (playagain) cannot be taken";
    // Lowering the version while keeping the newer setup fields is refused rather than read under
    // the older layout.
    QTest::newRow("the first layout with the second's fields")
        << replaced(R"("version": 3)", R"("version": 1)") << "the setup holds a field this program does not write";
    QTest::newRow("the second layout with the third's fields")
        << replaced(R"("version": 3)", R"("version": 2)") << "the setup holds a field this program does not write";
    QTest::newRow("broken off by a third player")
        << replaced(R"({"brokeOff":1,"firstTo")", R"({"brokeOff":3,"firstTo")")
        << "the setup's player who broke off is not a whole number from 1 to 2";
    QTest::newRow("one start") << replaced(R"("starts":[0,0])", R"("starts":[0])")
                               << "the setup's starts is not a pair of numbers";
    QTest::newRow("a start beyond a field") << replaced(R"("starts":[0,0])", R"("starts":[0,32768])")
                                            << "the setup's starts is not a whole number from -32768 to 32767";
    // Frame 2 begins from the starts, so a start of 5 makes the frames the events come to differ
    // from those written.
    QTest::newRow("starts not the frames'")
        << replaced(R"("starts":[0,0])", R"("starts":[5,0])") << "its result is not the one its events come to";
    // The setup says Bea broke off frame 1 while the frame written says Ann did, so the result is
    // refused.
    QTest::newRow("who broke off the first frame, not the frames'")
        << replaced(R"({"brokeOff":1,"firstTo")", R"({"brokeOff":2,"firstTo")")
        << "its result is not the one its events come to";
    // Only frame 2 is written with brokeOff 2, so this changes that frame alone.
    QTest::newRow("who broke off, not the events'")
        << replaced(R"("brokeOff":2)", R"("brokeOff":1)") << "its result is not the one its events come to";
    // An empty list fails the bound of 1 to 500000 before any event is looked at.
    QTest::newRow("no events") << changed([](QJsonObject &root) { root["events"] = QJsonArray(); })
                               << "its events are not a list of 1 to 500000";
    QTest::newRow("a result not the events'")
        << replaced(R"("finished":false)", R"("finished":true)") << "its result is not the one its events come to";
    QTest::newRow("a frame's score not the events'")
        << replaced(R"("scores":[8,5])", R"("scores":[8,6])") << "its result is not the one its events come to";
}

void TestJsonRecord::refused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // A pattern that matches nothing would leave the document valid and the row passing for the
    // wrong reason, so an unchanged document fails the row.
    QVERIFY2(document != shortDocument(), "the change was not made");
    QString error;
    QVERIFY(!report::fromJson(document, error));
    // The reason need only be part of the message, so rows may give just its start, as the version
    // rows do.
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestJsonRecord::onlyAPlainFileOfARecordsSizeIsRead()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY(!report::readJson(folder.filePath(QStringLiteral("missing.json")), error));
    QCOMPARE(error, QStringLiteral("there is no such file"));
    // The folder exists but is not a plain file.
    QVERIFY(!report::readJson(folder.path(), error));
    QCOMPARE(error, QStringLiteral("it is not a plain file"));
    // A file one byte over the bound, however it begins, is not read.
    QFile large(folder.filePath(QStringLiteral("large.json")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // Valid content is written first and then padded, so only the size can be the cause of
    // refusal.
    large.write(shortDocument());
    // One byte over the bound is enough; the size is checked before anything is read.
    QVERIFY(large.resize(report::largestJsonFile + 1));
    large.close();
    QVERIFY(!report::readJson(large.fileName(), error));
    QCOMPARE(error, QStringLiteral("it is larger than any game's record (over 32 MiB)"));
}

void TestJsonRecord::aRecordOfTheFirstLayoutStillOpens()
{
    // Written before the rules were kept: its game was scored under the
    // simplified rules, the winner of a frame breaking off the next (the red
    // of frame 2 is Ann's) and a free ball taken in the middle of a break.
    const QByteArray firstLayout = R"({
  "format": "cuetally-game",
  "version": 1,
  "setup": {"firstTo":3,"framesWon":[0,0],"players":["Ann Carter","Bea Lindqvist"],"reds":15,"scores":[0,0]},
  "result": {"finished":false,"framesWon":[1,0],"winner":null},
  "frames": [
    {"frame":1,"scores":[13,0],"winner":1},
    {"frame":2,"scores":[1,0],"winner":null}
  ],
  "events": [
    {"kind":"start","time":1797103800000},
    {"kind":"red","time":1797103835000},
    {"colour":"black","kind":"colour","time":1797103851000},
    {"kind":"freeball","time":1797103860000},
    {"kind":"endofbreak","time":1797103880000},
    {"kind":"foul","points":4,"time":1797103902000},
    {"kind":"endframe","time":1797104290000},
    {"kind":"closeframe","time":1797104296000,"winner":0},
    {"kind":"red","time":1797104410000}
  ]
})";
    QString error;
    const std::optional<std::vector<Event>> read = report::fromJson(firstLayout, error);
    QVERIFY2(read, qPrintable(error));
    const auto &start = std::get<StartGame>(read->front().step.action);
    QCOMPARE(start.setup.rules, scoring::Rulebook::simplified);
    // A foul written without its miss is read as no miss.
    QCOMPARE(std::get<Foul>(read->at(5).step.action), (Foul{4, false}));
    // Written again, it is of the present layout, and its rules say so.
    const QByteArray again = report::toJson(*read, error);
    // Writing it again always uses the present version.
    QVERIFY(again.contains(R"("version": 3,)"));
    QVERIFY(again.contains(R"("rules":"simplified")"));
    const std::optional<std::vector<Event>> reread = report::fromJson(again, error);
    QVERIFY2(reread, qPrintable(error));
    // What was read from the old layout must survive a round through the present one.
    QVERIFY(*reread == *read);
}

void TestJsonRecord::aRecordOfTheSecondLayoutStillOpens()
{
    // Written before the starts and who broke off were kept: nobody had a
    // start, and Ann broke off.
    QByteArray secondLayout = shortDocument();
    // The chained replacements change secondLayout in place, dropping the third layout's setup
    // fields.
    secondLayout.replace(R"("version": 3)", R"("version": 2)")
        .replace(R"({"brokeOff":1,"firstTo")", R"({"firstTo")")
        .replace(R"(,"starts":[0,0])", "");
    QString error;
    const std::optional<std::vector<Event>> read = report::fromJson(secondLayout, error);
    QVERIFY2(read, qPrintable(error));
    // Missing fields take defaults, so the events equal the short game's, which had no handicap.
    QVERIFY(*read == shortGame());
    const scoring::GameSetup &setup = std::get<StartGame>(read->front().step.action).setup;
    // Both starts default to 0 and Ann, player 1, to breaking off.
    QCOMPARE(setup.p1start, 0);
    QCOMPARE(setup.p2start, 0);
    QCOMPARE(setup.brokeoff, 1);
}

void TestJsonRecord::theHandicapStandsInTheSetup()
{
    QString error;
    const QList<QByteArray> lines = report::toJson(handicapGame(), error).split('\n');
    QVERIFY(lines.contains(R"(  "setup": {"brokeOff":2,"firstTo":3,"framesWon":[0,0],"players":["Ann Carter","Bea )"
                           R"(Lindqvist"],"reds":15,"rules":"referee","scores":[0,0],"starts":[14,-7]},)"));
    // Frame 1 from the scores set up, broken off by Bea; frame 2 from the
    // starts, broken off by Ann.
    QVERIFY(lines.contains(
        R"(    {"awarded":false,"brokeOff":2,"frame":1,"respottedBlack":false,"scores":[5,8],"winner":2},)"));
    // In frame 2 Ann's foul now gives Bea the 5, so the 3 set becomes 8, while Ann keeps 20.
    QVERIFY(lines.contains(
        R"(    {"awarded":true,"brokeOff":1,"frame":2,"respottedBlack":false,"scores":[20,8],"winner":1},)"));
    // Frame 3 has had no shot, so its scores are still the starts.
    QVERIFY(lines.contains(
        R"(    {"awarded":false,"brokeOff":2,"frame":3,"respottedBlack":false,"scores":[14,-7],"winner":null})"));
}

// The tests run without a GUI application, as nothing here draws.
QTEST_GUILESS_MAIN(TestJsonRecord)
#include "tst_jsonrecord.moc"

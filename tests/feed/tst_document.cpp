// The match as a document: its fields at each stage of a game, the frame's
// and the game's result, and what a foul leaves open.

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Document.h"
#include "steps.h"

using namespace scoring;
using namespace scoring::action;

namespace {

constexpr qint64 at = 1'765'540'800'000; // 2025-12-12 12:00:00 UTC

QJsonObject documentOf(const GameState &state)
{
    return QJsonDocument::fromJson(feed::document(scoring::board(state), QStringLiteral("en"))).object();
}

GameState played(const std::vector<Action> &actions)
{
    GameState state;
    GameSetup setup;
    setup.player1name = "Ann \"Rocket\" Carter";
    setup.player2name = "Béa";
    apply(state, StartGame{setup}, at);
    for (const Action &action : actions)
        apply(state, action, at + 60'000);
    return state;
}

// Whether the document holds every field of `expected` with its value; an
// object or array in `expected` is compared field by field, so that it names
// only the fields that matter. `where` says which field differs.
bool holds(const QJsonValue &shown, const QJsonValue &expected, QString &where)
{
    if (expected.isObject()) {
        const QJsonObject wanted = expected.toObject();
        for (auto field = wanted.begin(); field != wanted.end(); ++field) {
            if (!holds(shown.toObject().value(field.key()), field.value(), where)) {
                where.prepend(QLatin1Char('.') + field.key());
                return false;
            }
        }
        return shown.isObject();
    }
    if (expected.isArray()) {
        const QJsonArray wanted = expected.toArray();
        if (!shown.isArray() || shown.toArray().size() != wanted.size())
            return false;
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            if (!holds(shown.toArray().at(i), wanted.at(i), where)) {
                where.prepend(QStringLiteral("[%1]").arg(i));
                return false;
            }
        }
        return true;
    }
    return shown == expected;
}

void expectFields(const GameState &state, const QByteArray &expected)
{
    QJsonParseError error;
    const QJsonDocument wanted = QJsonDocument::fromJson(expected, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject shown = documentOf(state);
    QString where;
    QVERIFY2(
        holds(shown, wanted.object(), where),
        qPrintable(QStringLiteral("%1 differs in %2")
                       .arg(where, QString::fromUtf8(feed::document(scoring::board(state), QStringLiteral("en"))))));
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void beforeTheGameNothingIsKnown();
    void aFrameInPlay();
    void stages_data();
    void stages();
    void theResult_data();
    void theResult();
    void afterAFoul_data();
    void afterAFoul();
    void theLanguageGiven();
};

void TestDocument::beforeTheGameNothingIsKnown()
{
    const QJsonObject shown = documentOf(GameState{});
    QCOMPARE(shown.value("version").toInt(), 1);
    QCOMPARE(shown.value("state").toString(), QStringLiteral("no game"));
    for (const char *unknown : {"bestOf", "atTheTable", "currentBreak", "ballOn", "pointsRemaining", "frame",
                                "frameStarted", "brokeOff", "result", "resultWinner", "missWarning", "lastFrame"})
        QVERIFY2(shown.value(QLatin1String(unknown)).isNull(), unknown);
}

void TestDocument::aFrameInPlay()
{
    const GameState state = played({PotRed{}, PotColour{Colour::black}, EndOfBreak{}, Foul{4}});
    const QJsonObject shown = documentOf(state);
    QCOMPARE(shown.value("state").toString(), QStringLiteral("playing"));
    const QJsonArray players = shown.value("players").toArray();
    QCOMPARE(players.size(), 2);
    const QJsonObject ann = players.at(0).toObject();
    QCOMPARE(ann.value("name").toString(), QStringLiteral("Ann \"Rocket\" Carter"));
    QCOMPARE(ann.value("score").toInt(), 12);
    QCOMPARE(ann.value("highestBreak").toObject().value("game").toInt(), 8);
    const QJsonObject bea = players.at(1).toObject();
    QCOMPARE(bea.value("name").toString(), QStringLiteral("Béa"));
    QCOMPARE(bea.value("fouls").toObject().value("frame").toInt(), 1);
    QCOMPARE(bea.value("fouls").toObject().value("gamePoints").toInt(), 4);
    QCOMPARE(shown.value("atTheTable").toInt(), 1);
    QCOMPARE(shown.value("currentBreak").toInt(), 0);
    QCOMPARE(shown.value("ballOn").toString(), QStringLiteral("Red"));
    QCOMPARE(shown.value("redsLeft").toInt(), 14);
    QCOMPARE(shown.value("pointsRemaining").toInt(), 139);
    QCOMPARE(shown.value("bestOf").toInt(), 5);
    QCOMPARE(shown.value("firstTo").toInt(), 3);
    QCOMPARE(shown.value("frame").toInt(), 1);
    QCOMPARE(shown.value("frameStarted").toString(), QStringLiteral("2025-12-12T12:00:00.000Z"));
    QCOMPARE(shown.value("coloursOnTable").toObject().value("pink").toBool(), true);
}

void TestDocument::stages_data()
{
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("stage");
    QTest::newRow("in play") << 0 << "playing";
    QTest::newRow("a frame over") << 1 << "frame over";
    QTest::newRow("the next frame") << 2 << "playing";
}

void TestDocument::stages()
{
    QFETCH(int, actions);
    QFETCH(QString, stage);
    const std::vector<Action> all{EndFrame{}, CloseFrame{1}};
    const GameState state = played({all.begin(), all.begin() + actions});
    QCOMPARE(documentOf(state).value("state").toString(), stage);
    // The level frame at 0-0 went to player 1 in the last row.
    if (actions == 2) {
        QCOMPARE(documentOf(state).value("frame").toInt(), 2);
        QCOMPARE(documentOf(state).value("frameStarted").toString(), QStringLiteral("2025-12-12T12:01:00.000Z"));
    }
}

void TestDocument::theResult_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("in play: none yet") << "red black" << QByteArray(R"({
        "state": "playing", "result": null, "resultWinner": null, "lastFrame": null, "brokeOff": 1,
        "ballOn": "Red", "snookersRequired": 0})");
    QTest::newRow("won by player 1") << "scores:74,67 endframe" << QByteArray(R"({
        "state": "frame over", "result": "Ann wins the frame 74–67", "resultWinner": 1, "snookersRequired": 0,
        "lastFrame": {"frame": 1, "winner": 1, "scores": [74, 67], "awarded": false, "respottedBlack": false}})");
    QTest::newRow("won by player 2: the scores in the players' order") << "scores:50,70 endframe" << QByteArray(R"({
        "result": "Bea wins the frame 70–50", "resultWinner": 2,
        "lastFrame": {"winner": 2, "scores": [50, 70]}})");
    QTest::newRow("level: the black re-spotted") << "scores:67,67 endframe" << QByteArray(R"({
        "state": "frame over", "result": "Frame level at 67–67: the black is re-spotted", "resultWinner": null,
        "lastFrame": {"frame": 1, "winner": null, "scores": [67, 67], "respottedBlack": false}})");
    QTest::newRow("the re-spotted black's 7 to player 2") << "scores:67,67 endframe close2" << QByteArray(R"({
        "state": "playing", "frame": 2, "result": null, "brokeOff": 2, "atTheTable": 2,
        "lastFrame": {"frame": 1, "winner": 2, "scores": [67, 74], "awarded": false, "respottedBlack": true}})");
    QTest::newRow("awarded to the player behind") << "scores:40,60 award1" << QByteArray(R"({
        "state": "frame over", "result": "Ann wins the frame 40–60", "resultWinner": 1,
        "lastFrame": {"winner": 1, "scores": [40, 60], "awarded": true, "respottedBlack": false}})");
    QTest::newRow("the next frame: the last one kept") << "scores:74,67 endframe close red" << QByteArray(R"({
        "state": "playing", "frame": 2, "result": null, "resultWinner": null, "brokeOff": 2,
        "lastFrame": {"frame": 1, "winner": 1, "scores": [74, 67]}})");
    QTest::newRow("the game won by player 2")
        << "scores:0,9 endframe close scores:0,9 endframe close scores:9,0 endframe close scores:0,9 endframe close"
        << QByteArray(R"({
        "state": "game over", "result": "Bea wins 3–1", "resultWinner": 2, "brokeOff": null,
        "players": [{"framesWon": 1}, {"framesWon": 3}],
        "lastFrame": {"frame": 4, "winner": 2, "scores": [0, 9]}})");
}

void TestDocument::theResult()
{
    QFETCH(QString, course);
    QFETCH(QByteArray, fields);
    expectFields(steps::game(course).state(), fields);
}

void TestDocument::afterAFoul_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("a foul: a free ball or Play Again may follow") << "foul4" << QByteArray(R"({
        "atTheTable": 2, "freeBallOpen": true, "playAgainOpen": true, "missWarning": null,
        "players": [{"missesInARow": 0}, {"missesInARow": 0}]})");
    QTest::newRow("the free ball taken") << "foul4 free" << QByteArray(R"({
        "freeBallOpen": false, "playAgainOpen": false})");
    QTest::newRow("Play Again taken") << "foul4 again" << QByteArray(R"({
        "atTheTable": 1, "freeBallOpen": false, "playAgainOpen": false})");
    QTest::newRow("a miss") << "miss4" << QByteArray(R"({
        "playAgainOpen": true, "missWarning": null, "players": [{"missesInARow": 1}, {"missesInARow": 0}]})");
    QTest::newRow("two misses in a row") << "miss4 again miss4" << QByteArray(R"({
        "missWarning": "Ann: 2 misses — a third loses the frame",
        "players": [{"missesInARow": 2}, {"missesInARow": 0}]})");
    QTest::newRow("three by player 2") << "eob miss4 again miss4 again miss4" << QByteArray(R"({
        "missWarning": "Bea: 3 misses", "players": [{"missesInARow": 0}, {"missesInARow": 3}]})");
    QTest::newRow("the opponent plays on") << "miss4 again miss4 red" << QByteArray(R"({
        "missWarning": null, "freeBallOpen": false, "players": [{"missesInARow": 0}, {"missesInARow": 0}]})");
}

void TestDocument::afterAFoul()
{
    QFETCH(QString, course);
    QFETCH(QByteArray, fields);
    expectFields(steps::game(course).state(), fields);
}

void TestDocument::theLanguageGiven()
{
    // The words of the result stay the game's own, in English: a page in
    // the language named writes its own from the figures beside them.
    const Board won = scoring::board(played({PotRed{}, EndFrame{}}));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("th")}) {
        const QJsonObject shown = QJsonDocument::fromJson(feed::document(won, language)).object();
        QCOMPARE(shown.value("language").toString(), language);
        QCOMPARE(shown.value("result").toString(), QStringLiteral("Ann \"Rocket\" Carter wins the frame 1\u20130"));
        QCOMPARE(QJsonDocument::fromJson(feed::waitingDocument(won, language)).object().value("language").toString(),
                 language);
    }
}

QTEST_APPLESS_MAIN(TestDocument)
#include "tst_document.moc"

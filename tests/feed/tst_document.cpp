// The match as a document: its fields at each stage of a game.

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Document.h"

using namespace scoring;
using namespace scoring::action;

namespace {

constexpr qint64 at = 1'765'540'800'000; // 2025-12-12 12:00:00 UTC

QJsonObject documentOf(const GameState &state)
{
    return QJsonDocument::fromJson(feed::document(state)).object();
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

} // namespace

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void beforeTheGameNothingIsKnown();
    void aFrameInPlay();
    void stages_data();
    void stages();
};

void TestDocument::beforeTheGameNothingIsKnown()
{
    const QJsonObject shown = documentOf(GameState{});
    QCOMPARE(shown.value("version").toInt(), 1);
    QCOMPARE(shown.value("state").toString(), QStringLiteral("no game"));
    for (const char *unknown : {"atTheTable", "currentBreak", "ballOn", "pointsRemaining", "frame", "frameStarted"})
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

QTEST_APPLESS_MAIN(TestDocument)
#include "tst_document.moc"

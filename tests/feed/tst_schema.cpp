// The live feed's document held to its schema, docs/feed.schema.json, the
// contract its readers (the pages, the venue's screens, a streamer's tools)
// are written against: every state of a game gives a document the schema
// takes, and a document with a field misspelt, missing or of another type
// is one it refuses, and the mark of a game waiting to be taken up is one
// it takes. The documents the page test feeds the pages with
// (tests/feed/documents) are held to it too: each is one the feed may send.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include "Document.h"
#include "JsonSchema.h"
#include "steps.h"

using namespace scoring;

namespace {

QJsonObject schema()
{
    QFile file(QStringLiteral(FEED_SCHEMA));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the schema %s cannot be read", FEED_SCHEMA);
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject documentOf(const GameState &state)
{
    return QJsonDocument::fromJson(feed::document(scoring::board(state), QStringLiteral("en"))).object();
}

GameSetup withNames(const std::string &one, const std::string &two)
{
    GameSetup setup;
    setup.player1name = one;
    setup.player2name = two;
    return setup;
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void everyStateFitsTheSchema_data();
    void everyStateFitsTheSchema();
    void theSchemaRefusesWhatReadersCouldNotRead_data();
    void theSchemaRefusesWhatReadersCouldNotRead();
    void thePagesDocumentsFitTheSchema_data();
    void thePagesDocumentsFitTheSchema();
};

// clang-format off
void TestSchema::everyStateFitsTheSchema_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("state"); // as the document names it
    QTest::newRow("playing, at the start") << "" << "playing";
    QTest::newRow("player 2 on a colour") << "eob red" << "playing";
    QTest::newRow("a free ball and Play Again open") << "foul4" << "playing";
    QTest::newRow("two misses in a row") << "miss4 again miss4" << "playing";
    QTest::newRow("the limits of the scores") << "scores:-32768,32767" << "playing";
    QTest::newRow("a frame won") << "red black endframe" << "frame over";
    QTest::newRow("a level frame") << "endframe" << "frame over";
    QTest::newRow("an awarded frame") << "award2" << "frame over";
    QTest::newRow("the next frame") << "scores:7,7 endframe close1" << "playing";
    QTest::newRow("the game won") << "endframe close1 endframe close2 red endframe close" << "game over";
}
// clang-format on

void TestSchema::everyStateFitsTheSchema()
{
    QFETCH(QString, course);
    QFETCH(QString, state);
    const jsonschema::Checker checker(schema());
    GameSetup setup = withNames("Ann Carter", std::string(255, 'B'));
    setup.firstto = 2;
    const QJsonObject document = documentOf(steps::game(course, setup).state());
    QCOMPARE(document[QStringLiteral("state")].toString(), state);
    QCOMPARE(checker.faults(document).join(QLatin1Char('\n')), QString());
    // As a table started again publishes the game it was left with.
    const QJsonObject waiting =
        QJsonDocument::fromJson(
            feed::waitingDocument(scoring::board(steps::game(course, setup).state()), QStringLiteral("en")))
            .object();
    QVERIFY(waiting[QStringLiteral("waitingToBeTakenUp")].toBool());
    QCOMPARE(checker.faults(waiting).join(QLatin1Char('\n')), QString());
    // Before any game, too.
    QCOMPARE(checker.faults(documentOf(GameState{})).join(QLatin1Char('\n')), QString());
    // In a language whose code names its country as well.
    const QJsonObject inChinese =
        QJsonDocument::fromJson(feed::document(scoring::board(GameState{}), QStringLiteral("zh_CN"))).object();
    QCOMPARE(checker.faults(inChinese).join(QLatin1Char('\n')), QString());
}

void TestSchema::theSchemaRefusesWhatReadersCouldNotRead_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("value"); // undefined: the field taken out
    QTest::addColumn<QString>("fault");
    QTest::newRow("a field misspelt") << "pointRemaining" << QJsonValue(147) << "not in the schema";
    QTest::newRow("a field missing") << "pointsRemaining" << QJsonValue(QJsonValue::Undefined) << "lacks";
    QTest::newRow("a number as text") << "redsLeft" << QJsonValue(QStringLiteral("15")) << "not of type";
    QTest::newRow("a state unknown") << "state" << QJsonValue(QStringLiteral("paused")) << "not one of";
    QTest::newRow("a third player") << "players" << QJsonValue(QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}})
                                    << "3 items";
    QTest::newRow("a time without milliseconds")
        << "frameStarted" << QJsonValue(QStringLiteral("2026-12-12T19:40:05Z")) << "does not match";
    QTest::newRow("beyond a field of the match") << "currentBreak" << QJsonValue(40000) << "out of bounds";
    QTest::newRow("a language by its name") << "language" << QJsonValue(QStringLiteral("Deutsch")) << "does not match";
}

void TestSchema::theSchemaRefusesWhatReadersCouldNotRead()
{
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);
    QFETCH(QString, fault);
    QJsonObject document = documentOf(steps::game(QStringLiteral("red"), withNames("Ann", "Bea")).state());
    if (value.isUndefined())
        document.remove(field);
    else
        document[field] = value;
    const QString faults = jsonschema::Checker(schema()).faults(document).join(QLatin1Char('\n'));
    QVERIFY2(faults.contains(fault), qPrintable(faults));
}

void TestSchema::thePagesDocumentsFitTheSchema_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(FEED_DOCUMENTS));
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        qFatal("no documents in %s", FEED_DOCUMENTS);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestSchema::thePagesDocumentsFitTheSchema()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(document.isObject(), qPrintable(error.errorString()));
    QCOMPARE(jsonschema::Checker(schema()).faults(document.object()).join(QLatin1Char('\n')), QString());
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"

// A competition's table from its games: what each standing counts, a game
// taken up mid-match counted as it ended, draws of frames where the
// points give one, and the order of the standings with ties broken at each
// rule in turn.

#include <QtTest>

#include "LeagueGames.h"

using namespace leaguegames;

Q_DECLARE_METATYPE(league::Points)

namespace {

// Games told as "A 2-1 B, C 1-1 D?", numbered in order; "?" marks a game
// not finished, "!" one not finished and still being played; "from 2-1" a
// game taken up with those frames won.
std::vector<league::GameFigures> games(const QString &told)
{
    std::vector<league::GameFigures> made;
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\w+) (\d+)-(\d+) (\w+)([?!]?)(?: from (\d+)-(\d+))?$)"));
    for (const QString &each : told.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(each);
        Q_ASSERT(match.hasMatch());
        made.push_back(result(std::int64_t(made.size() + 1), match.captured(1).toStdString(), match.captured(2).toInt(),
                              match.captured(4).toStdString(), match.captured(3).toInt(), match.captured(5).isEmpty(),
                              {match.captured(6).toInt(), match.captured(7).toInt()}));
        made.back().inPlay = match.captured(5) == QLatin1String("!");
    }
    return made;
}

QString order(const league::Table &table)
{
    QStringList names;
    for (const league::Standing &standing : table.standings)
        names << QString::fromStdString(standing.name);
    return names.join(QLatin1Char(','));
}

} // namespace

class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    void whatAStandingCounts();
    void aGameTakenUpCountsAsItEnded();
    void drawsOfFrames_data();
    void drawsOfFrames();
    void ties_data();
    void ties();
};

void TestStandings::whatAStandingCounts()
{
    // Ann beats Bea 2-1 and Cy 3-0; Cy beats Bea 2-0; Bea and Cy's second
    // game stands unfinished at 1-0.
    const league::Table table =
        league::table("Winter", {3, 1, 0}, games(QStringLiteral("Ann 2-1 Bea, Ann 3-0 Cy, Cy 2-0 Bea, Bea 1-0 Cy?")));
    QCOMPARE(table.competition, std::string("Winter"));
    QCOMPARE(table.points, (league::Points{3, 1, 0}));
    QCOMPARE(order(table), QStringLiteral("Ann,Cy,Bea"));
    const league::Standing &ann = table.standings[0];
    QCOMPARE(ann.key, std::string("ann"));
    QCOMPARE(ann.played, 2);
    QCOMPARE(ann.won, 2);
    QCOMPARE(ann.drawn, 0);
    QCOMPARE(ann.lost, 0);
    QCOMPARE(ann.framesFor, 5);
    QCOMPARE(ann.framesAgainst, 1);
    QCOMPARE(ann.frameDifference(), 4);
    QCOMPARE(ann.points, 6);
    const league::Standing &bea = table.standings[2];
    QCOMPARE(bea.played, 2);
    QCOMPARE(bea.lost, 2);
    QCOMPARE(bea.framesFor, 1); // not the frame of the game unfinished
    QCOMPARE(bea.points, 0);
    // Every game is among the results, in the order they were started.
    QCOMPARE(table.results.size(), std::size_t(4));
    const league::Result &unfinished = table.results[3];
    QCOMPARE(unfinished.game, std::int64_t(4));
    QCOMPARE(unfinished.names, (std::array<std::string, 2>{"Bea", "Cy"}));
    QCOMPARE(unfinished.frames, (std::array<int, 2>{1, 0}));
    QVERIFY(!unfinished.finished);
    QVERIFY(!unfinished.drawn);
    QVERIFY(table.results[0].finished);
    QVERIFY(table.breaks50.empty());
    QVERIFY(league::table("Empty", {}, {}).standings.empty());
}

void TestStandings::aGameTakenUpCountsAsItEnded()
{
    // Set up at 2-1 and won 3-1: its frames and result are the game's as
    // it ended, not the one frame played since.
    const league::Table table = league::table("Winter", {}, games(QStringLiteral("Ann 3-1 Bea from 2-1, Bea 2-0 Cy")));
    QCOMPARE(table.results.front().frames, (std::array<int, 2>{3, 1}));
    QCOMPARE(order(table), QStringLiteral("Ann,Bea,Cy"));
    const league::Standing &ann = table.standings[0];
    QCOMPARE(ann.won, 1);
    QCOMPARE(ann.framesFor, 3);
    QCOMPARE(ann.framesAgainst, 1);
    const league::Standing &bea = table.standings[1];
    QCOMPARE(bea.framesFor, 1 + 2);
    QCOMPARE(bea.framesAgainst, 3);
    QCOMPARE(bea.frameDifference(), 0);
}

void TestStandings::drawsOfFrames_data()
{
    QTest::addColumn<league::Points>("points");
    QTest::addColumn<QString>("played");
    QTest::addColumn<int>("drawn"); // by each of Ann and Bea
    QTest::addColumn<int>("annPoints");

    // clang-format off
    QTest::newRow("level with frames over") << league::Points{3, 1, 0} << "Ann 1-1 Bea?" << 1 << 1;
    QTest::newRow("no points for a draw") << league::Points{2, 0, 0} << "Ann 1-1 Bea?" << 0 << 0;
    QTest::newRow("level, still being played") << league::Points{3, 1, 0} << "Ann 1-1 Bea!" << 0 << 0;
    QTest::newRow("no frame over yet") << league::Points{3, 1, 0} << "Ann 0-0 Bea?" << 0 << 0;
    QTest::newRow("level as it was taken up") << league::Points{3, 1, 0} << "Ann 1-1 Bea? from 1-1" << 1 << 1;
    QTest::newRow("not level") << league::Points{3, 1, 0} << "Ann 2-1 Bea?" << 0 << 0;
    QTest::newRow("beside a win") << league::Points{3, 1, 0} << "Ann 2-2 Bea?, Ann 2-0 Bea" << 1 << 4;
    // clang-format on
}

void TestStandings::drawsOfFrames()
{
    QFETCH(league::Points, points);
    QFETCH(QString, played);
    QFETCH(int, drawn);
    QFETCH(int, annPoints);
    const league::Table table = league::table("Winter", points, games(played));
    const auto standingOf = [&](const std::string &key) {
        for (const league::Standing &standing : table.standings)
            if (standing.key == key)
                return standing;
        return league::Standing{};
    };
    QCOMPARE(standingOf("ann").drawn, drawn);
    QCOMPARE(standingOf("bea").drawn, drawn);
    QCOMPARE(standingOf("ann").points, annPoints);
    QCOMPARE(table.results.front().drawn, drawn == 1);
    // A game that is not counted leaves its players out of the standings.
    if (drawn == 0 && played.count(QLatin1Char(',')) == 0)
        QVERIFY(table.standings.empty());
}

void TestStandings::ties_data()
{
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("order");

    // clang-format off
    QTest::newRow("points") << "Bea 2-0 Cy, Ann 2-0 Bea, Ann 2-0 Cy" << "Ann,Bea,Cy";
    // Ann and Bea on 2 points, Cy and Dee on none.
    QTest::newRow("frame difference") << "Ann 2-0 Cy, Bea 2-1 Dee" << "Ann,Bea,Dee,Cy";
    // Ann and Bea level on points (2) and difference (0): Bea beat Ann.
    QTest::newRow("the game between them") << "Bea 2-1 Ann, Ann 2-1 Cy, Dee 2-1 Bea" << "Dee,Bea,Ann,Cy";
    // Ann, Bea and Cy on 4 points, each +2. Among the three alone, Dee's
    // games left out, each has 2 points, and Cy +1, Bea 0, Ann -1.
    QTest::newRow("a mini-table of three")
        << "Cy 2-0 Ann, Ann 2-1 Bea, Bea 2-1 Cy, Ann 3-0 Dee, Bea 3-1 Dee, Cy 2-1 Dee"
        << "Cy,Bea,Ann,Dee";
    // Level on points and difference, and not played each other.
    QTest::newRow("frames for") << "Ann 2-0 Cy, Bea 3-1 Dee" << "Bea,Ann,Dee,Cy";
    // Level on everything: by name.
    QTest::newRow("names") << "Cy 2-1 Ann, Ann 2-1 Bea, Bea 2-1 Cy" << "Ann,Bea,Cy";
    // clang-format on
}

void TestStandings::ties()
{
    QFETCH(QString, played);
    QFETCH(QString, order);
    QCOMPARE(::order(league::table("Winter", {}, games(played))), order);
}

QTEST_APPLESS_MAIN(TestStandings)
#include "tst_standings.moc"

// Players' names written right to left beside the figures of the printed
// documents, a game's record and a league's table, read off the pages as a
// person reads them (PdfLines.h): each score and result stays on its own
// player's side, and every line reads left to right from its first word.
// The CSV keeps the names as typed.

#include <QTemporaryDir>
#include <QtTest>

#include "LeagueExports.h"
#include "PdfLines.h"
#include "PdfRecord.h"
#include "SeededSteps.h"
#include "record.h"

namespace {

// A name written right to left as it appears within a line.
QString asSeen(QString name)
{
    std::reverse(name.begin(), name.end());
    return name;
}

// Ann's three frames of SeededGames.h, between these players.
record::Game threeFrames(const std::string &one, const std::string &two)
{
    scoring::GameSetup setup;
    setup.player1name = one;
    setup.player2name = two;
    setup.firstto = 2;
    seeded::Steps steps(setup, QDateTime(QDate(2026, 12, 5), QTime(19, 0)));
    using namespace seeded;
    steps.then(1, {red, black, red, black, red, black, miss, red, pink, miss, endFrame, closeFrame});
    steps.then(2, {red, black, red, black, red, black, red, black, miss, Foul{4}, endFrame, closeFrame});
    steps.then(3, {red, black, red, black, red, black, red, black, red, black, miss, red, blue, endFrame, closeFrame});
    std::vector<history::Step> done;
    for (const history::Event &event : steps.events())
        done.push_back(event.step);
    return record::read(done);
}

// A game of a competition that the first player won 2-1.
league::GameFigures won(const std::string &winner, const std::string &loser)
{
    league::GameFigures game;
    game.game = 1;
    game.competition = "Winter";
    game.started = QDateTime(QDate(2026, 12, 2), QTime(19, 0)).toMSecsSinceEpoch();
    game.lastPlayed = game.started + 3'600'000;
    game.finished = true;
    game.winner = 1;
    game.framesFinished = 3;
    game.sides[0] = {winner, winner, 2, 1, 150, 72, 1, 0, 2, 90};
    game.sides[1] = {loser, loser, 1, 2, 80, 30, 0, 0, 1, 30};
    return game;
}

QString expectIn(const QStringList &lines, const QString &line)
{
    return lines.contains(line) ? QString() : line + QStringLiteral("\nnot among\n") + lines.join(QLatin1Char('\n'));
}

} // namespace

class TestPrintedNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aGamesRecord_data() { names(); }
    void aGamesRecord();
    void aLeaguesTable_data() { names(); }
    void aLeaguesTable();

private:
    static void names();
    QTemporaryDir m_folder;
};

void TestPrintedNames::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/setup.sh installs it)");
}

void TestPrintedNames::names()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::newRow("Arabic") << QStringLiteral("محمد علي") << QStringLiteral("علي حسن");
    QTest::newRow("Hebrew") << QStringLiteral("דוד לוי") << QStringLiteral("שרה כהן");
}

void TestPrintedNames::aGamesRecord()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    const QString file = m_folder.filePath(QStringLiteral("game.pdf"));
    QString error;
    QVERIFY2(report::writePdf(threeFrames(one.toStdString(), two.toStdString()), file, error), qPrintable(error));
    const QStringList lines = pdflines::of(file);
    const QString oneSeen = asSeen(one);
    const QString twoSeen = asSeen(two);
    for (const QString &line :
         {oneSeen + " v " + twoSeen, oneSeen + " won 2\u20131", "Frame 1: " + oneSeen + " 24\u20137 " + twoSeen,
          "Frame 2: " + oneSeen + " 0\u201336 " + twoSeen, "Breaks: " + oneSeen + " 24; " + twoSeen + " 7"})
        QVERIFY2(expectIn(lines, line).isEmpty(), qPrintable(expectIn(lines, line)));
}

void TestPrintedNames::aLeaguesTable()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    const QString file = m_folder.filePath(QStringLiteral("league.pdf"));
    QString error;
    const league::Table table = league::table("Winter", {}, {won(one.toStdString(), two.toStdString())});
    QVERIFY2(report::writeLeaguePdf(table, file, error), qPrintable(error));
    const QStringList lines = pdflines::of(file);
    const QString result = asSeen(one) + " 2\u20131 " + asSeen(two);
    QVERIFY2(lines.filter(result).size() == 1, qPrintable(expectIn(lines, result)));

    // The CSV has the names as typed, with no marks.
    const QString csv = m_folder.filePath(QStringLiteral("league.csv"));
    QVERIFY(report::writeLeagueCsv(table, csv, error));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString rows = QString::fromUtf8(written.readAll());
    QVERIFY(rows.contains(QStringLiteral("\n1,") + one + QLatin1Char(',')));
    QVERIFY(!rows.contains(QChar(0x2068)));
}

QTEST_MAIN(TestPrintedNames)
#include "tst_printednames.moc"

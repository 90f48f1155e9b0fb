// A league's table and a player's record as files: the CSV's rows and their
// quoting, names that look like a spreadsheet's formula made text; the PDF's
// sections as pdftotext reads them; a file that cannot be written left
// as it was, with the reason; and a pipe whose reader has gone, which the
// windows' Save CSV... may name, failing the write and leaving the program
// running.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "LeagueExports.h"

namespace {

constexpr std::int64_t december = 1'796'151'600'000; // 2026-12-01 19:00 UTC

// A finished game, first to 2, summed up: the first side won 2-1, with a
// break of 72 in frame 2.
league::GameFigures won(std::int64_t number, const std::string &winner, const std::string &loser)
{
    league::GameFigures game;
    game.game = number;
    game.competition = "Winter";
    game.started = december + number * 86'400'000;
    game.lastPlayed = game.started + 3'600'000;
    game.finished = true;
    game.winner = 1;
    game.framesFinished = 3;
    game.sides[0] = {winner, winner, 2, 1, 150, 72, 1, 0, 2, 90};
    game.sides[1] = {loser, loser, 1, 2, 80, 30, 0, 0, 1, 30};
    game.breaks50 = {record::Break{2, 1, 72, game.started + 60'000, game.started + 120'000}};
    return game;
}

const std::vector<league::GameFigures> games{won(1, "Carter, Ann \"Ace\"", "=Dee"), won(2, "=Dee", "Bea")};

QString pdfText(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    pdftotext.waitForFinished(30'000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class TestLeagueExports : public QObject
{
    Q_OBJECT

private slots:
    void theTablesCsv();
    void aPlayersCsv();
    void thePdfs();
    void aFileThatCannotBeWritten();
    void aPipeWhoseReaderHasGone();
};

void TestLeagueExports::theTablesCsv()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("table.csv"));
    QString error;
    QVERIFY2(report::writeLeagueCsv(league::table("Winter", {}, games), file, error), qPrintable(error));
    QCOMPARE(contents(file), QByteArray("position,player,played,won,drawn,lost,frames_for,frames_against,"
                                        "frame_difference,points,highest_break\r\n"
                                        "1,\"Carter, Ann \"\"Ace\"\"\",1,1,0,0,2,1,1,2,72\r\n"
                                        "2,'=Dee,2,1,0,1,3,3,0,2,72\r\n"
                                        "3,Bea,1,0,0,1,1,2,-1,0,30\r\n"));
}

void TestLeagueExports::aPlayersCsv()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("dee.csv"));
    QString error;
    QVERIFY(report::writePlayerCsv(*league::page(games, "=Dee"), file, error));
    QCOMPARE(contents(file), QByteArray("game,day,player,opponent,frames_for,frames_against,result,highest_break,"
                                        "competition\r\n"
                                        "2,2026-12-03,'=Dee,Bea,2,1,won,72,Winter\r\n"
                                        "1,2026-12-02,'=Dee,\"Carter, Ann \"\"Ace\"\"\",1,2,lost,30,Winter\r\n"));
}

void TestLeagueExports::thePdfs()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/setup.sh installs it)");
    QTemporaryDir folder;
    QString error;
    const QString table = folder.filePath(QStringLiteral("table.pdf"));
    QVERIFY(report::writeLeaguePdf(league::table("Winter", {3, 1, 0}, games), table, error));
    const QString tableText = pdfText(table);
    for (const QString &expected : {QStringLiteral("League table"), QStringLiteral("Winter"),
                                    QStringLiteral("3 points a win, 1 a draw, 0 a loss"), QStringLiteral("Standings"),
                                    QStringLiteral("Results"), QStringLiteral("Carter, Ann \"Ace\" 2\u20131 =Dee"),
                                    QStringLiteral("Breaks of 50 or more"), QStringLiteral("Page 1 of 1")})
        QVERIFY2(tableText.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + tableText));

    const QString player = folder.filePath(QStringLiteral("player.pdf"));
    QVERIFY(report::writePlayerPdf(*league::page(games, "=Dee"), player, error));
    const QString playerText = pdfText(player);
    for (const QString &expected : {QStringLiteral("Player's record"), QStringLiteral("=Dee"),
                                    QStringLiteral("Figures"), QStringLiteral("Games played (won)"),
                                    QStringLiteral("2 (1)"), QStringLiteral("Games"), QStringLiteral("Bea")})
        QVERIFY2(playerText.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + playerText));
}

void TestLeagueExports::aFileThatCannotBeWritten()
{
    // A file where its folder would be: nothing is made, and the reason said.
    QTemporaryDir folder;
    const QString blocking = folder.filePath(QStringLiteral("file"));
    QVERIFY(QFile(blocking).open(QIODevice::WriteOnly));
    const league::Table table = league::table("Winter", {}, games);
    QString error;
    QVERIFY(!report::writeLeagueCsv(table, blocking + QStringLiteral("/table.csv"), error));
    QVERIFY2(error.contains(QStringLiteral("Not a directory")), qPrintable(error));
    error.clear();
    QVERIFY(!report::writeLeaguePdf(table, blocking + QStringLiteral("/table.pdf"), error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

void TestLeagueExports::aPipeWhoseReaderHasGone()
{
    // Named as a shell names a descriptor it hands on: /dev/fd/N. Written
    // there, a pipe with no reader raises SIGPIPE, which would end this
    // test as it would end the program mid-game.
    int pipe[2];
    QVERIFY(::pipe(pipe) == 0);
    ::close(pipe[0]);
    const QString file = QStringLiteral("/dev/fd/%1").arg(pipe[1]);
    QString error;
    QVERIFY(!report::writeLeagueCsv(league::table("Winter", {}, games), file, error));
    ::close(pipe[1]);
    QCOMPARE(error, file + QStringLiteral(" cannot be written: Broken pipe"));
}

QTEST_MAIN(TestLeagueExports)
#include "tst_leagueexports.moc"

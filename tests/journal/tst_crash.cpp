// A scorer killed at random moments loses nothing it reported written: each
// time, the journal opens again and the game played back from it is the game
// as it stood after the last event reported written, or after the one it was
// writing.

#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "StateText.h"
#include "journal.h"

class TestCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMomentsLosesNothingReported();
};

void TestCrash::killedAtRandomMomentsLosesNothingReported()
{
    const quint64 seed = qEnvironmentVariableIsSet("CUETALLY_CRASH_SEED")
                           ? qEnvironmentVariable("CUETALLY_CRASH_SEED").toULongLong()
                           : QRandomGenerator::global()->generate64();
    qInfo("seed %llu (CUETALLY_CRASH_SEED replays it)", static_cast<unsigned long long>(seed));
    QRandomGenerator random(seed);
    QTemporaryDir folder;
    const QString scorer = QCoreApplication::applicationDirPath() + QStringLiteral("/crashing_scorer");

    constexpr int kills = 32;
    std::string previous; // the game as the last run left it
    for (int run = 0; run < kills; ++run) {
        QProcess process;
        process.start(scorer, {folder.path(), QString::number(random.generate64())});
        QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));
        // Killed at a random moment: at once, while it opens the journal,
        // or after a random number of events, whatever it is doing then.
        const int events = run % 4 == 0 ? 0 : int(random.bounded(1, 400));
        QByteArray output;
        while (output.count("written") < events && process.waitForReadyRead(5000))
            output += process.readAllStandardOutput();
        process.kill();
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(errors.isEmpty(), errors.constData());
        output += process.readAllStandardOutput();

        // What it reported: the state after the last event written, and
        // that of the event it was writing when it was killed.
        std::string written = previous;
        std::string writing;
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("next ")) {
                writing = line.mid(5).toStdString();
            } else if (line == "written") {
                written = writing;
                writing.clear();
            }
        }

        std::string error;
        auto journal = journal::Journal::open(folder.path().toStdString(), error);
        QVERIFY2(journal, error.c_str());
        const std::vector<journal::GameSummary> games = journal->unfinishedGames(error);
        QVERIFY2(error.empty(), error.c_str());
        QVERIFY(games.size() <= 1);
        std::string found;
        if (!games.empty()) {
            std::vector<history::Event> events;
            QVERIFY2(journal->takeUp(games.front().id, events, error), error.c_str());
            history::History game;
            for (const history::Event &event : events)
                game.play(event);
            found = statetext::of(game.state());
        }
        QVERIFY2(
            found == written || (!writing.empty() && found == writing),
            qPrintable(QStringLiteral("run %1: the journal holds\n  %2\nreported written\n  %3\nbeing written\n  %4")
                           .arg(run)
                           .arg(QString::fromStdString(found), QString::fromStdString(written),
                                QString::fromStdString(writing))));
        previous = found;
    }
}

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"

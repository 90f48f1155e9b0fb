// What the players and the league cost with a club's record of 10,000 short
// games among 40 players, 1,000 of them in one competition, written at once
// (LeagueRecord.h): the players' figures the first time, when every game's
// figures are made from its steps and kept, and then as kept; the table of
// the 1,000; a player's page, each just after a change to the record, which
// has every game read again; and `cuetally --league NAME --pdf FILE` as a
// whole process with no display. Prints its rows of bench/run.sh's table.
//
// Usage: bench_league PROGRAM

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "Game.h"
#include "LeagueRecord.h"

namespace {

const QString competition = QStringLiteral("Club League");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of five runs, in milliseconds.
double timed(const std::function<void()> &run)
{
    std::vector<double> runs;
    for (int each = 0; each < 5; ++each) {
        QElapsedTimer clock;
        clock.start();
        run();
        runs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(runs);
}

const char *verdict(bool met)
{
    return met ? "met" : "**over**";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bench_league PROGRAM\n", stderr);
        return 2;
    }
    QTemporaryDir folder;
    std::string error;
    // 2025-01-01 12:00 UTC on, an hour apart; one game in ten in the competition.
    const auto club = leaguerecord::clubGames(10'000, 40, 10, competition.toStdString(), 1'735'732'800'000, 3'600'000);
    if (!leaguerecord::write(folder.path().toStdString(), club, error)) {
        std::fprintf(stderr, "bench_league: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<journal::Journal> journal = journal::Journal::open(folder.path().toStdString(), error);
    if (!journal) {
        std::fprintf(stderr, "bench_league: %s\n", error.c_str());
        return 1;
    }
    Game game([] { return QDateTime::currentMSecsSinceEpoch(); });
    game.keepIn(std::move(journal), {});
    Leagues &leagues = game.leagues();
    QString why;

    QElapsedTimer clock;
    clock.start();
    const std::size_t players = leagues.players(why).size();
    const double cold = double(clock.nsecsElapsed()) / 1e6;
    // Each after a change to the record, which has every game read again,
    // as a window opened after a game was played reads them.
    int change = 0;
    const auto changed = [&](const std::function<void()> &run) {
        return timed([&] {
            leagues.setPoints(QStringLiteral("Other"), {2, 1, ++change}, why);
            run();
        });
    };
    const double warm = changed([&] { leagues.players(why); });
    std::size_t standings = 0;
    const double table = changed([&] { standings = leagues.table(competition, {}, {}, why)->standings.size(); });
    const double page = changed([&] { leagues.player("member 7", why); });
    // And again with nothing changed since.
    const double again = timed([&] { leagues.players(why); });
    if (!why.isEmpty() || players != 40 || standings != 40) {
        std::fprintf(stderr, "bench_league: %zu players, %zu standings: %s\n", players, standings, qPrintable(why));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    const double process = timed([&] {
        QProcess pdf;
        pdf.setProcessEnvironment(environment);
        pdf.start(QString::fromLocal8Bit(argv[1]),
                  {QStringLiteral("--data-dir"), folder.path(), QStringLiteral("--league"), competition,
                   QStringLiteral("--pdf"), folder.filePath(QStringLiteral("league.pdf"))});
        if (!pdf.waitForFinished(60'000) || pdf.exitCode() != 0)
            std::fprintf(stderr, "bench_league: the PDF failed: %s\n", pdf.readAllStandardError().constData());
    });

    std::printf("| Players with 10,000 games on record, the first time (every game's figures made from its steps) "
                "| %.1f ms | | | | | |\n",
                cold);
    std::printf("| Players with 10,000 games on record, the figures as kept in the games file | %.1f ms | | | < 200 ms "
                "| %s | |\n",
                warm, verdict(warm < 200));
    std::printf("| The same again, nothing changed since | %.1f ms | | | | | |\n", again);
    std::printf("| League table of 1,000 games among 10,000 | %.1f ms | | | < 100 ms | %s | |\n", table,
                verdict(table < 100));
    std::printf("| A player's page (about 500 games) | %.1f ms | | | < 50 ms | %s | |\n", page, verdict(page < 50));
    std::printf("| cuetally --league NAME --pdf FILE of the 1,000, the whole process, no display | %.1f ms | | | < 1 s "
                "| %s | |\n",
                process, verdict(process < 1000));
    return 0;
}

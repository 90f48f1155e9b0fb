// The README's pictures of Players and the league table: a few games put
// on record in a competition, each window opened from the Game menu and
// grabbed as it is drawn, into the folder given (scripts/screenshots.sh).

#include <QApplication>
#include <QComboBox>

#include "Play.h"
#include "SeededLeague.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: league_pictures FOLDER");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Scoreboard board;
    board.startGame({{"p1nameeditbox", "Dee Moss"}, {"p2nameeditbox", "Eve Lund"}});
    const QString winter = QStringLiteral("Winter League");
    seeded::inCompetition(seeded::threeFrames(), winter);
    seeded::inCompetition(seeded::fiftyBreak(), winter);
    seeded::inCompetition(seeded::beaBeatsCara(), winter);

    const auto grab = [&folder](const QString &window, const QString &file) {
        QWidget *shown = Scoreboard::window(window);
        QTest::qWait(200);
        return shown->grab().save(folder + QLatin1Char('/') + file);
    };
    play::fromGameMenu("actionPlayers", Qt::Key_L);
    if (!grab(QStringLiteral("PlayersScreen"), QStringLiteral("players.png")))
        return 1;
    play::fromGameMenu("actionLeagueTable", Qt::Key_T);
    return grab(QStringLiteral("LeagueScreen"), QStringLiteral("league.png")) ? 0 : 1;
}

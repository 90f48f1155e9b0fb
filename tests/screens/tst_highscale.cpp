// At 200 % on a screen of 1280×800 pixels. The main screen's first size,
// 1250×878 pixels with its bar, would run off the screen: it starts scaled
// down to fit the screen's free area, whole. The windows over the record,
// made larger than the screen, open within it, and Escape closes them.

#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "Main.h"
#include "Play.h"
#include "ScaledBoard.h"
#include "Scoreboard.h"

class TestHighScale : public QObject
{
    Q_OBJECT

private slots:
    void theFirstSizeFitsTheScreen();
    void theRecordWindowsOpenWithinTheScreen();
};

void TestHighScale::theFirstSizeFitsTheScreen()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    Scoreboard board;
    board.startGame();
    // Pressed where they stand now, smaller than drawn.
    Scoreboard::press(QStringLiteral("redball"));
    Scoreboard::press(QStringLiteral("blackball"));
    const QRect free = MainScreen->screen()->availableGeometry();
    QVERIFY2(free.contains(MainScreen->frameGeometry()),
             qPrintable(scaledboard::described(MainScreen->frameGeometry())));
    // Still a fixed window, the board filling it under the bar.
    QCOMPARE(MainScreen->minimumSize(), MainScreen->maximumSize());
    const int bar = MainScreen->findChild<QMenuBar *>()->height();
    const qreal factor = (MainScreen->height() - bar) / 420.0;
    QVERIFY(factor < 1 && factor > 0.75);
    QCOMPARE(Scoreboard::clientArea()->geometry(),
             QRect(0, bar, scaledboard::scaled(625, factor), MainScreen->height() - bar));
    // Every control in proportion; the drawn places are those at 100 %.
    const QRect table = Scoreboard::control(play::mainScreen, QStringLiteral("Shape1"))->geometry();
    QCOMPARE(table, QRect(QPoint(scaledboard::scaled(200, factor), scaledboard::scaled(52, factor)),
                          QPoint(scaledboard::scaled(417, factor) - 1, scaledboard::scaled(329, factor) - 1)));
    QVERIFY(scaledboard::offCentre().isEmpty());
    for (const QWidget *control : Scoreboard::clientArea()->findChildren<QWidget *>())
        QVERIFY2(scaledboard::clipped(control).isEmpty(), qPrintable(scaledboard::clipped(control)));
    Scoreboard::press(QStringLiteral("redball"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("9 - Player 1"));
}

void TestHighScale::theRecordWindowsOpenWithinTheScreen()
{
    using namespace play;
    Scoreboard board;
    // A frame won, so that the report has a frame and the players a page.
    board.startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    Scoreboard::press(QStringLiteral("redball"));
    actions({"endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QVERIFY(!shown(endOfFrame));
    const QRect free = MainScreen->screen()->availableGeometry();
    const auto opensWithin = [&](const QString &name) {
        QWidget *window = Scoreboard::window(name);
        QTRY_VERIFY(window->isVisible());
        QVERIFY2(free.contains(window->frameGeometry()),
                 qPrintable(name + QStringLiteral(" at ") + scaledboard::described(window->frameGeometry())));
        Scoreboard::key(name, Qt::Key_Escape);
        QTRY_VERIFY2(!window->isVisible(), qPrintable(name + QStringLiteral(" stays open after Escape")));
    };
    const std::pair<const char *, const char *> fromTheMenu[] = {{"actionReport", "ReportScreen"},
                                                                 {"actionPastGames", "PastGamesScreen"},
                                                                 {"actionPlayers", "PlayersScreen"},
                                                                 {"actionLeagueTable", "LeagueScreen"}};
    for (const auto &[item, window] : fromTheMenu) {
        fromMenu(Qt::Key_G, item);
        opensWithin(QString::fromLatin1(window));
    }
    // A player's page, from the Players list.
    fromMenu(Qt::Key_G, "actionPlayers");
    QTRY_VERIFY(shown(QStringLiteral("PlayersScreen")));
    Scoreboard::key(QStringLiteral("PlayersScreen"), Qt::Key_Return);
    opensWithin(QStringLiteral("PlayerPage"));
}

QTEST_MAIN(TestHighScale)
#include "tst_highscale.moc"

// The main screen at 200 % on a screen of 1280×800 pixels: its first size,
// 1250×878 pixels with its bar, would run off the screen; it starts scaled
// down to fit the screen's free area, whole.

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

QTEST_MAIN(TestHighScale)
#include "tst_highscale.moc"

// The main screen at other sizes: full screen, a resizable window of any
// size, and back to its first size exactly; and driven by touch.

#include <QMenuBar>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>

#include "Kept.h"
#include "Main.h"
#include "Play.h"
#include "ScaledBoard.h"
#include "Scoreboard.h"

namespace {

using namespace play;

QAction *mainAction(const char *name)
{
    return MainScreen->findChild<QAction *>(QString::fromLatin1(name));
}

int barHeight()
{
    return MainScreen->findChild<QMenuBar *>()->height();
}

// How the main screen stands: its window and every control of the board,
// their places and their fonts.
struct Look
{
    QRect window;
    QSize smallest;
    QSize largest;
    Qt::WindowFlags flags;
    QStringList controls;
};

// The same look, field by field, so that a failure names what differs.
void compareLooks(const Look &now, const Look &first)
{
    QCOMPARE(now.window, first.window);
    QCOMPARE(now.smallest, first.smallest);
    QCOMPARE(now.largest, first.largest);
    QCOMPARE(now.flags, first.flags);
    QCOMPARE(now.controls, first.controls);
}

Look lookNow()
{
    Look look{
        MainScreen->geometry(), MainScreen->minimumSize(), MainScreen->maximumSize(), MainScreen->windowFlags(), {}};
    for (const QWidget *control : MainScreen->findChildren<QWidget *>()) {
        // The menus' popups are windows of their own.
        if (control->isWindow())
            continue;
        look.controls << QStringLiteral("%1 %2 %3")
                             .arg(control->objectName(), scaledboard::described(control->geometry()),
                                  control->font().toString());
    }
    return look;
}

void resizeBoardTo(const QSize &board)
{
    const QSize window(board.width(), board.height() + barHeight());
    MainScreen->resize(window);
    QTRY_COMPARE(MainScreen->size(), window);
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void theBoardScalesInProportion_data();
    void theBoardScalesInProportion();
    void fullScreenIsScaledAndF11ComesBack();
    void backAtItsFirstSizeTheScreenIsAsItWas_data();
    void backAtItsFirstSizeTheScreenIsAsItWas();
    void aResizableWindowIsKeptAndOffAtFirst();
    void aTapIsAClick_data();
    void aTapIsAClick();

private:
    std::optional<Scoreboard> m_board;
};

void TestScaling::theBoardScalesInProportion_data()
{
    QTest::addColumn<QSize>("board");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("as drawn") << QSize(625, 420) << 1.0;
    QTest::newRow("half as large again") << QSize(938, 630) << 1.5;
    QTest::newRow("twice") << QSize(1250, 840) << 2.0;
    QTest::newRow("wide and low") << QSize(1600, 500) << 500 / 420.0;
    QTest::newRow("narrow and tall") << QSize(700, 1000) << 700 / 625.0;
    QTest::newRow("smaller") << QSize(469, 315) << 0.75;
}

void TestScaling::theBoardScalesInProportion()
{
    QFETCH(QSize, board);
    QFETCH(qreal, factor);
    // A frame played into, so that the figures and the ball on show; and
    // the reds area and the balls potted, hidden, scaled all the same.
    m_board->startGame();
    actions({"red", "blackball", "red", "pinkball"});
    const QHash<QString, QRect> drawn = scaledboard::places();

    fromMenu(Qt::Key_V, "actionResizableWindow");
    QVERIFY(MainScreen->isVisible());
    resizeBoardTo(board);
    QCOMPARE(Scoreboard::clientArea()->size(),
             QSize(scaledboard::scaled(625, factor), scaledboard::scaled(420, factor)));
    const QStringList faults = scaledboard::faults(drawn, factor);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    // Scoring goes on at the new size: a press on a ball where it stands now.
    Scoreboard::press(QStringLiteral("redball"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("16 - Player 1"));
}

void TestScaling::fullScreenIsScaledAndF11ComesBack()
{
    m_board->startGame();
    const Look first = lookNow();
    const QHash<QString, QRect> drawn = scaledboard::places();
    Scoreboard::key(mainScreen, Qt::Key_F11);
    QTRY_VERIFY(MainScreen->isFullScreen());
    QVERIFY(mainAction("actionFullScreen")->isChecked());
    const QSize screen = MainScreen->screen()->geometry().size();
    QTRY_COMPARE(MainScreen->size(), screen);
    const qreal factor = std::min(screen.width() / 625.0, (screen.height() - barHeight()) / 420.0);
    QCOMPARE(Scoreboard::clientArea()->width(), scaledboard::scaled(625, factor));
    const QStringList faults = scaledboard::faults(drawn, factor);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    // Escape does nothing here, as on every window of the program.
    Scoreboard::key(mainScreen, Qt::Key_Escape);
    QVERIFY(MainScreen->isFullScreen());

    Scoreboard::key(mainScreen, Qt::Key_F11);
    QTRY_VERIFY(!MainScreen->isFullScreen());
    QVERIFY(!mainAction("actionFullScreen")->isChecked());
    QTRY_COMPARE(MainScreen->geometry(), first.window);
    compareLooks(lookNow(), first);
}

void TestScaling::backAtItsFirstSizeTheScreenIsAsItWas_data()
{
    QTest::addColumn<QStringList>("excursion");
    QTest::newRow("full screen from the menu") << QStringList{"actionFullScreen", "actionFullScreen"};
    QTest::newRow("resizable, larger, fixed again")
        << QStringList{"actionResizableWindow", "larger", "actionResizableWindow"};
    QTest::newRow("resizable, full screen, back, fixed again")
        << QStringList{"actionResizableWindow", "actionFullScreen", "actionFullScreen", "actionResizableWindow"};
}

void TestScaling::backAtItsFirstSizeTheScreenIsAsItWas()
{
    QFETCH(QStringList, excursion);
    // At its first size the window is fixed, with no maximise box, and the
    // board stands as drawn under the bar.
    m_board->startGame();
    const Look first = lookNow();
    QCOMPARE(first.smallest, first.largest);
    QCOMPARE(first.window.size(), QSize(625, 420 + barHeight()));
    QCOMPARE(first.flags, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QCOMPARE(Scoreboard::clientArea()->geometry(), QRect(0, barHeight(), 625, 420));

    for (const QString &step : excursion) {
        if (step == QLatin1String("larger"))
            resizeBoardTo({1000, 700});
        else
            fromMenu(Qt::Key_V, qPrintable(step));
        QTRY_VERIFY(MainScreen->isVisible());
    }
    QTRY_COMPARE(MainScreen->geometry(), first.window);
    compareLooks(lookNow(), first);
}

void TestScaling::aResizableWindowIsKeptAndOffAtFirst()
{
    QTemporaryDir settings;
    const auto start = [&] {
        m_board.reset();
        Scoreboard::Start fresh;
        fresh.configFolder = settings.path();
        m_board.emplace(fresh);
        m_board->startGame();
    };
    start();
    QVERIFY(!mainAction("actionResizableWindow")->isChecked());
    fromMenu(Qt::Key_V, "actionResizableWindow");
    QVERIFY(MainScreen->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(MainScreen->maximumSize().width() > 625 * 4);
    // Half the board as drawn at the least.
    QCOMPARE(MainScreen->minimumSize(), QSize(313, 210 + barHeight()));

    start();
    QVERIFY(mainAction("actionResizableWindow")->isChecked());
    QVERIFY(MainScreen->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(MainScreen->size(), QSize(625, 420 + barHeight()));
    QVERIFY(kept::resizableMain());
}

void TestScaling::aTapIsAClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("afterwards");
    // clang-format off
    QTest::newRow("a ball") << "redball" << 1 << "p1name" << "1 - Player 1";
    QTest::newRow("a double tap on a ball") << "redball" << 2 << "p1name" << "2 - Player 1";
    QTest::newRow("a button") << "endofbreakbutton" << 1 << "tcurrentbreak" << "0";
    // clang-format on
}

void TestScaling::aTapIsAClick()
{
    QFETCH(QString, control);
    QFETCH(int, taps);
    QFETCH(QString, figure);
    QFETCH(QString, afterwards);
    m_board->startGame();
    // At a larger size, as a touch screen is used.
    fromMenu(Qt::Key_V, "actionResizableWindow");
    resizeBoardTo({1250, 840});

    static QPointingDevice *const finger = QTest::createTouchDevice();
    QWidget *target = Scoreboard::control(mainScreen, control);
    const QPoint at = target->mapTo(MainScreen, target->rect().center());
    for (int tap = 0; tap < taps; ++tap) {
        QTest::touchEvent(MainScreen->windowHandle(), finger).press(0, at);
        QTest::touchEvent(MainScreen->windowHandle(), finger).release(0, at);
    }
    QCOMPARE(Scoreboard::mainText(figure), afterwards);
    // No hover is left behind where the finger was lifted.
    QTRY_VERIFY(!target->testAttribute(Qt::WA_UnderMouse));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"

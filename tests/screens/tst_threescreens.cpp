// The program on a desktop of three screens side by side (see
// three_screens.json): the operator's "desk", then "wall" and "stand". The
// audience display opens full screen on a screen the main screen is not on,
// the one it was last on when that is one, in this run and the next; and
// the main screen's place is kept on any screen, or across two.

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "Audience.h"
#include "Main.h"
#include "Play.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

// The screens besides the operator's, in the order the desktop lists them.
QStringList otherScreens()
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != MainScreen->screen())
            names << screen->name();
    return names;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
}

void openTheAudienceDisplay()
{
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen());
    QVERIFY(QTest::qWaitForWindowExposed(audienceScreen()));
}

// Full screen, on the named screen, filling it.
void expectTheAudienceDisplayOn(const QString &name)
{
    QVERIFY2(audienceScreen()->isVisible(), qPrintable(name));
    QVERIFY2(audienceScreen()->isFullScreen(), qPrintable(name));
    QCOMPARE(audienceScreen()->screen()->name(), name);
    QCOMPARE(audienceScreen()->geometry(), screenNamed(name)->geometry());
}

} // namespace

class TestThreeScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 3); }
    void init();
    void cleanup() { m_board.reset(); }

    void theAudienceDisplayFillsTheNextScreen();
    void theAudienceDisplayKeepsToTheScreenItWasPutOn();
    void theMainScreenIsKeptWhereverItStood_data();
    void theMainScreenIsKeptWhereverItStood();

private:
    void restart();

    std::optional<QTemporaryDir> m_settings;
    std::optional<Scoreboard> m_board;
};

void TestThreeScreens::init()
{
    m_settings.emplace();
    restart();
    m_board->startGame();
    QCOMPARE(MainScreen->screen()->name(), QStringLiteral("desk"));
}

void TestThreeScreens::restart()
{
    m_board.reset();
    Scoreboard::Start start;
    start.configFolder = m_settings->path();
    m_board.emplace(start);
}

void TestThreeScreens::theAudienceDisplayFillsTheNextScreen()
{
    // The first screen the desktop lists besides the operator's.
    openTheAudienceDisplay();
    expectTheAudienceDisplayOn(otherScreens().first());
    QCOMPARE(QGuiApplication::focusWindow(), MainScreen->windowHandle());
}

void TestThreeScreens::theAudienceDisplayKeepsToTheScreenItWasPutOn()
{
    openTheAudienceDisplay();
    // Put on the screen it would not open on by itself, as a window manager
    // moves a window.
    const QString chosen = otherScreens().last();
    audienceScreen()->windowHandle()->setScreen(screenNamed(chosen));

    // Closed and opened again, it goes back there; and in the next run.
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(!audienceScreen()->isVisible());
    openTheAudienceDisplay();
    expectTheAudienceDisplayOn(chosen);
    restart();
    QVERIFY(audienceScreen());
    QVERIFY(QTest::qWaitForWindowExposed(audienceScreen()));
    expectTheAudienceDisplayOn(chosen);

    // Never on the operator's screen: with the main screen moved there, it
    // goes to another.
    m_board->startGame();
    Scoreboard::key(mainScreen, Qt::Key_F2);
    MainScreen->windowHandle()->setScreen(screenNamed(chosen));
    openTheAudienceDisplay();
    QVERIFY(audienceScreen()->screen() != MainScreen->screen());
    QVERIFY(audienceScreen()->isFullScreen());
}

void TestThreeScreens::theMainScreenIsKeptWhereverItStood_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::newRow("on the third screen") << QPoint(3300, 200);
    QTest::newRow("across the first two") << QPoint(1000, 200);
}

void TestThreeScreens::theMainScreenIsKeptWhereverItStood()
{
    QFETCH(QPoint, place);
    MainScreen->move(place);
    restart();
    QCOMPARE(MainScreen->pos(), place);
    m_board->startGame();
    QCOMPARE(MainScreen->pos(), place);
}

QTEST_MAIN(TestThreeScreens)
#include "tst_threescreens.moc"

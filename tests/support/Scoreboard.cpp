/*
 * Runs the whole program inside a test, on folders of its own, and drives it with synthetic input.
 * The constructor silences the offscreen platform, catches messages, questions and the program's
 * end through hooks, freezes the clock, points the settings at its own folder, makes the game and
 * then its windows, hands over the journal and waits for the windows to be exposed. The static
 * accessors reach the game and windows through file-scope pointers that the constructor sets and
 * the destructor clears, so they see the fixture constructed last. The input helpers map points of
 * controls to their window and send test events to its window handle.
 */
#include "Scoreboard.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "ApplicationTesting.h"
#include "Chngesco.h"
#include "Clock.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Game.h"
#include "Main.h"
#include "Paints.h"
#include "Setup.h"
#include "Windows.h"

namespace {

// The handler that was in place before quietOffscreen, to which every other message is passed.
QtMessageHandler qtHandler = nullptr;
// Set by the constructor and cleared by the destructor; the static members read the game and
// windows through these.
Game *current = nullptr;
ProgramWindows *currentWindows = nullptr;

// The offscreen platform says on every window that it cannot raise it.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages starting this way are dropped; all others go on to the earlier handler.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

} // namespace

Scoreboard::Scoreboard(const Start &start)
{
    // Installed only once per process: a second install would store quietOffscreen as qtHandler,
    // and it would then call itself.
    if (!qtHandler)
        qtHandler = qInstallMessageHandler(quietOffscreen);
    Paints::startCounting();
    // With real boxes the hooks are left as they are and the boxes are shown; otherwise failures,
    // notices and questions are only collected, and each question gets the answer set by
    // answerConfirmations.
    if (!start.realBoxes) {
        application::setFailureHook([this](const QString &text) { m_failures << text; });
        application::setNoticeHook([this](const QString &text) { m_notices << text; });
        application::setConfirmHook([this](const QString &question) {
            m_confirmations << question;
            return m_confirmAnswer;
        });
    }
    // The end hook is set in either case, so the program ending records its code instead of ending
    // the test.
    application::setEndHook([this](int code) { m_exitCode = code; });
    // The clock stands still unless a test moves it: a second turning over
    // would otherwise repaint the bottom panel in the middle of a test.
    wallclock::setNowForTesting([] { return fixedMoment; });

    // A fresh temporary folder lives as long as m_ownFolder does and is removed along with it.
    if (start.dataFolder.isEmpty()) {
        m_ownFolder.emplace();
        m_dataFolder = m_ownFolder->path();
    } else {
        m_dataFolder = start.dataFolder;
    }
    if (start.configFolder.isEmpty()) {
        m_ownConfigFolder.emplace();
        m_configFolder = m_ownConfigFolder->path();
    } else {
        m_configFolder = start.configFolder;
    }
    // The earlier value, or that there was none, is kept so the destructor can restore or unset
    // it.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_configHomeBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configFolder));
    // As the program does: the windows made, then the journal handed over.
    m_game = std::make_unique<Game>([] { return wallclock::msecsNow(); });
    current = m_game.get();
    m_windows = std::make_unique<ProgramWindows>(*m_game);
    currentWindows = m_windows.get();
    // When start.saved is false no journal is opened, and this text goes to keepIn as the reason.
    std::string error = "the journal is switched off";
    auto journal = start.saved ? journal::Journal::open(m_dataFolder.toStdString(), error, start.vfs) : nullptr;
    m_game->keepIn(std::move(journal), QString::fromStdString(error));
    std::int64_t resumeAtOnce = 0;
    // The id of the first unfinished game on record; zero means none, and the setup window is
    // shown.
    if (start.resume && !m_game->onRecord().unfinished().empty())
        resumeAtOnce = m_game->onRecord().unfinished().front().id;
    m_windows->openTheGame(resumeAtOnce);
    // The setup window is waited for only when no game was resumed at once.
    const bool shown =
        QTest::qWaitForWindowExposed(MainScreen) && (resumeAtOnce != 0 || QTest::qWaitForWindowExposed(SetupForm));
    if (!shown)
        QTest::qFail("the windows were not shown", __FILE__, __LINE__);
}

Scoreboard::Scoreboard() : Scoreboard(Start{}) {}

Game &Scoreboard::game()
{
    return *current;
}

OnCallWindows &Scoreboard::onCall()
{
    return currentWindows->onCall();
}

std::vector<history::Event> Scoreboard::stepsOnRecord(std::int64_t game) const
{
    std::string error;
    // A second journal on the same folder, opened without start.vfs, reads what the game's own
    // journal wrote.
    const std::unique_ptr<journal::Journal> reader = journal::Journal::open(m_dataFolder.toStdString(), error);
    std::vector<history::Event> events;
    // On failure only a warning is given; the events gathered so far are returned.
    if (!reader || !reader->readGame(game, events, error))
        qWarning("game %lld cannot be read: %s", static_cast<long long>(game), error.c_str());
    return events;
}

const scoring::MatchState &match()
{
    return Scoreboard::game().match();
}

Scoreboard::~Scoreboard()
{
    // The windows go first, since they were made on the game; each pointer is cleared right after
    // its object goes, so the statics never reach a destroyed one.
    m_windows.reset();
    currentWindows = nullptr;
    m_game.reset();
    current = nullptr;
    if (m_configHomeBefore)
        qputenv("XDG_CONFIG_HOME", *m_configHomeBefore);
    else
        qunsetenv("XDG_CONFIG_HOME");
    // Emptied so that no hook later calls a lambda holding this destroyed fixture.
    application::setNoticeHook({});
    application::setFailureHook({});
    application::setEndHook({});
    application::setConfirmHook({});
    wallclock::setNowForTesting({});
}

QWidget *Scoreboard::window(const QString &name)
{
    // The six fixed windows are tried first, skipping those not yet made.
    for (QWidget *candidate :
         {static_cast<QWidget *>(MainScreen), static_cast<QWidget *>(SetupForm), static_cast<QWidget *>(Form1),
          static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)})
        if (candidate && candidate->objectName() == name)
            return candidate;
    // The windows made on demand (Players, the league table...), by name.
    if (QWidget *made = findWindow(name))
        return made;
    // qFatal ends the process, so nothing is returned after it.
    qFatal("no window named %s", qPrintable(name));
}

QWidget *Scoreboard::findWindow(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(),
                                    [&name](const QWidget *window) { return window->objectName() == name; });
    return found == windows.cend() ? nullptr : *found;
}

QWidget *Scoreboard::control(const QString &windowName, const QString &controlName)
{
    auto *found = window(windowName)->findChild<QWidget *>(controlName);
    if (!found)
        qFatal("no control %s in %s", qPrintable(controlName), qPrintable(windowName));
    return found;
}

QString Scoreboard::text(const QString &windowName, const QString &controlName)
{
    QWidget *found = control(windowName, controlName);
    // A group box's caption is its title, not a "text" property.
    if (auto *box = qobject_cast<QGroupBox *>(found))
        return box->title();
    return found->property("text").toString();
}

void Scoreboard::pressAt(QPoint where, Qt::MouseButton button)
{
    QWindow *window = MainScreen->windowHandle();
    // The point is of the client area; it is mapped to the main screen because the events go to
    // the main screen's window handle.
    const QPoint inWindow = clientArea()->mapTo(MainScreen, where);
    QTest::mousePress(window, button, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window, button, Qt::NoModifier, inWindow);
}

void Scoreboard::doubleClickAt(QPoint where, Qt::MouseButton button)
{
    QWindow *window = MainScreen->windowHandle();
    QTest::mouseDClick(window, button, Qt::NoModifier, clientArea()->mapTo(MainScreen, where));
}

void Scoreboard::press(const QString &controlName, Qt::MouseButton button)
{
    QWidget *target = control(QStringLiteral("MainScreen"), controlName);
    // The control's centre is mapped into the client area, and pressAt maps it on into the main
    // screen.
    pressAt(target->mapTo(clientArea(), target->rect().center()), button);
}

void Scoreboard::click(const QString &windowName, const QString &buttonName)
{
    QWidget *owner = window(windowName);
    QWidget *target = control(windowName, buttonName);
    const QPoint where = target->mapTo(owner, target->rect().center());
    QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
}

void Scoreboard::key(const QString &windowName, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(windowName)->windowHandle(), key, modifiers);
}

void Scoreboard::type(const QString &windowName, const QString &boxName, const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(control(windowName, boxName));
    QVERIFY(box);
    // Focus, select all, then Backspace clears the old text, so an empty text leaves the box
    // empty.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Only characters below 0x80 are typed as keys.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(box, text);
        return;
    }
    // Letters beyond the keyboard's come as an input method commits them.
    QInputMethodEvent committed;
    // The whole text is committed in one event, as an input method does.
    committed.setCommitString(text);
    QCoreApplication::sendEvent(box, &committed);
}

void Scoreboard::activateByWindowSystem(const QString &windowName)
{
    QWindow *target = window(windowName)->windowHandle();
    // The spy is made before the request, so a focus change that happens at once is still
    // recorded.
    QSignalSpy focusChanges(qGuiApp, &QGuiApplication::focusWindowChanged);
    target->requestActivate();
    // The window may pass the focus on at once: that it had it is enough.
    const auto reached = [&] {
        // Any recorded change to the target counts, even when the focus has already moved on.
        return std::any_of(focusChanges.cbegin(), focusChanges.cend(),
                           [&](const QList<QVariant> &change) { return change.at(0).value<QWindow *>() == target; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(reached(), 2000);
}

void Scoreboard::typeOnKeyboard(const QString &text)
{
    // Each character goes to whichever window has the focus at that moment, so a focus change
    // halfway through sends the rest elsewhere.
    for (QChar character : text)
        QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
}

void Scoreboard::keyOnKeyboard(Qt::Key key)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

void Scoreboard::waitForTheMainScreen()
{
    // Both must hold: enabled alone could still leave the keys with another window.
    QTRY_VERIFY_WITH_TIMEOUT(MainScreen->isEnabled() && QGuiApplication::focusWindow() == MainScreen->windowHandle(),
                             2000);
}

void Scoreboard::startGame()
{
    startGame({});
}

void Scoreboard::startGame(const QList<QPair<QString, QString>> &entries)
{
    // The boxes are filled in the order given, before Enter.
    for (const auto &[box, text] : entries)
        type(QStringLiteral("SetupForm"), box, text);
    key(QStringLiteral("SetupForm"), Qt::Key_Return);
    waitForTheMainScreen();
}

QStringList Scoreboard::takeFailures()
{
    // The list is returned and emptied, so each message is reported by one call only.
    return std::exchange(m_failures, {});
}

QStringList Scoreboard::takeConfirmations()
{
    return std::exchange(m_confirmations, {});
}

QStringList Scoreboard::takeNotices()
{
    return std::exchange(m_notices, {});
}

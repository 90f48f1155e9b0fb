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
#include "ChangeScoresDialog.h"
#include "Clock.h"
#include "EndOfFrameDialog.h"
#include "EndOfGameDialog.h"
#include "FoulDialog.h"
#include "Game.h"
#include "MainScreen.h"
#include "Paints.h"
#include "PastGamesWindow.h"
#include "Program.h"
#include "ReportWindow.h"
#include "SetupWindow.h"

namespace {

QtMessageHandler qtHandler = nullptr;
Program *current = nullptr;

// The offscreen platform says on every window that it cannot raise it.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

} // namespace

Scoreboard::Scoreboard(const Start &start)
{
    if (!qtHandler)
        qtHandler = qInstallMessageHandler(quietOffscreen);
    Paints::startCounting();
    if (!start.realBoxes) {
        application::setFailureHook([this](const QString &text) { m_failures << text; });
        application::setNoticeHook([this](const QString &text) { m_notices << text; });
        application::setConfirmHook([this](const QString &question) {
            m_confirmations << question;
            return m_confirmAnswer;
        });
    }
    application::setEndHook([this](int code) { m_exitCode = code; });
    // The clock stands still unless a test moves it: a second turning over
    // would otherwise repaint the bottom panel in the middle of a test.
    wallclock::setNowForTesting([] { return fixedMoment; });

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
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_configHomeBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configFolder));
    // The program as it starts: the windows made while the journal opens.
    const std::string folder = m_dataFolder.toStdString();
    m_program = std::make_unique<Program>([&folder, &start](std::string &error) -> std::unique_ptr<journal::Journal> {
        if (!start.saved) {
            error = "the journal is switched off";
            return nullptr;
        }
        return journal::Journal::open(folder, error, start.vfs);
    });
    current = m_program.get();
    const bool takenUp = m_program->openTheGame(start.resume);
    const bool shown = QTest::qWaitForWindowExposed(&m_program->mainScreen())
                    && (takenUp || QTest::qWaitForWindowExposed(&m_program->setupWindow()));
    if (!shown)
        QTest::qFail("the windows were not shown", __FILE__, __LINE__);
}

Scoreboard::Scoreboard() : Scoreboard(Start{}) {}

Program &Scoreboard::program()
{
    return *current;
}

Game &Scoreboard::game()
{
    return current->game();
}

MainScreen *Scoreboard::mainScreen()
{
    return &current->mainScreen();
}

AudienceDisplay *Scoreboard::audienceDisplay()
{
    return current->audienceDisplay();
}

ReportWindow *Scoreboard::reportWindow()
{
    return current->reportWindow();
}

outlets::Feed *Scoreboard::feedServer()
{
    return current->liveFeed().server();
}

std::vector<history::Event> Scoreboard::stepsOnRecord(std::int64_t game) const
{
    std::string error;
    const std::unique_ptr<journal::Journal> reader = journal::Journal::open(m_dataFolder.toStdString(), error);
    std::vector<history::Event> events;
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
    m_program.reset();
    current = nullptr;
    if (m_configHomeBefore)
        qputenv("XDG_CONFIG_HOME", *m_configHomeBefore);
    else
        qunsetenv("XDG_CONFIG_HOME");
    application::setNoticeHook({});
    application::setFailureHook({});
    application::setEndHook({});
    application::setConfirmHook({});
    wallclock::setNowForTesting({});
}

QWidget *Scoreboard::window(const QString &name)
{
    const Program &made = *current;
    for (QWidget *candidate :
         {static_cast<QWidget *>(&made.mainScreen()), static_cast<QWidget *>(&made.setupWindow()),
          static_cast<QWidget *>(&made.endOfFrameDialog()), static_cast<QWidget *>(&made.changeScoresDialog()),
          static_cast<QWidget *>(&made.foulDialog()), static_cast<QWidget *>(&made.endOfGameDialog()),
          static_cast<QWidget *>(made.reportWindow()), static_cast<QWidget *>(made.pastGamesWindow())})
        if (candidate && candidate->objectName() == name)
            return candidate;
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
    if (auto *box = qobject_cast<QGroupBox *>(found))
        return box->title();
    return found->property("text").toString();
}

void Scoreboard::pressAt(QPoint where, Qt::MouseButton button)
{
    QWindow *window = mainScreen()->windowHandle();
    const QPoint inWindow = clientArea()->mapTo(mainScreen(), where);
    QTest::mousePress(window, button, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window, button, Qt::NoModifier, inWindow);
}

void Scoreboard::doubleClickAt(QPoint where, Qt::MouseButton button)
{
    QWindow *window = mainScreen()->windowHandle();
    QTest::mouseDClick(window, button, Qt::NoModifier, clientArea()->mapTo(mainScreen(), where));
}

void Scoreboard::press(const QString &controlName, Qt::MouseButton button)
{
    QWidget *target = control(QStringLiteral("MainScreen"), controlName);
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
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(box, text);
        return;
    }
    // Letters beyond the keyboard's come as an input method commits them.
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(box, &committed);
}

void Scoreboard::activateByWindowSystem(const QString &windowName)
{
    QWindow *target = window(windowName)->windowHandle();
    QSignalSpy focusChanges(qGuiApp, &QGuiApplication::focusWindowChanged);
    target->requestActivate();
    // The window may pass the focus on at once: that it had it is enough.
    const auto reached = [&] {
        return std::any_of(focusChanges.cbegin(), focusChanges.cend(),
                           [&](const QList<QVariant> &change) { return change.at(0).value<QWindow *>() == target; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(reached(), 2000);
}

void Scoreboard::typeOnKeyboard(const QString &text)
{
    for (QChar character : text)
        QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
}

void Scoreboard::keyOnKeyboard(Qt::Key key)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

void Scoreboard::waitForTheMainScreen()
{
    QTRY_VERIFY_WITH_TIMEOUT(
        mainScreen()->isEnabled() && QGuiApplication::focusWindow() == mainScreen()->windowHandle(), 2000);
}

void Scoreboard::startGame()
{
    startGame({});
}

void Scoreboard::startGame(const QList<QPair<QString, QString>> &entries)
{
    for (const auto &[box, text] : entries)
        type(QStringLiteral("SetupForm"), box, text);
    key(QStringLiteral("SetupForm"), Qt::Key_Return);
    waitForTheMainScreen();
}

QStringList Scoreboard::takeFailures()
{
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

#include "Scoreboard.h"

#include <algorithm>

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "Application.h"
#include "Chngesco.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Main.h"
#include "Setup.h"
#include "Windows.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says on every window that it cannot raise it.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

} // namespace

Scoreboard::Scoreboard()
{
    if (!qtHandler)
        qtHandler = qInstallMessageHandler(quietOffscreen);
    application::setFailureHook([this](const QString &text) { m_failures << text; });
    application::setEndHook([this](int code) { m_exitCode = code; });
    createWindows();
    if (!QTest::qWaitForWindowExposed(MainScreen) || !QTest::qWaitForWindowExposed(SetupForm))
        qWarning("the windows were not shown");
}

Scoreboard::~Scoreboard()
{
    destroyWindows();
    application::setFailureHook({});
    application::setEndHook({});
}

QWidget *Scoreboard::window(const QString &name)
{
    for (QWidget *candidate : {static_cast<QWidget *>(MainScreen), static_cast<QWidget *>(SetupForm),
                               static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
                               static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)})
        if (candidate && candidate->objectName() == name)
            return candidate;
    qFatal("no window named %s", qPrintable(name));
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
    QWindow *window = MainScreen->windowHandle();
    QTest::mousePress(window, button, Qt::NoModifier, where);
    QTest::mouseRelease(window, button, Qt::NoModifier, where);
}

void Scoreboard::doubleClickAt(QPoint where)
{
    QWindow *window = MainScreen->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, where);
}

void Scoreboard::press(const QString &controlName, Qt::MouseButton button)
{
    QWidget *target = control(QStringLiteral("MainScreen"), controlName);
    pressAt(target->mapTo(MainScreen, target->rect().center()), button);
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

void Scoreboard::startGame()
{
    startGame({});
}

void Scoreboard::startGame(const QList<QPair<QString, QString>> &entries)
{
    for (const auto &[box, text] : entries)
        type(QStringLiteral("SetupForm"), box, text);
    key(QStringLiteral("SetupForm"), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(MainScreen->isEnabled(), 2000);
}

QStringList Scoreboard::takeFailures()
{
    return std::exchange(m_failures, {});
}

#pragma once
// Small helpers for the window tests: the entries, what is shown and focused
// in a window, and a game played from a list of the operator's actions.

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <optional>

#include "Scoreboard.h"

namespace play {

inline const QString mainScreen = QStringLiteral("MainScreen");
inline const QString setup = QStringLiteral("SetupForm");
inline const QString endOfFrame = QStringLiteral("Form1");
inline const QString changeScores = QStringLiteral("Form2");
inline const QString foul = QStringLiteral("Form3");
inline const QString endOfGame = QStringLiteral("Form4");

// A point on the first red of the pack.
inline const QPoint onARed{310, 256};

inline QLineEdit *entry(const QString &window, const QString &name)
{
    return qobject_cast<QLineEdit *>(Scoreboard::control(window, name));
}

inline bool shown(const QString &window, const QString &name)
{
    return Scoreboard::control(window, name)->isVisible();
}

inline bool shown(const QString &window)
{
    return Scoreboard::window(window)->isVisible();
}

inline bool enabled(const QString &window)
{
    return Scoreboard::window(window)->isEnabled();
}

// The control that has the focus within a window, by name.
inline QString focused(const QString &window)
{
    QWidget *focus = Scoreboard::window(window)->focusWidget();
    return focus ? focus->objectName() : QString();
}

// Waits until a timer of the main screen has ticked the given number of
// times: "Timer1", the start-up poll (20 ms), "Timer2", the refresh (100 ms),
// or "Timer3", the blink (400 ms). For checks that some ticks change nothing.
[[nodiscard]] inline bool ticksPassed(const char *timerName, int ticks)
{
    auto *timer = Scoreboard::window(mainScreen)->findChild<QTimer *>(QString::fromLatin1(timerName));
    if (!timer || !timer->isActive())
        return false;
    QSignalSpy ticked(timer, &QTimer::timeout);
    // Generous: a loaded machine, or the sanitizers, hold timers up.
    return QTest::qWaitFor([&] { return ticked.count() >= ticks; }, timer->interval() * ticks + 5000);
}

// An item of a menu of the main screen, opened by its Alt key: chosen by
// its letter, or with none by a click on it; the main screen is made the
// active window first, as the operator's click on it does.
inline void fromMenu(Qt::Key menuKey, const char *item, std::optional<Qt::Key> letter = std::nullopt)
{
    QWidget *main = Scoreboard::window(mainScreen);
    QAction *action = main->findChild<QAction *>(QString::fromLatin1(item));
    QVERIFY(action);
    auto *menu = qobject_cast<QMenu *>(action->parent());
    if (QGuiApplication::focusWindow() != main->windowHandle())
        Scoreboard::activateByWindowSystem(mainScreen);
    Scoreboard::key(mainScreen, menuKey, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    if (letter)
        QTest::keyClick(menu->windowHandle(), *letter);
    else
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// An item of the Game menu chosen by the keys: Alt+G, then its letter.
inline void fromGameMenu(const char *item, Qt::Key letter)
{
    fromMenu(Qt::Key_G, item, letter);
}

// Plays the operator's actions on the main screen, in order:
//   "red"                   a press on a red of the pack
//   "<colour>ball"          a press on that ball
//   "double <colour>ball"   a double-click on that ball
//   "<name>button"          a click on that button
//   "foul <points>"         "Foul", the points typed, Enter
//   "miss <points>"         the same with "Miss" ticked
//   "again"                 Play Again, by its key P
//   "scores <p1> <p2>"      "Change Scores", both scores typed, Enter
inline void actions(const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (step == QLatin1String("red")) {
            Scoreboard::pressAt(onARed);
        } else if (words.first() == QLatin1String("double")) {
            QWidget *ball = Scoreboard::control(mainScreen, words.at(1));
            Scoreboard::doubleClickAt(ball->geometry().center());
        } else if (step.endsWith(QLatin1String("ball"))) {
            Scoreboard::press(step);
        } else if (step.endsWith(QLatin1String("button"))) {
            Scoreboard::click(mainScreen, step);
        } else if (words.first() == QLatin1String("foul") || words.first() == QLatin1String("miss")) {
            Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
            Scoreboard::type(foul, QStringLiteral("Edit1"), words.at(1));
            if (words.first() == QLatin1String("miss"))
                Scoreboard::click(foul, QStringLiteral("missbox"));
            Scoreboard::key(foul, Qt::Key_Return);
            QVERIFY2(!shown(foul), qPrintable(step));
        } else if (step == QLatin1String("again")) {
            Scoreboard::key(mainScreen, Qt::Key_P);
        } else if (words.first() == QLatin1String("scores")) {
            Scoreboard::click(mainScreen, QStringLiteral("changescoresbutton"));
            Scoreboard::type(changeScores, QStringLiteral("Edit1"), words.at(1));
            Scoreboard::type(changeScores, QStringLiteral("Edit2"), words.at(2));
            Scoreboard::key(changeScores, Qt::Key_Return);
            QVERIFY2(!shown(changeScores), qPrintable(step));
        } else {
            QFAIL(qPrintable(QStringLiteral("no such action: ") + step));
        }
    }
}

} // namespace play

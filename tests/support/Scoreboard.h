#pragma once
// A fixture that runs the whole program inside a test and drives it as the
// operator does: presses and keys delivered to the windows, texts read back
// from the controls, found by their object names. Failure messages and the
// end of the program are caught instead of shown or acted on.

#include <optional>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class Scoreboard {
public:
    Scoreboard();
    ~Scoreboard();
    Scoreboard(const Scoreboard &) = delete;
    Scoreboard &operator=(const Scoreboard &) = delete;

    // The windows, by object name: "MainScreen", "SetupForm", "Form1" to "Form4".
    static QWidget *window(const QString &name);
    // A control of a window, by object name; fails the test when missing.
    static QWidget *control(const QString &windowName, const QString &controlName);
    // The control's caption or text (a group box's title).
    static QString text(const QString &windowName, const QString &controlName);
    static QString mainText(const QString &controlName) { return text(QStringLiteral("MainScreen"), controlName); }

    // A mouse press (and release) at a point of the main screen's client area.
    static void pressAt(QPoint where, Qt::MouseButton button = Qt::LeftButton);
    // A double-click at a point of the main screen.
    static void doubleClickAt(QPoint where);
    // A press in the middle of a control of the main screen.
    static void press(const QString &controlName, Qt::MouseButton button = Qt::LeftButton);
    // A left click in the middle of a button of a window.
    static void click(const QString &windowName, const QString &buttonName);
    // A key pressed and released in a window, reaching its focused control.
    static void key(const QString &windowName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text typed into an edit box of a window, replacing what it held;
    // letters beyond ASCII are committed by an input method.
    static void type(const QString &windowName, const QString &boxName, const QString &text);

    // The setup window's "OK" by Enter, and the hand-off after it.
    void startGame();
    // The same, after typing the given texts into the named setup boxes.
    void startGame(const QList<QPair<QString, QString>> &entries);

    // Messages reported since the last call, each as shown (with its full stop).
    QStringList takeFailures();
    std::optional<int> exitCode() const { return m_exitCode; }

private:
    QStringList m_failures;
    std::optional<int> m_exitCode;
};

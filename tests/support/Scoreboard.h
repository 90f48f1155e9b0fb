#pragma once
// A fixture that runs the whole program inside a test and drives it as the
// operator does: presses and keys delivered to the windows, texts read back
// from the controls, found by their object names. Failure messages and the
// end of the program are caught instead of shown or acted on.

#include <memory>
#include <optional>

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "history.h"
#include "matchstate.h"

class Game;
class OnCallWindows;
class ProgramWindows;

// Each fixture keeps its games in a folder of its own, and its settings
// (XDG_CONFIG_HOME) in another, never a user's. The windows show the game the
// fixture gives them.
class Scoreboard
{
public:
    // The time every test starts at; the clock does not move on its own.
    static inline const QDateTime fixedMoment{QDate(2026, 12, 12), QTime(12, 0, 0)};

    struct Start
    {
        QString dataFolder;        // a fresh one when empty
        bool resume = false;       // the latest unfinished game at once, as --resume
        std::string vfs;           // the SQLite file layer of the journal
        bool saved = true;         // false: no journal at all, as when it cannot be used
        bool realBoxes = false;    // message boxes and questions shown, to be answered by keys (see Boxes.h)
        QString configFolder = {}; // where the settings are kept; a fresh one when empty
    };
    // The program as it starts on a folder of games: with the setup window,
    // or with the latest unfinished game at once.
    explicit Scoreboard(const Start &start);
    Scoreboard();
    ~Scoreboard();

    // The game the windows show.
    static Game &game();
    QString dataFolder() const { return m_dataFolder; }
    QString configFolder() const { return m_configFolder; }
    // The steps of a game on record, read by a journal of its own on the
    // data folder, as another program would; none, with a warning, when it
    // cannot be read.
    std::vector<history::Event> stepsOnRecord(std::int64_t game) const;
    Scoreboard(const Scoreboard &) = delete;
    Scoreboard &operator=(const Scoreboard &) = delete;

    // The windows, by object name: "MainScreen", "SetupForm", "Form1" to
    // "Form4", and once opened "ReportScreen", "PastGamesScreen" or any other
    // window the program makes on demand ("PlayersScreen", say).
    static QWidget *window(const QString &name);
    // Any window the program has made, by object name ("AudienceScreen",
    // say); nothing when it has made none of that name.
    static QWidget *findWindow(const QString &name);
    // The same, as the window's own class: the audience display is a
    // TAudienceScreen, say.
    template <typename Window>
    static Window *findWindow(const QString &name)
    {
        return qobject_cast<Window *>(findWindow(name));
    }
    // The windows made when first asked for, as the program owns them.
    static OnCallWindows &onCall();
    // A control of a window, by object name; fails the test when missing.
    static QWidget *control(const QString &windowName, const QString &controlName);
    // The control's caption or text (a group box's title).
    static QString text(const QString &windowName, const QString &controlName);
    static QString mainText(const QString &controlName) { return text(QStringLiteral("MainScreen"), controlName); }
    // The main screen's scoreboard, under its menu bar.
    static QWidget *clientArea() { return control(QStringLiteral("MainScreen"), QStringLiteral("clientArea")); }

    // A mouse press (and release) at a point of the main screen's client area.
    // (Points of the main screen are of the scoreboard under the menu bar.)
    static void pressAt(QPoint where, Qt::MouseButton button = Qt::LeftButton);
    // A double-click at a point of the main screen.
    static void doubleClickAt(QPoint where, Qt::MouseButton button = Qt::LeftButton);
    // A press in the middle of a control of the main screen.
    static void press(const QString &controlName, Qt::MouseButton button = Qt::LeftButton);
    // A left click in the middle of a button of a window.
    static void click(const QString &windowName, const QString &buttonName);
    // A key pressed and released in a window, reaching its focused control.
    static void key(const QString &windowName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text typed into an edit box of a window, replacing what it held;
    // letters beyond ASCII are committed by an input method.
    static void type(const QString &windowName, const QString &boxName, const QString &text);

    // The window made active by the window system, as a window manager does
    // with a window that is clicked, disabled or not; returns once it was.
    static void activateByWindowSystem(const QString &windowName);
    // Keys typed on the keyboard, reaching whichever window has the focus.
    static void typeOnKeyboard(const QString &text);
    static void keyOnKeyboard(Qt::Key key);

    // Waits for the hand-off: the main screen takes input, and has the keys.
    static void waitForTheMainScreen();

    // The setup window's "OK" by Enter, and the hand-off after it.
    void startGame();
    // The same, after typing the given texts into the named setup boxes.
    void startGame(const QList<QPair<QString, QString>> &entries);

    // Messages reported since the last call, each as shown (with its full
    // stop); with real boxes, these and the two below stay empty.
    QStringList takeFailures();
    // Notices shown since the last call, such as a disk that refused a step.
    QStringList takeNotices();
    // Yes-or-no questions asked since the last call, each answered with
    // the answer set (no, unless a test says yes).
    QStringList takeConfirmations();
    void answerConfirmations(bool yes) { m_confirmAnswer = yes; }
    std::optional<int> exitCode() const { return m_exitCode; }

private:
    std::optional<QTemporaryDir> m_ownFolder;
    QString m_dataFolder;
    std::optional<QTemporaryDir> m_ownConfigFolder;
    QString m_configFolder;
    std::optional<QByteArray> m_configHomeBefore; // none: it was not set
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ProgramWindows> m_windows;
    QStringList m_failures;
    QStringList m_notices;
    QStringList m_confirmations;
    bool m_confirmAnswer = false;
    std::optional<int> m_exitCode;
};

// The match of the game the windows show.
const scoring::MatchState &match();

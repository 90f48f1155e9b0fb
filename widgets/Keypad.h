#pragma once
// The keys of a numeric keypad in both of its states. With NumLock off the
// window system sends the keypad's second meanings (End for 1, Down for 2, ...
// Insert for 0, Delete for the decimal point), which Qt delivers as Key_End,
// Key_Down and so on with the keypad modifier. A key of play answers to both
// states, and an entry types the digit for either, so the keypad is the same
// pad whether NumLock is on or off.

#include <optional>

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace keypad {

// The digit (or decimal point) a key sent from the keypad with NumLock off
// stands for: Key_1 for Key_End, Key_Period for Key_Delete; none for any
// other key (/ * - + and Enter are the same in both states).
std::optional<Qt::Key> withNumLockOn(Qt::Key keypadKey);

// The key of play a press from the keypad stands for when no shortcut has
// taken it: a digit or the decimal point with NumLock off, and the decimal
// point with NumLock on too (a comma on some keypads), Key_Period for it.
std::optional<Qt::Key> keyOfPlay(Qt::Key keypadKey);

// The shortcuts of a key: on the main keys and on the keypad with NumLock on.
QList<QKeySequence> shortcuts(Qt::Key key);

// The same keys with NumLock off. A shortcut cannot tell the keypad's End
// from the End key (on X, Qt leaves the keypad out of the keys it matches
// shortcuts against), so the key presses reaching the windows watched are
// looked at instead: a press from the keypad with NumLock off triggers the
// action of the key it stands for, and goes no further. So does the decimal
// point with NumLock on: with the keypad left out, its shortcut would need
// the main keys' full stop, which is no key of play.
class NumLockOff : public QObject
{
public:
    using QObject::QObject;

    // The action the key's NumLock-off form triggers.
    void add(Qt::Key key, QAction *action) { m_actions.insert(key, action); }
    // A window whose key presses are watched, whatever control has the focus.
    void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<Qt::Key, QAction *> m_actions;
};

} // namespace keypad

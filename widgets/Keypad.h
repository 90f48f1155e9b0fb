#pragma once
// The keys of a numeric keypad in both of its states. With NumLock off the
// window system sends the keypad's second meanings (End for 1, Down for 2, ...
// Insert for 0, Delete for the decimal point), which Qt delivers as Key_End,
// Key_Down and so on with the keypad modifier. A key of play answers to both
// forms, and an entry types the digit for either, so the keypad is the same
// pad whether NumLock is on or off.

#include <optional>

#include <QKeySequence>
#include <QList>

namespace keypad {

// What a keypad key sends with NumLock off: Key_End for Key_1, Key_Delete
// for Key_Period; none for a key that NumLock leaves as it is (/ * - + Enter).
std::optional<Qt::Key> withNumLockOff(Qt::Key key);

// The reverse: the digit (or decimal point) a key sent from the keypad with
// NumLock off stands for; none for any other key.
std::optional<Qt::Key> withNumLockOn(Qt::Key keypadKey);

// Every way the key is typed: on the main keys, on the keypad, and on the
// keypad with NumLock off.
QList<QKeySequence> everyForm(Qt::Key key);

} // namespace keypad

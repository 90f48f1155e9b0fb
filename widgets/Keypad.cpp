/*
 * Turns keypad presses into keys of play. withNumLockOn looks a NumLock-off key up in the table,
 * keyOfPlay also folds the decimal point and comma into Key_Period, and shortcuts pairs a key with
 * its keypad form. NumLockOff sees the presses of the windows it watches and triggers the action
 * added for the key they stand for.
 */
#include "Keypad.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace keypad {

namespace {

// Only the NumLock-off column is searched; a key found there gives its NumLock-on partner.
struct TwoStates
{
    Qt::Key numLockOn;
    Qt::Key numLockOff;
};

// The keypad as X lays it out (KP_Begin, the 5 with NumLock off, comes as
// Key_Clear).
constexpr TwoStates keys[] = {
    {Qt::Key_0, Qt::Key_Insert},   {Qt::Key_1, Qt::Key_End},         {Qt::Key_2, Qt::Key_Down},
    {Qt::Key_3, Qt::Key_PageDown}, {Qt::Key_4, Qt::Key_Left},        {Qt::Key_5, Qt::Key_Clear},
    {Qt::Key_6, Qt::Key_Right},    {Qt::Key_7, Qt::Key_Home},        {Qt::Key_8, Qt::Key_Up},
    {Qt::Key_9, Qt::Key_PageUp},   {Qt::Key_Period, Qt::Key_Delete},
};

} // namespace

std::optional<Qt::Key> withNumLockOn(Qt::Key keypadKey)
{
    for (const TwoStates &each : keys)
        if (each.numLockOff == keypadKey)
            return each.numLockOn;
    return std::nullopt;
}

std::optional<Qt::Key> keyOfPlay(Qt::Key keypadKey)
{
    if (keypadKey == Qt::Key_Period || keypadKey == Qt::Key_Comma)
        return Qt::Key_Period;
    // Key_Delete reaches Key_Period through the table.
    return withNumLockOn(keypadKey);
}

QList<QKeySequence> shortcuts(Qt::Key key)
{
    return {QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)};
}

void NumLockOff::watch(QWidget *window)
{
    // The window's own presses, before any control of it has them.
    window->winId();
    // winId() makes the window's handle exist, so the filter on it sees presses before any focused
    // control.
    window->windowHandle()->installEventFilter(this);
}

bool NumLockOff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *press = static_cast<const QKeyEvent *>(event);
    // A press that carries Shift or Ctrl along with the keypad modifier is let through untouched.
    if (press->modifiers() != Qt::KeypadModifier)
        return false;
    const std::optional<Qt::Key> key = keyOfPlay(static_cast<Qt::Key>(press->key()));
    QAction *action = key ? m_actions.value(*key) : nullptr;
    if (!action)
        return false;
    // A press for a disabled action is still taken, so it never reaches a control as End or
    // Delete.
    if (action->isEnabled())
        action->trigger();
    return true;
}

} // namespace keypad

#include "Keypad.h"

namespace keypad {

namespace {

struct TwoStates {
    Qt::Key numLockOn;
    Qt::Key numLockOff;
};

// The keypad as X lays it out (KP_Begin, the 5 with NumLock off, comes as
// Key_Clear).
constexpr TwoStates keys[] = {
    {Qt::Key_0, Qt::Key_Insert}, {Qt::Key_1, Qt::Key_End},      {Qt::Key_2, Qt::Key_Down},
    {Qt::Key_3, Qt::Key_PageDown}, {Qt::Key_4, Qt::Key_Left},   {Qt::Key_5, Qt::Key_Clear},
    {Qt::Key_6, Qt::Key_Right},  {Qt::Key_7, Qt::Key_Home},     {Qt::Key_8, Qt::Key_Up},
    {Qt::Key_9, Qt::Key_PageUp}, {Qt::Key_Period, Qt::Key_Delete},
};

} // namespace

std::optional<Qt::Key> withNumLockOff(Qt::Key key)
{
    for (const TwoStates &each : keys)
        if (each.numLockOn == key)
            return each.numLockOff;
    return std::nullopt;
}

std::optional<Qt::Key> withNumLockOn(Qt::Key keypadKey)
{
    for (const TwoStates &each : keys)
        if (each.numLockOff == keypadKey)
            return each.numLockOn;
    return std::nullopt;
}

QList<QKeySequence> everyForm(Qt::Key key)
{
    QList<QKeySequence> forms{QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)};
    if (const std::optional<Qt::Key> off = withNumLockOff(key))
        forms.append(QKeySequence(Qt::KeypadModifier | *off));
    return forms;
}

} // namespace keypad

#pragma once
// The game as what shows it outside the program sees it: its board, and a
// way to hear of every change. The live feed and the venue's broker are given
// this and nothing else of the game, so that they can be built into a module
// of their own; the game makes it with a typed connection to its own signal,
// checked when the game is built, so the module needs no signal by name.

#include <functional>

#include <QMetaObject>

class QObject;

#include "board.h"

namespace outlets {

struct Source
{
    // Calls `react` in `context`'s thread after every change of the game,
    // until `context` is destroyed or the connection is broken.
    using Subscribe = std::function<QMetaObject::Connection(const QObject *context, std::function<void()> react)>;

    Subscribe onChange;
    std::function<const scoring::Board &()> board;
};

} // namespace outlets

#pragma once
// The game as what shows it outside the program sees it: its board, and
// the object that says changed() after every change. The live feed and the
// venue's broker are given this and nothing else of the game, so that they
// can be built into a module of their own.

#include <functional>

#include <QObject>

#include "board.h"

namespace outlets {

struct Source {
    const QObject *game = nullptr; // its signal changed() follows every change
    std::function<const scoring::Board &()> board;
};

} // namespace outlets

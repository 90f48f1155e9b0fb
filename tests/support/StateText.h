#pragma once
// Every field of a game's state as one line of text, for tests that compare
// states across processes or print them when they differ.

#include <sstream>
#include <string>

#include "actions.h"

namespace statetext {

inline std::string of(const scoring::GameState &state)
{
    const scoring::MatchState &m = state.match;
    std::ostringstream out;
    for (const scoring::PlayerState &player : m.players) {
        out << player.name;
        for (int value : {player.score, player.frameswon, player.brk, player.framehighestbreak, player.gamehighestbreak,
                          player.framefouls, player.gamefouls, player.framefoulpoints, player.gamefoulpoints})
            out << '|' << value;
        out << '|' << scoring::ballontext(player.ballon) << '|';
    }
    for (int value : {m.firstto, m.redsontable, m.yellowontable, m.greenontable, m.brownontable, m.blueontable,
                      m.pinkontable, m.blackontable, m.atthetable})
        out << value << '|';
    out << static_cast<int>(state.phase) << '|' << static_cast<int>(state.outcome) << '|' << state.frame << '|'
        << state.framestarted;
    return out.str();
}

} // namespace statetext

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
    out << m.players[0].name << '|' << m.players[1].name;
    for (int value : {m.players[0].score,
                      m.players[1].score,
                      m.firstto,
                      m.players[0].frameswon,
                      m.players[1].frameswon,
                      m.players[0].brk,
                      m.players[1].brk,
                      m.players[0].framehighestbreak,
                      m.players[0].gamehighestbreak,
                      m.players[1].framehighestbreak,
                      m.players[1].gamehighestbreak,
                      m.players[0].framefouls,
                      m.players[0].gamefouls,
                      m.players[1].framefouls,
                      m.players[1].gamefouls,
                      m.redsontable,
                      m.yellowontable,
                      m.greenontable,
                      m.brownontable,
                      m.blueontable,
                      m.pinkontable,
                      m.blackontable,
                      m.atthetable,
                      m.players[0].framefoulpoints,
                      m.players[1].framefoulpoints,
                      m.players[0].gamefoulpoints,
                      m.players[1].gamefoulpoints})
        out << '|' << value;
    out << '|' << scoring::ballontext(m.players[0].ballon) << '|' << scoring::ballontext(m.players[1].ballon) << '|'
        << static_cast<int>(state.phase) << '|' << static_cast<int>(state.outcome) << '|' << state.frame << '|'
        << state.framestarted;
    return out.str();
}

} // namespace statetext

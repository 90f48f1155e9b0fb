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
    out << m.player1name << '|' << m.player2name;
    for (int value : {m.p1score,
                      m.p2score,
                      m.firstto,
                      m.p1frameswon,
                      m.p2frameswon,
                      m.p1break,
                      m.p2break,
                      m.p1framehighestbreak,
                      m.p1gamehighestbreak,
                      m.p2framehighestbreak,
                      m.p2gamehighestbreak,
                      m.p1framefouls,
                      m.p1gamefouls,
                      m.p2framefouls,
                      m.p2gamefouls,
                      m.redsontable,
                      m.yellowontable,
                      m.greenontable,
                      m.brownontable,
                      m.blueontable,
                      m.pinkontable,
                      m.blackontable,
                      m.atthetable,
                      m.p1framefoulpoints,
                      m.p2framefoulpoints,
                      m.p1gamefoulpoints,
                      m.p2gamefoulpoints})
        out << '|' << value;
    out << '|' << m.p1ballon << '|' << m.p2ballon << '|' << static_cast<int>(state.phase) << '|'
        << static_cast<int>(state.outcome) << '|' << state.frame << '|' << state.framestarted;
    return out.str();
}

} // namespace statetext

/*
 * Sets up the match record for a game or a new frame, and hands out one player's side of it as
 * references. startgame and newframe write only the fields they name, so any field left out, such
 * as the game records, keeps what it held. side() binds to player 1's fields for 1 and to player
 * 2's for any other number, and writes through a Side change the record itself.
 */
#include "matchstate.h"

#include "numbers.h"

namespace scoring {

namespace {

void setAllColoursOnTable(MatchState &state)
{
    for (Colour colour : allColours)
        state.*colourball(colour).ontable = 1;
}

} // namespace

void startgame(MatchState &state, const GameSetup &setup)
{
    state.player1name = cut255(setup.player1name);
    state.player2name = cut255(setup.player2name);
    state.p1score = setup.p1score;
    state.p2score = setup.p2score;
    state.firstto = setup.firstto;
    state.p1frameswon = setup.p1frameswon;
    state.p2frameswon = setup.p2frameswon;
    state.redsontable = setup.redsontable;
    state.p1start = setup.p1start;
    state.p2start = setup.p2start;
    // Brokeoff 2 puts player 2 at the table; any other value puts player 1 there.
    state.atthetable = static_cast<std::int16_t>(setup.brokeoff == 2 ? 2 : 1);
    setAllColoursOnTable(state);

    // No reds: the game opens in the clearance.
    state.p1ballon = state.p2ballon = state.redsontable == 0 ? ballon::yellow : ballon::red;
}

void newframe(MatchState &state)
{
    state.p1score = state.p1start;
    state.p2score = state.p2start;
    state.p1break = state.p2break = 0;
    state.p1framehighestbreak = state.p2framehighestbreak = 0;
    state.p1framefouls = state.p2framefouls = 0;
    state.p1framefoulpoints = state.p2framefoulpoints = 0;
    // Reds always go back to 15, whatever the setup had, so every frame opens on a red.
    state.redsontable = 15;
    setAllColoursOnTable(state);
    state.p1ballon = state.p2ballon = ballon::red;
}

namespace {

template <typename SideType, typename State>
SideType sideOf(State &s, int player)
{
    // The order here must follow SideOf's members, because the braces fill its references in
    // order.
    if (player == 1)
        return {s.player1name,        s.p1score,      s.p1break,     s.p1framehighestbreak,
                s.p1gamehighestbreak, s.p1framefouls, s.p1gamefouls, s.p1framefoulpoints,
                s.p1gamefoulpoints,   s.p1frameswon,  s.p1ballon};
    return {s.player2name,        s.p2score,      s.p2break,     s.p2framehighestbreak,
            s.p2gamehighestbreak, s.p2framefouls, s.p2gamefouls, s.p2framefoulpoints,
            s.p2gamefoulpoints,   s.p2frameswon,  s.p2ballon};
}

} // namespace

Side side(MatchState &s, int player)
{
    return sideOf<Side>(s, player);
}

ConstSide side(const MatchState &s, int player)
{
    return sideOf<ConstSide>(s, player);
}

} // namespace scoring

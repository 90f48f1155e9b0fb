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
    state.players[0].name = cut255(setup.player1name);
    state.players[1].name = cut255(setup.player2name);
    state.players[0].score = setup.p1score;
    state.players[1].score = setup.p2score;
    state.firstto = setup.firstto;
    state.players[0].frameswon = setup.p1frameswon;
    state.players[1].frameswon = setup.p2frameswon;
    state.redsontable = setup.redsontable;
    state.atthetable = 1;
    setAllColoursOnTable(state);

    // No reds: the game opens in the clearance.
    for (PlayerState &player : state.players)
        player.ballon = state.redsontable == 0 ? BallOn::yellow : BallOn::red;
}

void newframe(MatchState &state)
{
    for (PlayerState &player : state.players) {
        player.score = 0;
        player.brk = 0;
        player.framehighestbreak = 0;
        player.framefouls = 0;
        player.framefoulpoints = 0;
        player.ballon = BallOn::red;
    }
    state.redsontable = 15;
    setAllColoursOnTable(state);
}

} // namespace scoring

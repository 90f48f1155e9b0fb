#include "board.h"

#include "figures.h"

namespace scoring {

Board board(const GameState &state)
{
    const MatchState &match = state.match;
    Board shown;
    for (int player : {1, 2}) {
        const ConstSide side = scoring::side(match, player);
        PlayerBoard &board = shown.players[static_cast<std::size_t>(player - 1)];
        board = {side.name,       side.score,           side.frameswon,  side.brk,      side.framehighestbreak,
                 side.gamehighestbreak, side.framefouls, side.framefoulpoints, side.gamefouls, side.gamefoulpoints};
    }
    shown.atthetable = match.atthetable == 1 || match.atthetable == 2 ? match.atthetable : 0;
    shown.firstto = match.firstto;
    shown.bestof = bestof(match.firstto);
    shown.redsontable = match.redsontable;
    shown.balls = ballsontable(match);
    shown.frame = state.frame;
    shown.framestarted = state.framestarted;
    shown.phase = state.phase;
    if (shown.atthetable != 0) {
        const ConstSide at = side(match, shown.atthetable);
        shown.ballon = at.ballon;
        shown.currentbreak = at.brk;
        shown.remaining = pointsremaining(match);
        shown.snookersrequired = snookersrequired(match.p1score, match.p2score, shown.remaining);
    }
    return shown;
}

} // namespace scoring

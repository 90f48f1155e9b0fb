/*
 * Builds the Board that every view shows from a GameState, and changes nothing in the state.
 * board() copies each player's figures and the match's counts. Only while a player is at the table
 * does it add the ball on, the break, the points remaining, the snookers needed, and each player's
 * possible break and lead. The miss warning and the result come last, because both begin with a
 * name taken from the board.
 */
#include "board.h"

#include "figures.h"
#include "numbers.h"
#include "rules.h"

namespace scoring {

namespace {

// "74–67": the winner's score first.
std::string scoreline(std::int16_t winner, std::int16_t loser)
{
    // The winner's score comes first, joined by an en dash: scoreline(74, 67) is "74–67".
    return inttostr(winner) + "\u2013" + inttostr(loser);
}

// Player must be 1 or 2, which picks board index 0 or 1.
const std::string &nameOf(const Board &shown, int player)
{
    return shown.players[static_cast<std::size_t>(player - 1)].name;
}

void showResult(Board &shown, const GameState &state)
{
    // In any other case, result stays empty and resultwinner stays 0, as it does while a frame is
    // in play.
    if (state.phase == Phase::frameover && state.lastframe) {
        const FrameResult &frame = *state.lastframe;
        const std::int16_t one = frame.scores[0];
        const std::int16_t two = frame.scores[1];
        shown.resultwinner = frame.winner;
        // Winner 0 is a level frame waiting for its re-spotted black; otherwise the winner's score
        // goes first, so scores {67, 74} won by player 2 read "74–67".
        if (frame.winner == 0)
            shown.result = "Frame level at " + scoreline(one, two) + ": the black is re-spotted";
        else
            shown.result = nameOf(shown, frame.winner) + " wins the frame "
                         + (frame.winner == 1 ? scoreline(one, two) : scoreline(two, one));
    } else if (state.phase == Phase::gameover) {
        const MatchState &match = state.match;
        // Player 1 is the winner only with the frames the game needs; firstto 3, with frames won
        // at 2 and 3, gives player 2 and "3–2".
        const int winner = match.players[0].frameswon >= match.firstto ? 1 : 2;
        shown.resultwinner = winner;
        shown.result = nameOf(shown, winner) + " wins "
                     + scoreline(match.player(winner).frameswon, match.player(3 - winner).frameswon);
    }
}

void warnOfMisses(Board &shown)
{
    // Player 2 is checked last, so if both players have two or more misses, player 2's warning is
    // the one shown.
    for (int player : {1, 2}) {
        const std::int16_t misses = shown.players[static_cast<std::size_t>(player - 1)].missesinarow;
        if (misses == 2)
            shown.misswarning = nameOf(shown, player) + ": 2 misses \u2014 a third loses the frame";
        else if (misses > 2)
            shown.misswarning = nameOf(shown, player) + ": " + inttostr(misses) + " misses";
    }
}

} // namespace

Board board(const GameState &state)
{
    const MatchState &match = state.match;
    Board shown;
    for (std::size_t index : {0u, 1u}) {
        const PlayerState &player = match.players[index];
        // The possible break and the lead follow once it is known who is at
        // the table.
        shown.players[index] = {player.name,
                                player.score,
                                player.frameswon,
                                player.brk,
                                player.framehighestbreak,
                                player.gamehighestbreak,
                                player.framefouls,
                                player.framefoulpoints,
                                player.gamefouls,
                                player.gamefoulpoints,
                                state.missesinarow[index],
                                0,
                                {}};
    }
    // Any value other than 1 or 2 shows as 0, which leaves out every at-the-table figure below.
    shown.atthetable = match.atthetable == 1 || match.atthetable == 2 ? match.atthetable : 0;
    shown.firstto = match.firstto;
    shown.bestof = bestof(match.firstto);
    shown.redsontable = match.redsontable;
    shown.balls = ballsontable(match);
    shown.frame = state.frame;
    shown.framestarted = state.framestarted;
    shown.phase = state.phase;
    shown.brokeoff = state.brokeoff;
    shown.freeballopen = freeballopen(state);
    shown.playagainopen = playagainopen(state);
    shown.lastframe = state.lastframe;
    // These are cleared first, so no ball shows as on outside play.
    shown.ballson.reds = false;
    shown.ballson.colours.fill(false);
    if (state.phase == Phase::playing) {
        shown.ballson.reds = redison(match);
        for (Colour colour : allColours)
            shown.ballson.colours[static_cast<std::size_t>(colour)] = colourison(match, colour);
    }
    if (shown.atthetable != 0) {
        const PlayerState &at = match.player(shown.atthetable);
        shown.ballon = at.ballon;
        shown.currentbreak = at.brk;
        shown.remaining = pointsremaining(match);
        if (state.phase == Phase::playing)
            shown.snookersrequired = snookersrequired(match.players[0].score, match.players[1].score, shown.remaining,
                                                      snookervalue(at.ballon));
        for (int player : {1, 2}) {
            PlayerBoard &board = shown.players[static_cast<std::size_t>(player - 1)];
            // This is the other player's board, index 1 for player 1 and index 0 for player 2; the
            // lead compares against it.
            const PlayerBoard &other = shown.players[static_cast<std::size_t>(2 - player)];
            board.possiblebreak = possiblebreak(board.brk, shown.remaining);
            board.lead = leadtext(board.name, board.score, other.score);
        }
    }
    warnOfMisses(shown);
    showResult(shown, state);
    return shown;
}

} // namespace scoring

/*
 * Applies the rules to a MatchState in place. Each rule first finds the player at the table from
 * atthetable. Points go through add16 into both score and break, and then the ball on moves. A red
 * puts the player on "Colour". Once reds reach 0, both players go to the yellow, and each
 * clearance pot steps both along the ColourBall next chain until the black ends the frame.
 * decideframe or awardframe then gives the frame, and checkgameover compares frames won with
 * firstto.
 */
#include "rules.h"

#include <algorithm>

#include "saturating.h"

namespace scoring {

namespace {

bool someoneAtTheTable(const MatchState &state)
{
    return state.atthetable == 1 || state.atthetable == 2;
}

// Free balls, breaks and fouls count any number but 1 as player 2.
int playerAtTheTable(const MatchState &state)
{
    return state.atthetable == 1 ? 1 : 2;
}

int opponentOf(int player)
{
    return player == 1 ? 2 : 1;
}

void bothOn(MatchState &state, BallOn ball)
{
    for (PlayerState &player : state.players)
        player.ballon = ball;
}

void score(PlayerState &player, int points)
{
    player.score = add16(player.score, points);
    player.brk = add16(player.brk, points);
}

// The player coming to the table is on a red while reds are left, and on the
// yellow once the last red has gone with no colour after it. A clearance under
// way stays where it is.
void settleBallOnForIncomingPlayer(MatchState &state)
{
    const auto redOrColour = [](const PlayerState &player) {
        return player.ballon == BallOn::red || player.ballon == BallOn::colour;
    };
    // Both players are set, so their balls on agree. Reds below 0 match neither branch and change
    // nothing. A player already on yellow to black keeps that ball, because any_of finds nobody on
    // a red or a colour.
    if (state.redsontable > 0)
        bothOn(state, BallOn::red);
    else if (state.redsontable == 0 && std::ranges::any_of(state.players, redOrColour))
        bothOn(state, BallOn::yellow);
}

} // namespace

bool redison(const MatchState &state)
{
    if (!someoneAtTheTable(state) || state.redsontable <= 0)
        return false;
    const BallOn on = state.player(state.atthetable).ballon;
    return on == BallOn::red || on == BallOn::colour;
}

bool colourison(const MatchState &state, Colour colour)
{
    if (!someoneAtTheTable(state))
        return false;
    const BallOn on = state.player(state.atthetable).ballon;
    return on == BallOn::colour || on == colourball(colour).ballon;
}

void potred(MatchState &state)
{
    if (!redison(state))
        return;
    PlayerState &player = state.player(state.atthetable);
    score(player, 1);
    state.redsontable = add16(state.redsontable, -1);
    player.ballon = BallOn::colour;
}

bool potcolour(MatchState &state, Colour colour)
{
    if (!colourison(state, colour))
        return false;

    const ColourBall &ball = colourball(colour);
    PlayerState &player = state.player(state.atthetable);
    // This is true only when the player is on this very colour in the clearance. A player on
    // "Colour" after a red is not in the clearance, even once the reds are gone.
    const bool inClearance = player.ballon == ball.ballon;

    score(player, ball.value);
    if (inClearance) {
        // The black in the clearance only reports the frame's end: blackontable and the balls on
        // are left as they were.
        if (colour == Colour::black)
            return true;
        // This clears the potted colour's field through the member pointer, then moves both
        // players on: a green potted scores 3 and puts both on the brown.
        state.*ball.ontable = 0;
        bothOn(state, *ball.next);
    } else if (state.redsontable > 0) {
        player.ballon = BallOn::red;
    } else if (state.redsontable == 0) {
        // This is the colour after the last red, so both go to the yellow. With reds below 0,
        // nothing changes.
        bothOn(state, BallOn::yellow);
    }
    return false;
}

void freeball(MatchState &state)
{
    PlayerState &player = state.player(playerAtTheTable(state));
    if (player.ballon == BallOn::red) {
        // Taken as a red: a colour follows.
        score(player, 1);
        player.ballon = BallOn::colour;
    } else if (const auto colour = colourforballon(player.ballon)) {
        // On a clearance colour, the free ball scores that colour's value but the ball on is kept,
        // so the same colour is still to be potted.
        score(player, colourball(*colour).value);
    } else {
        // On "Colour", after a red: worth a red's 1.
        score(player, 1);
    }
}

void endofbreak(MatchState &state)
{
    const int leaving = playerAtTheTable(state);
    // With nobody at the table (0), the leaving player counts as 2, so player 1 comes in.
    state.atthetable = static_cast<std::int16_t>(opponentOf(leaving));
    // Only the leaving player's break is cleared; the records are not raised here.
    state.player(leaving).brk = 0;
    settleBallOnForIncomingPlayer(state);
}

void applyfoul(MatchState &state, std::int32_t points)
{
    // Zero or negative points return before anything changes, so the turn stays where it is.
    if (points <= 0)
        return;
    const int fouling = playerAtTheTable(state);
    PlayerState &offender = state.player(fouling);
    PlayerState &receiver = state.player(opponentOf(fouling));

    // A foul of 4 adds 4 to the opponent's score, 1 to each of the offender's foul counts, and 4
    // to each foul-points total.
    receiver.score = add16(receiver.score, points);
    offender.framefouls = add16(offender.framefouls, 1);
    offender.framefoulpoints = add16(offender.framefoulpoints, points);
    offender.gamefouls = add16(offender.gamefouls, 1);
    offender.gamefoulpoints = add16(offender.gamefoulpoints, points);
    // A foul ends the visit to the table: the break made before it counts
    // towards the records, and the next visit starts from 0.
    checkhighestbreaks(state);
    offender.brk = 0;
    state.atthetable = static_cast<std::int16_t>(opponentOf(fouling));
    settleBallOnForIncomingPlayer(state);
}

void checkhighestbreaks(MatchState &state)
{
    for (PlayerState &player : state.players) {
        player.framehighestbreak = std::max(player.framehighestbreak, player.brk);
        player.gamehighestbreak = std::max(player.gamehighestbreak, player.brk);
    }
}

FrameOutcome decideframe(MatchState &state)
{
    const std::int16_t one = state.players[0].score;
    const std::int16_t two = state.players[1].score;
    if (one > two) {
        awardframe(state, 1);
        return FrameOutcome::player1won;
    }
    if (two > one) {
        awardframe(state, 2);
        return FrameOutcome::player2won;
    }
    // Equal scores call awardframe for nobody and leave atthetable as it was.
    return FrameOutcome::drawn;
}

void awardframe(MatchState &state, int player)
{
    PlayerState &winner = state.player(player);
    winner.frameswon = add16(winner.frameswon, 1);
    // Any player number other than 1 puts player 2 at the table.
    state.atthetable = static_cast<std::int16_t>(player == 1 ? 1 : 2);
}

bool checkgameover(const MatchState &state)
{
    // A firstto of 0 or less is met before any frame is won.
    return std::ranges::any_of(state.players,
                               [&](const PlayerState &player) { return player.frameswon >= state.firstto; });
}

} // namespace scoring

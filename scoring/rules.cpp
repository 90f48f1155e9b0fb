#include "rules.h"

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

void bothOn(MatchState &state, const std::string &ball)
{
    state.p1ballon = ball;
    state.p2ballon = ball;
}

void score(Side player, int points)
{
    player.score = add16(player.score, points);
    player.brk = add16(player.brk, points);
}

// The player coming to the table is on a red while reds are left, and on the
// yellow once the last red has gone with no colour after it. A clearance under
// way stays where it is.
void settleBallOnForIncomingPlayer(MatchState &state)
{
    const auto redOrColour = [](const std::string &on) { return on == ballon::red || on == ballon::colour; };
    if (state.redsontable > 0)
        bothOn(state, ballon::red);
    else if (state.redsontable == 0 && (redOrColour(state.p1ballon) || redOrColour(state.p2ballon)))
        bothOn(state, ballon::yellow);
}

} // namespace

bool redison(const MatchState &state)
{
    if (!someoneAtTheTable(state) || state.redsontable <= 0)
        return false;
    const std::string &on = side(state, state.atthetable).ballon;
    return on == ballon::red || on == ballon::colour;
}

bool colourison(const MatchState &state, Colour colour)
{
    if (!someoneAtTheTable(state))
        return false;
    const std::string &on = side(state, state.atthetable).ballon;
    return on == ballon::colour || on == colourball(colour).ballontext;
}

void potred(MatchState &state)
{
    if (!redison(state))
        return;
    Side player = side(state, state.atthetable);
    score(player, 1);
    state.redsontable = add16(state.redsontable, -1);
    player.ballon = ballon::colour;
}

bool potcolour(MatchState &state, Colour colour)
{
    if (!colourison(state, colour))
        return false;

    const ColourBall &ball = colourball(colour);
    Side player = side(state, state.atthetable);
    const bool inClearance = player.ballon == ball.ballontext;

    score(player, ball.value);
    if (inClearance) {
        if (colour == Colour::black)
            return true;
        state.*ball.ontable = 0;
        bothOn(state, *ball.next);
    } else if (state.redsontable > 0) {
        player.ballon = ballon::red;
    } else if (state.redsontable == 0) {
        bothOn(state, ballon::yellow);
    }
    return false;
}

void freeball(MatchState &state)
{
    Side player = side(state, playerAtTheTable(state));
    if (player.ballon == ballon::red) {
        // Taken as a red: a colour follows.
        score(player, 1);
        player.ballon = ballon::colour;
    } else if (const auto colour = colourforballon(player.ballon)) {
        score(player, colourball(*colour).value);
    } else {
        score(player, 1);
    }
}

void endofbreak(MatchState &state)
{
    const int leaving = playerAtTheTable(state);
    state.atthetable = static_cast<std::int16_t>(opponentOf(leaving));
    side(state, leaving).brk = 0;
    settleBallOnForIncomingPlayer(state);
}

void applyfoul(MatchState &state, std::int32_t points)
{
    if (points <= 0)
        return;
    const int fouling = playerAtTheTable(state);
    Side offender = side(state, fouling);
    Side receiver = side(state, opponentOf(fouling));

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
    for (int player : {1, 2}) {
        Side p = side(state, player);
        p.framehighestbreak = std::max(p.framehighestbreak, p.brk);
        p.gamehighestbreak = std::max(p.gamehighestbreak, p.brk);
    }
}

FrameOutcome decideframe(MatchState &state)
{
    if (state.p1score > state.p2score) {
        awardframe(state, 1);
        return FrameOutcome::player1won;
    }
    if (state.p2score > state.p1score) {
        awardframe(state, 2);
        return FrameOutcome::player2won;
    }
    return FrameOutcome::drawn;
}

void awardframe(MatchState &state, int player)
{
    Side winner = side(state, player);
    winner.frameswon = add16(winner.frameswon, 1);
    state.atthetable = static_cast<std::int16_t>(player == 1 ? 1 : 2);
}

bool checkgameover(const MatchState &state)
{
    return state.p1frameswon >= state.firstto || state.p2frameswon >= state.firstto;
}

} // namespace scoring

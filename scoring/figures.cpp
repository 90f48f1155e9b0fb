/*
 * Works out the figures shown beside the scores, each from its arguments alone; sums run in long
 * long before clamp16 gives the 16-bit result.
 */
#include "figures.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "numbers.h"
#include "saturating.h"

namespace scoring {

std::int16_t pointsremaining(const MatchState &state)
{
    // Each red counts for itself and a colour of 7; when the player is on a colour after a red,
    // that red's 7 is still owed, so 3 reds on a colour give 7×4+3 = 31 before the colours are
    // added.
    const long long reds = state.redsontable;
    const BallOn on = state.player(state.atthetable).ballon;
    const long long redsShare = 7 * (on == BallOn::colour ? reds + 1 : reds);
    long long colours = 0;
    for (Colour colour : allColours) {
        const ColourBall &ball = colourball(colour);
        colours += static_cast<long long>(ball.value) * (state.*ball.ontable);
    }
    return clamp16(redsShare + reds + colours);
}

std::int16_t possiblebreak(std::int16_t brk, std::int16_t remaining)
{
    return add16(brk, remaining);
}

std::int16_t bestof(std::int16_t firstto)
{
    // Firstto 3 gives best of 5.
    return clamp16(2LL * firstto - 1);
}

std::int16_t snookervalue(BallOn on)
{
    constexpr std::int16_t leastFoul = 4;
    const std::optional<Colour> colour = colourforballon(on);
    return colour ? std::max(leastFoul, colourball(*colour).value) : leastFoul;
}

std::int16_t snookersrequired(std::int16_t ownScore, std::int16_t opponentScore, std::int16_t remaining,
                              std::int16_t snooker)
{
    // The gap is taken either way round, remaining below 0 counts as 0, and a snooker below 1
    // counts as 1; gap 60, remaining 35 and snooker 4 give ceil(25/4) = 7.
    const long long gap = std::abs(static_cast<long long>(ownScore) - opponentScore);
    const long long beyond = gap - std::max<long long>(remaining, 0);
    const long long each = std::max<long long>(snooker, 1);
    return beyond > 0 ? clamp16((beyond + each - 1) / each) : 0;
}

std::string leadtext(const std::string &name, std::int16_t own, std::int16_t opponent)
{
    if (own == opponent)
        return "Scores Equal";
    const bool leading = own > opponent;
    const std::int16_t margin = clamp16(leading ? own - opponent : opponent - own);
    return cut255(name + (leading ? " leading by " : " trailing by ") + inttostr(margin));
}

} // namespace scoring

/*
 * Keeps the six colour balls in Colour order and answers lookups on them. colourball indexes the
 * table by the enum's value, colourforballon searches it, and ballsontable reads each ball's
 * member pointer to learn which colours MatchState still holds.
 */
#include "table.h"

#include "matchstate.h"

namespace scoring {

namespace {

// The entries must stay in the order of Colour, since colourball indexes by the enum's value. Each
// next is the following entry's ballon, from 2 points for the yellow up to 7 for the black.
const std::array<ColourBall, 6> colourBalls = {{
    {Colour::yellow, 2, BallOn::yellow, &MatchState::yellowontable, BallOn::green},
    {Colour::green, 3, BallOn::green, &MatchState::greenontable, BallOn::brown},
    {Colour::brown, 4, BallOn::brown, &MatchState::brownontable, BallOn::blue},
    {Colour::blue, 5, BallOn::blue, &MatchState::blueontable, BallOn::pink},
    {Colour::pink, 6, BallOn::pink, &MatchState::pinkontable, BallOn::black},
    {Colour::black, 7, BallOn::black, &MatchState::blackontable, std::nullopt},
}};

// In the order of BallOn.
const std::array<std::string, 8> ballOnTexts = {"Red", "Colour", "Yellow", "Green", "Brown", "Blue", "Pink", "Black"};

} // namespace

const ColourBall &colourball(Colour colour)
{
    return colourBalls[static_cast<std::size_t>(colour)];
}

BallsOnTable ballsontable(const MatchState &state)
{
    BallsOnTable balls;
    // Nobody at the table keeps the default: the whole table laid out.
    if (state.atthetable == 0)
        return balls;
    // Reds below 0 cannot be potted, and the pack stays drawn.
    balls.reds = state.redsontable != 0;
    for (const ColourBall &ball : colourBalls)
        balls.colours[static_cast<std::size_t>(ball.colour)] = state.*ball.ontable != 0;
    return balls;
}

std::optional<Colour> colourforballon(BallOn on)
{
    for (const ColourBall &ball : colourBalls)
        if (ball.ballon == on)
            return ball.colour;
    // Red and Colour ask for no single colour, so they give none.
    return std::nullopt;
}

const std::string &ballontext(BallOn on)
{
    return ballOnTexts[static_cast<std::size_t>(on)];
}

} // namespace scoring

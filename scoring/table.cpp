#include "table.h"

#include "matchstate.h"

namespace scoring {

namespace {

const std::array<ColourBall, 6> colourBalls = {{
    {Colour::yellow, 2, ballon::yellow, &MatchState::yellowontable, &ballon::green},
    {Colour::green, 3, ballon::green, &MatchState::greenontable, &ballon::brown},
    {Colour::brown, 4, ballon::brown, &MatchState::brownontable, &ballon::blue},
    {Colour::blue, 5, ballon::blue, &MatchState::blueontable, &ballon::pink},
    {Colour::pink, 6, ballon::pink, &MatchState::pinkontable, &ballon::black},
    {Colour::black, 7, ballon::black, &MatchState::blackontable, nullptr},
}};

} // namespace

const ColourBall &colourball(Colour colour)
{
    return colourBalls[static_cast<std::size_t>(colour)];
}

BallsOnTable ballsontable(const MatchState &state)
{
    BallsOnTable balls;
    if (state.atthetable == 0)
        return balls;
    // Reds below 0 cannot be potted, and the pack stays drawn.
    balls.reds = state.redsontable != 0;
    for (const ColourBall &ball : colourBalls)
        balls.colours[static_cast<std::size_t>(ball.colour)] = state.*ball.ontable != 0;
    return balls;
}

std::optional<Colour> colourforballon(const std::string &ballontext)
{
    for (const ColourBall &ball : colourBalls)
        if (ball.ballontext == ballontext)
            return ball.colour;
    return std::nullopt;
}

} // namespace scoring

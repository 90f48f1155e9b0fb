#pragma once
// The balls of the table and their values.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace scoring {

struct MatchState;

enum class Colour { yellow, green, brown, blue, pink, black };

// The ball a player is on: a red, any colour just after a red, or in the
// clearance the one colour still to come.
enum class BallOn : std::int8_t { red, colour, yellow, green, brown, blue, pink, black };

// The ball on as the windows and the feed word it: "Red", "Colour",
// "Yellow", ... "Black".
const std::string &ballontext(BallOn on);

inline constexpr std::array<Colour, 6> allColours = {Colour::yellow, Colour::green, Colour::brown,
                                                     Colour::blue,   Colour::pink,  Colour::black};

// One colour ball: what it is worth, the ball on that asks for it in the
// clearance, where the match records it is still on the table, and the ball on
// once it has been potted in the clearance (none for the black: it ends the frame).
struct ColourBall
{
    Colour colour;
    std::int16_t value;
    BallOn ballon;
    std::int16_t MatchState::*ontable;
    std::optional<BallOn> next;
};

const ColourBall &colourball(Colour colour);

// The colour this ball on asks for in the clearance, if any.
std::optional<Colour> colourforballon(BallOn on);

// What the drawn table shows: the pack of reds while any red is left, and
// each colour while it is on the table. Before the game starts the whole
// table is laid out.
struct BallsOnTable
{
    bool reds = true;
    std::array<bool, 6> colours{true, true, true, true, true, true};

    bool colour(Colour c) const { return colours[static_cast<std::size_t>(c)]; }
    bool operator==(const BallsOnTable &) const = default;
};

BallsOnTable ballsontable(const MatchState &state);

} // namespace scoring

#pragma once
// Everything the operator can do to the game, as values: the one way the
// match changes. apply() carries an action out through the rules; nothing
// else writes the match.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "matchstate.h"
#include "rules.h"
#include "table.h"

namespace scoring {

namespace action {

struct StartGame
{
    GameSetup setup;
    bool operator==(const StartGame &) const = default;
};
struct PotRed
{
    bool operator==(const PotRed &) const = default;
};
struct PotColour
{
    Colour colour;
    bool operator==(const PotColour &) const = default;
};
struct FreeBall
{
    bool operator==(const FreeBall &) const = default;
};
struct EndOfBreak
{
    bool operator==(const EndOfBreak &) const = default;
};
// A foul, and whether the referee called a miss with it.
struct Foul
{
    std::int16_t points = 0;
    bool miss = false;
    bool operator==(const Foul &) const = default;
};
// The player fouled asks the offender to play again.
struct PlayAgain
{
    bool operator==(const PlayAgain &) const = default;
};
// The frame goes to the player (1 or 2) whatever the scores: a concession,
// a third miss, a refusal to play.
struct AwardFrame
{
    int player = 0;
    bool operator==(const AwardFrame &) const = default;
};
// Both scores, and the reds while any are left (0 or less leaves them).
struct ChangeScores
{
    std::int16_t p1score = 0;
    std::int16_t p2score = 0;
    std::int16_t reds = 0;
    bool operator==(const ChangeScores &) const = default;
};
struct EndFrame
{
    bool operator==(const EndFrame &) const = default;
};
// The End of Frame window closed: for a level frame, by the name of the
// player who won the black (1 or 2); otherwise 0.
struct CloseFrame
{
    int winner = 0;
    bool operator==(const CloseFrame &) const = default;
};

} // namespace action

// (The game's start, which holds texts, comes last: a plain action is the
// one made by default.)
using Action = std::variant<action::PotRed, action::PotColour, action::FreeBall, action::EndOfBreak, action::Foul,
                            action::ChangeScores, action::EndFrame, action::CloseFrame, action::PlayAgain,
                            action::AwardFrame, action::StartGame>;

// Where the game stands between the operator's steps.
enum class Phase {
    nogame,    // before the setup has been accepted
    playing,   // a frame in play
    frameover, // the End of Frame window names the winner or asks for one
    gameover,  // a player has won the frames the game needs
};

// How a frame ended, as the result sheet has it.
struct FrameResult
{
    std::int16_t frame = 0;
    int winner = 0; // 1 or 2; 0 while a level frame waits for its re-spotted black
    std::array<std::int16_t, 2> scores{};
    bool awarded = false;   // given to the winner whatever the scores
    bool respotted = false; // settled on the re-spotted black, its 7 counted

    bool operator==(const FrameResult &) const = default;
};

// The match and what the windows show of its course. Times are milliseconds
// since 1970, taken from the action that set them.
struct GameState
{
    MatchState match;
    Phase phase = Phase::nogame;
    FrameOutcome outcome = FrameOutcome::drawn; // of the frame that is over
    std::int16_t frame = 0;                     // the frame's number in the game
    std::int64_t framestarted = 0;
    Rulebook rules = Rulebook::referee;
    int brokeoff = 0; // who broke off the frame in play: 1 or 2
    // The player whose foul is the last step that stands, having passed the
    // turn: a free ball or Play Again may follow. 0 otherwise.
    int fouler = 0;
    std::array<std::int16_t, 2> missesinarow{};
    std::optional<FrameResult> lastframe; // the frame over, or the last one finished

    bool operator==(const GameState &) const = default;
};

// Carries out an action made at the given time. An action the game does not
// take as it stands (a ball that is not on, a foul of 0, scores left as they
// were, a pot while the frame is over) changes nothing and returns false.
bool apply(GameState &state, const Action &action, std::int64_t time);

// Whether a free ball would be taken now: under the referee's rules only as
// the first stroke after the opponent's foul.
bool freeballopen(const GameState &state);
// Whether the player fouled may ask the offender to play again now: the
// last step that stands is a foul that passed the turn.
bool playagainopen(const GameState &state);

// What the action did, as the operator names it: "Pink potted", "End of Break".
std::string describe(const Action &action);

} // namespace scoring

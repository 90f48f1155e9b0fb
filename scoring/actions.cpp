#include "actions.h"

#include "numbers.h"
#include "saturating.h"

namespace scoring {

namespace {

// The frame is over: the End of Frame window decides it, or, on level
// scores, waits for the operator to name the winner.
void endframe(GameState &state)
{
    state.outcome = decideframe(state.match);
    state.phase = Phase::frameover;
}

// The End of Frame window closes: a level frame goes to the player named, the
// next frame is laid out, and the game is over once a player has enough.
bool closeframe(GameState &state, int winner, std::int64_t time)
{
    // Only a level frame asks for its winner; a decided one is credited.
    const bool level = state.outcome == FrameOutcome::drawn;
    if (level != (winner == 1 || winner == 2) || (!level && winner != 0))
        return false;
    if (level)
        awardframe(state.match, winner);
    newframe(state.match);
    if (checkgameover(state.match)) {
        state.phase = Phase::gameover;
        return true;
    }
    state.phase = Phase::playing;
    state.frame = add16(state.frame, 1);
    state.framestarted = time;
    return true;
}

void changescores(MatchState &match, const action::ChangeScores &scores)
{
    match.p1score = scores.p1score;
    match.p2score = scores.p2score;
    // The reds can be corrected while any are left, but never cleared here.
    if (match.redsontable > 0 && scores.reds > 0)
        match.redsontable = scores.reds;
}

// Carries out a step of play on a frame in play.
void play(GameState &state, const Action &action)
{
    MatchState &match = state.match;
    std::visit(
        [&](const auto &step) {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, action::PotRed>) {
                potred(match);
            } else if constexpr (std::is_same_v<Step, action::PotColour>) {
                if (potcolour(match, step.colour))
                    endframe(state);
            } else if constexpr (std::is_same_v<Step, action::FreeBall>) {
                freeball(match);
            } else if constexpr (std::is_same_v<Step, action::EndOfBreak>) {
                endofbreak(match);
            } else if constexpr (std::is_same_v<Step, action::Foul>) {
                applyfoul(match, step.points);
            } else if constexpr (std::is_same_v<Step, action::ChangeScores>) {
                changescores(match, step);
            } else if constexpr (std::is_same_v<Step, action::EndFrame>) {
                endframe(state);
            }
        },
        action);
    // The records follow the breaks: a break that ends the frame counts too.
    checkhighestbreaks(match);
}

} // namespace

bool apply(GameState &state, const Action &action, std::int64_t time)
{
    const GameState before = state;
    if (const auto *start = std::get_if<action::StartGame>(&action)) {
        if (state.phase != Phase::nogame)
            return false;
        startgame(state.match, start->setup);
        state.phase = Phase::playing;
        state.frame = clamp16(std::max(1LL, 1LL + state.match.p1frameswon + state.match.p2frameswon));
        state.framestarted = time;
        return true;
    }
    if (const auto *close = std::get_if<action::CloseFrame>(&action))
        return state.phase == Phase::frameover && closeframe(state, close->winner, time);
    if (state.phase != Phase::playing)
        return false;
    play(state, action);
    return !(state == before);
}

std::string describe(const Action &action)
{
    return std::visit(
        [](const auto &step) -> std::string {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, action::StartGame>)
                return "Game started";
            else if constexpr (std::is_same_v<Step, action::PotRed>)
                return "Red potted";
            else if constexpr (std::is_same_v<Step, action::PotColour>)
                return colourball(step.colour).ballontext + " potted";
            else if constexpr (std::is_same_v<Step, action::FreeBall>)
                return "Free ball";
            else if constexpr (std::is_same_v<Step, action::EndOfBreak>)
                return "End of Break";
            else if constexpr (std::is_same_v<Step, action::Foul>)
                return "Foul of " + inttostr(step.points);
            else if constexpr (std::is_same_v<Step, action::ChangeScores>)
                return "Change Scores";
            else if constexpr (std::is_same_v<Step, action::EndFrame>)
                return "End Frame";
            else
                return "End of Frame";
        },
        action);
}

} // namespace scoring

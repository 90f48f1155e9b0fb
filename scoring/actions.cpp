#include "actions.h"

#include "numbers.h"
#include "saturating.h"

namespace scoring {

namespace {

using namespace action;

int opponentOf(int player)
{
    return player == 1 ? 2 : 1;
}

bool refereeRules(const GameState &state)
{
    return state.rules == Rulebook::referee;
}

// The frame is over: the End of Frame window decides it, or, on level
// scores, waits for the operator to name the winner of the re-spotted black.
void endframe(GameState &state, FrameOutcome outcome, bool awarded)
{
    state.outcome = outcome;
    state.phase = Phase::frameover;
    const int winner = outcome == FrameOutcome::player1won ? 1 : outcome == FrameOutcome::player2won ? 2 : 0;
    state.lastframe = FrameResult{state.frame, winner, {state.match.p1score, state.match.p2score}, awarded, false};
}

void decideonthescores(GameState &state)
{
    endframe(state, decideframe(state.match), false);
}

// The End of Frame window closes: a level frame goes to the player named, the
// next frame is laid out, and the game is over once a player has enough.
bool closeframe(GameState &state, int winner, std::int64_t time)
{
    // Only a level frame asks for its winner; a decided one is credited.
    const bool level = state.outcome == FrameOutcome::drawn;
    if (level != (winner == 1 || winner == 2) || (!level && winner != 0))
        return false;
    if (level) {
        awardframe(state.match, winner);
        FrameResult &result = *state.lastframe;
        result.winner = winner;
        // The re-spotted black went down, or was fouled, for 7.
        if (refereeRules(state)) {
            std::int16_t &score = result.scores[static_cast<std::size_t>(winner - 1)];
            score = add16(score, 7);
            result.respotted = true;
        }
    }
    newframe(state.match);
    // The game won, no frame follows: the winner stays at the table.
    if (checkgameover(state.match)) {
        state.phase = Phase::gameover;
        return true;
    }
    // Under the referee's rules the players break off in turn; before them
    // the winner of a frame broke off the next.
    const int breaker = refereeRules(state) ? opponentOf(state.brokeoff) : state.match.atthetable;
    state.match.atthetable = static_cast<std::int16_t>(breaker);
    state.brokeoff = breaker;
    state.phase = Phase::playing;
    state.frame = add16(state.frame, 1);
    state.framestarted = time;
    return true;
}

void changescores(MatchState &match, const ChangeScores &scores)
{
    match.p1score = scores.p1score;
    match.p2score = scores.p2score;
    // The reds can be corrected while any are left, but never cleared here.
    if (match.redsontable > 0 && scores.reds > 0)
        match.redsontable = scores.reds;
}

int atTheTable(const MatchState &match)
{
    return match.atthetable == 1 ? 1 : 2;
}

// A foul: under the referee's rules a foul on the last black ends the frame,
// decided on the scores the foul leaves.
void foul(GameState &state, const Foul &step)
{
    const bool onTheLastBlack = side(state.match, atTheTable(state.match)).ballon == ballon::black;
    applyfoul(state.match, step.points);
    if (step.points > 0 && onTheLastBlack && refereeRules(state))
        decideonthescores(state);
}

// The offender plays again, from where the foul left the balls.
void playagain(GameState &state)
{
    state.match.atthetable = static_cast<std::int16_t>(state.fouler);
}

// Carries out a step of play on a frame in play.
void play(GameState &state, const Action &action)
{
    MatchState &match = state.match;
    std::visit(
        [&](const auto &step) {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, PotRed>) {
                potred(match);
            } else if constexpr (std::is_same_v<Step, PotColour>) {
                if (potcolour(match, step.colour))
                    decideonthescores(state);
            } else if constexpr (std::is_same_v<Step, FreeBall>) {
                if (freeballopen(state))
                    freeball(match);
            } else if constexpr (std::is_same_v<Step, EndOfBreak>) {
                endofbreak(match);
            } else if constexpr (std::is_same_v<Step, Foul>) {
                foul(state, step);
            } else if constexpr (std::is_same_v<Step, ChangeScores>) {
                changescores(match, step);
            } else if constexpr (std::is_same_v<Step, EndFrame>) {
                decideonthescores(state);
            } else if constexpr (std::is_same_v<Step, PlayAgain>) {
                if (playagainopen(state))
                    playagain(state);
            } else if constexpr (std::is_same_v<Step, AwardFrame>) {
                if (step.player == 1 || step.player == 2) {
                    awardframe(match, step.player);
                    endframe(state, step.player == 1 ? FrameOutcome::player1won : FrameOutcome::player2won, true);
                }
            }
        },
        action);
    // The records follow the breaks: a break that ends the frame counts too.
    checkhighestbreaks(match);
}

// What a step that stands leaves open to the next: a foul that passed the
// turn opens a free ball or Play Again; anything else closes them.
void followTheFouls(GameState &state, const Action &action, int fouling)
{
    const auto *foul = std::get_if<Foul>(&action);
    state.fouler = foul && state.phase == Phase::playing ? fouling : 0;
    // Misses in a row: a player's count goes on through Play Again and that
    // player's next miss, and back to 0 at any other step.
    const bool playAgain = std::holds_alternative<PlayAgain>(action);
    for (int player : {1, 2}) {
        std::int16_t &misses = state.missesinarow[static_cast<std::size_t>(player - 1)];
        const bool anotherMiss = foul && foul->miss && player == fouling;
        if (anotherMiss)
            misses = add16(misses, 1);
        else if (!playAgain)
            misses = 0;
    }
}

} // namespace

bool freeballopen(const GameState &state)
{
    return state.phase == Phase::playing && (!refereeRules(state) || state.fouler != 0);
}

bool playagainopen(const GameState &state)
{
    return state.phase == Phase::playing && state.fouler != 0;
}

bool apply(GameState &state, const Action &action, std::int64_t time)
{
    const GameState before = state;
    if (const auto *start = std::get_if<StartGame>(&action)) {
        // Only one of the two players can have broken off.
        if (state.phase != Phase::nogame || (start->setup.brokeoff != 1 && start->setup.brokeoff != 2))
            return false;
        startgame(state.match, start->setup);
        state.phase = Phase::playing;
        state.frame = clamp16(std::max(1LL, 1LL + state.match.p1frameswon + state.match.p2frameswon));
        state.framestarted = time;
        state.rules = start->setup.rules;
        state.brokeoff = start->setup.brokeoff;
        return true;
    }
    if (const auto *close = std::get_if<CloseFrame>(&action)) {
        if (state.phase != Phase::frameover || !closeframe(state, close->winner, time))
            return false;
        followTheFouls(state, action, 0);
        return true;
    }
    if (state.phase != Phase::playing)
        return false;
    const int fouling = atTheTable(state.match);
    play(state, action);
    if (state == before)
        return false;
    followTheFouls(state, action, fouling);
    return true;
}

std::string describe(const Action &action)
{
    return std::visit(
        [](const auto &step) -> std::string {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, StartGame>)
                return "Game started";
            else if constexpr (std::is_same_v<Step, PotRed>)
                return "Red potted";
            else if constexpr (std::is_same_v<Step, PotColour>)
                return colourball(step.colour).ballontext + " potted";
            else if constexpr (std::is_same_v<Step, FreeBall>)
                return "Free ball";
            else if constexpr (std::is_same_v<Step, EndOfBreak>)
                return "End of Break";
            else if constexpr (std::is_same_v<Step, Foul>)
                return (step.miss ? "Foul and a miss of " : "Foul of ") + inttostr(step.points);
            else if constexpr (std::is_same_v<Step, ChangeScores>)
                return "Change Scores";
            else if constexpr (std::is_same_v<Step, EndFrame>)
                return "End Frame";
            else if constexpr (std::is_same_v<Step, PlayAgain>)
                return "Play Again";
            else if constexpr (std::is_same_v<Step, AwardFrame>)
                return "Frame awarded to player " + inttostr(step.player);
            else
                return "End of Frame";
        },
        action);
}

} // namespace scoring

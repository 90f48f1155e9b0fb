#pragma once
// Random operator steps for a game, from a seed: mostly pots and ends of
// break, now and then a foul (some called a miss), a free ball, Play Again,
// changed scores, the end of a frame or its award, and steps taken back and
// put back; games under either rules. The same seed gives the same game.
// Plain C++, for tests that run without any window.

#include <cstdint>
#include <random>

#include "history.h"

namespace randomplay {

class Operator
{
public:
    explicit Operator(std::uint64_t seed) : m_random(seed) {}

    // The next thing the operator does to the game as it stands.
    history::Event next(const history::History &game)
    {
        using namespace scoring::action;
        history::Event event;
        event.step.time = m_time += between(200, 20000);
        const scoring::GameState &state = game.state();
        if (state.phase != scoring::Phase::nogame && chance(0.06)) {
            event.kind = chance(0.6) ? history::Event::Kind::undo : history::Event::Kind::redo;
            return event;
        }
        event.step.action = action(state);
        return event;
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    scoring::Action action(const scoring::GameState &state)
    {
        using namespace scoring::action;
        switch (state.phase) {
        case scoring::Phase::nogame: {
            scoring::GameSetup setup;
            setup.firstto = std::int16_t(between(1, 3));
            setup.redsontable = std::int16_t(chance(0.8) ? 15 : between(0, 3));
            setup.rules = chance(0.8) ? scoring::Rulebook::referee : scoring::Rulebook::simplified;
            return StartGame{setup};
        }
        case scoring::Phase::frameover:
            if (state.outcome == scoring::FrameOutcome::drawn)
                return CloseFrame{between(1, 2)};
            return CloseFrame{};
        case scoring::Phase::gameover:
            return EndFrame{}; // nothing more is taken
        case scoring::Phase::playing:
            break;
        }
        const int pick = between(0, 99);
        if (pick < 35)
            return PotRed{};
        if (pick < 70)
            return PotColour{static_cast<scoring::Colour>(between(0, 5))};
        if (pick < 85)
            return EndOfBreak{};
        if (pick < 90)
            return Foul{std::int16_t(between(-1, 7)), chance(0.3)};
        // A free ball or Play Again mostly where it is open.
        if (pick < 93 || (state.fouler != 0 && chance(0.5)))
            return chance(0.7) ? scoring::Action(FreeBall{}) : scoring::Action(PlayAgain{});
        if (pick < 96) {
            const scoring::MatchState &match = state.match;
            return ChangeScores{std::int16_t(match.players[0].score + between(-3, 3)),
                                std::int16_t(match.players[1].score + between(-3, 3)), std::int16_t(between(0, 15))};
        }
        if (chance(0.1))
            return AwardFrame{between(1, 2)};
        return EndFrame{};
    }

    std::mt19937_64 m_random;
    std::int64_t m_time = 1'765'000'000'000;
};

} // namespace randomplay

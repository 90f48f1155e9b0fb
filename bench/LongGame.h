#pragma once
// Long games kept in a journal, as a long day's match leaves them:
//   - write(): frame after frame of fifteen reds with fifteen blacks and the
//     colours, then a frame in play that ends in pairs of a red and a black,
//     each of which changes the score, so that taking them back and putting
//     them back shows on the screen;
//   - writeFrames(): a whole game of so many frames, each a long tactical
//     one: runs of safeties and fouls between the pots, breaks of 8 to 24
//     and a clearance, each player winning in turn.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "journal.h"

namespace longgame {

// A game played into a journal, its actions some seconds apart. An action
// the game does not take where it stands is passed over.
class Recorder
{
public:
    Recorder(const std::string &folder, std::int64_t secondsApart, std::string &error)
        : m_journal(journal::Journal::open(folder, error)), m_apart(secondsApart * 1000), m_error(error)
    {
        if (m_journal)
            m_journal->beginGame();
    }

    bool ok() const { return m_journal != nullptr; }
    int written() const { return m_written; }
    const scoring::MatchState &match() const { return m_game.state().match; }

    bool take(const scoring::Action &action)
    {
        const history::Event event{history::Event::Kind::action, {action, m_time += m_apart}};
        if (!m_game.play(event))
            return true;
        ++m_written;
        return m_journal->write(event, m_game.state(), m_error);
    }

private:
    std::unique_ptr<journal::Journal> m_journal;
    history::History m_game;
    std::int64_t m_time = 1'765'000'000'000;
    std::int64_t m_apart;
    std::string &m_error;
    int m_written = 0;
};

inline scoring::GameSetup annAndBea(std::int16_t firstto)
{
    scoring::GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bea";
    setup.firstto = firstto;
    return setup;
}

// Writes a game of about `actions` actions, ending in `pairs` pairs of a red
// and a black, to the journal kept in `folder`. False, with the reason, when
// the journal cannot be written.
inline bool write(const std::string &folder, int actions, int pairs, std::string &error)
{
    using namespace scoring::action;
    Recorder game(folder, 1, error);
    if (!game.ok() || !game.take(StartGame{annAndBea(32767)}))
        return false;
    while (game.written() + 2 * pairs < actions) {
        for (int red = 0; red < 15; ++red)
            if (!game.take(PotRed{}) || !game.take(PotColour{scoring::Colour::black}))
                return false;
        for (scoring::Colour colour : scoring::allColours)
            if (!game.take(PotColour{colour}))
                return false;
        if (!game.take(CloseFrame{}))
            return false;
    }
    for (int pair = 0; pair < pairs; ++pair)
        if (!game.take(PotRed{}) || !game.take(PotColour{scoring::Colour::black}))
            return false;
    return true;
}

// Writes a game of `frames` frames, about `actions` actions in all, five
// seconds apart, to the journal kept in `folder`. Finished, player 1 wins
// the last frame and the game, frames - frames / 2 to frames / 2;
// unfinished, the last frame is left in play with reds on the table.
inline bool writeFrames(const std::string &folder, int frames, int actions, bool finished, std::string &error)
{
    using namespace scoring::action;
    using scoring::Colour;
    Recorder game(folder, 5, error);
    if (!game.ok() || !game.take(StartGame{annAndBea(std::int16_t(frames - frames / 2))}))
        return false;
    // Eight visits pot the fifteen reds, one to three reds with a black
    // each; before each visit, a run of safeties with a foul in six.
    constexpr int visits = 8;
    constexpr int potsAndTheRest = 15 * 2 + visits + 1 + 6 + 1;
    const int safeties = std::max(0, (actions / frames - potsAndTheRest) / visits);
    for (int frame = 0; frame < frames; ++frame) {
        // A frame left in play is left with reds on the table.
        const bool leftInPlay = !finished && frame == frames - 1;
        int reds = 15;
        for (int visit = 0; reds > (leftInPlay ? 7 : 0); ++visit) {
            for (int safety = 0; safety < safeties; ++safety) {
                const bool taken = safety % 6 == 5 ? game.take(Foul{4}) : game.take(EndOfBreak{});
                if (!taken)
                    return false;
            }
            for (int pot = 0; pot <= visit % 3 && reds > 0; ++pot, --reds)
                if (!game.take(PotRed{}) || !game.take(PotColour{Colour::black}))
                    return false;
            if (!game.take(EndOfBreak{}))
                return false;
        }
        if (leftInPlay)
            break;
        // The frame's winner in turn (player 1 the last) is given the frame
        // by a correction of the scores, then clears the colours.
        const scoring::MatchState &now = game.match();
        const bool first = (frames - 1 - frame) % 2 == 0;
        const std::int16_t one = now.players[0].score;
        const std::int16_t two = now.players[1].score;
        const auto lead = std::int16_t(std::max(one, two) + 40);
        if (!game.take(ChangeScores{first ? lead : one, first ? two : lead, 0}))
            return false;
        for (Colour colour : scoring::allColours)
            if (!game.take(PotColour{colour}))
                return false;
        if (!game.take(CloseFrame{}))
            return false;
    }
    return true;
}

} // namespace longgame

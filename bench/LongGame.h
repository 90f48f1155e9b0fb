#pragma once
// Long games kept in a journal, as a long day's match leaves them.
//   - write(): frame after frame of fifteen reds with fifteen blacks and the
//     colours, then a frame in play that ends in pairs of a red and a black,
//     each of which changes the score, so that taking them back and putting
//     them back shows on the screen.
//   - writeLongFrames(): a match of a given number of frames that takes
//     hundreds of actions each: long safety exchanges, fouls and small
//     breaks, then a clearance, the frames won in turn.

#include <cstdint>
#include <string>

#include "journal.h"

namespace longgame {

// Writes a game of about `actions` actions, ending in `pairs` pairs of a red
// and a black, to the journal kept in `folder`. False, with the reason, when
// the journal cannot be written.
inline bool write(const std::string &folder, int actions, int pairs, std::string &error)
{
    using namespace scoring::action;
    auto journal = journal::Journal::open(folder, error);
    if (!journal)
        return false;
    journal->beginGame();
    history::History game;
    std::int64_t time = 1'765'000'000'000;
    int written = 0;
    const auto take = [&](const scoring::Action &action) {
        const history::Event event{history::Event::Kind::action, {action, time += 1000}};
        if (!game.play(event))
            return true;
        ++written;
        return journal->write(event, game.state(), error);
    };
    scoring::GameSetup setup;
    setup.player1name = "Ann";
    setup.player2name = "Bea";
    setup.firstto = 32767;
    if (!take(StartGame{setup}))
        return false;
    while (written + 2 * pairs < actions) {
        for (int red = 0; red < 15; ++red)
            if (!take(PotRed{}) || !take(PotColour{scoring::Colour::black}))
                return false;
        for (scoring::Colour colour : scoring::allColours)
            if (!take(PotColour{colour}))
                return false;
        if (!take(CloseFrame{}))
            return false;
    }
    for (int pair = 0; pair < pairs; ++pair)
        if (!take(PotRed{}) || !take(PotColour{scoring::Colour::black}))
            return false;
    return true;
}

// Writes a finished game of `frames` frames (an odd number) and about
// `actions` actions in all to the journal kept in `folder`, under the names
// Ann Carter and Bea Lindqvist, the odd frames won by Ann, the even ones by
// Bea, the last deciding it. False, with the reason, when the journal cannot
// be written.
inline bool writeLongFrames(const std::string &folder, int frames, int actions, std::string &error)
{
    using namespace scoring::action;
    auto journal = journal::Journal::open(folder, error);
    if (!journal)
        return false;
    journal->beginGame();
    history::History game;
    std::int64_t time = 1'765'000'000'000;
    int written = 0;
    const auto take = [&](const scoring::Action &action, int seconds = 3) {
        const history::Event event{history::Event::Kind::action, {action, time += seconds * 1000}};
        if (!game.play(event))
            return true;
        ++written;
        return journal->write(event, game.state(), error);
    };
    scoring::GameSetup setup;
    setup.player1name = "Ann Carter";
    setup.player2name = "Bea Lindqvist";
    setup.firstto = static_cast<std::int16_t>((frames + 1) / 2);
    if (!take(StartGame{setup}, 0))
        return false;
    const auto match = [&game]() -> const scoring::MatchState & { return game.state().match; };
    for (int frame = 1; frame <= frames; ++frame) {
        // The exchanges leave room for the clearance: a red and a black for
        // each red left, the six colours, and the frame closed.
        const int frameEnd = actions * frame / frames;
        for (int visit = 0; written + 2 * match().redsontable + 8 < frameEnd; ++visit) {
            const bool small = visit % 9 == 4 && match().redsontable > 3;
            if (small && !(take(PotRed{}) && take(PotColour{scoring::Colour::pink})))
                return false;
            if (!(visit % 7 == 6 ? take(Foul{4}) : take(EndOfBreak{})))
                return false;
        }
        const int winner = frame % 2 == 1 ? 1 : 2;
        if (match().atthetable != winner && !take(EndOfBreak{}))
            return false;
        while (match().redsontable > 0)
            if (!take(PotRed{}) || !take(PotColour{scoring::Colour::black}))
                return false;
        for (scoring::Colour colour : scoring::allColours)
            if (!take(PotColour{colour}))
                return false;
        if (!take(CloseFrame{}, 60))
            return false;
    }
    return true;
}

} // namespace longgame

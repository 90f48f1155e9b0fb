#pragma once
// A long game kept in a journal, as a long day's match leaves it: frame after
// frame of fifteen reds with fifteen blacks and the colours, then a frame in
// play that ends in pairs of a red and a black, each of which changes the
// score, so that taking them back and putting them back shows on the screen.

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

} // namespace longgame

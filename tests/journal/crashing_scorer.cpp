// A scorer that plays a long random game through the journal until it is
// killed: it takes up the game left on record, if any, and goes on with it.
// Before each event it prints "next" and the state the event leads to, and
// "written" once the journal has it, so that whoever kills it knows what the
// journal must hold.
//
// Usage: crashing_scorer FOLDER SEED

#include <cstdio>
#include <cstdlib>
#include <string>

#include "RandomPlay.h"
#include "StateText.h"
#include "journal.h"

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    std::string error;
    auto journal = journal::Journal::open(argv[1], error);
    if (!journal) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    history::History game;
    const std::vector<journal::GameSummary> left = journal->unfinishedGames(error);
    if (!left.empty()) {
        std::vector<history::Event> events;
        if (!journal->takeUp(left.front().id, events, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const history::Event &event : events)
            game.play(event);
    } else {
        journal->beginGame();
    }

    randomplay::Operator player(std::strtoull(argv[2], nullptr, 10));
    for (;;) {
        history::Event event;
        if (game.state().phase == scoring::Phase::nogame) {
            scoring::GameSetup setup;
            setup.firstto = 32767; // a game that outlasts the test
            event.step = {scoring::action::StartGame{setup}, 1};
        } else {
            event = player.next(game);
        }
        if (!game.play(event))
            continue;
        std::printf("next %s\n", statetext::of(game.state()).c_str());
        std::fflush(stdout);
        if (!journal->write(event, game.state(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("written\n");
        std::fflush(stdout);
    }
}

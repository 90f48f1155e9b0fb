// Plays on with the game left unfinished in a folder of games, between two
// runs of the program, as the program itself would: each step given is taken
// and written to the journal, stamped with the time it is taken. For the
// process tests, to bring a game kept by the real program to a point that
// takes many presses to reach. The steps are written as the scoring tests
// write them ("miss4 again miss4", see steps.h).
//
// Usage: play_on FOLDER STEP...

#include <chrono>
#include <cstdio>
#include <string>

#include "journal.h"
#include "steps.h"

namespace {

std::int64_t now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int failed(const std::string &why)
{
    std::fprintf(stderr, "play_on: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return failed("usage: play_on FOLDER STEP...");
    std::string error;
    const auto journal = journal::Journal::open(argv[1], error);
    if (!journal)
        return failed(error);
    const std::vector<journal::GameSummary> left = journal->unfinishedGames(error);
    if (left.empty())
        return failed(error.empty() ? "no game is left unfinished" : error);
    std::vector<history::Event> events;
    if (!journal->takeUp(left.front().id, events, error))
        return failed(error);
    history::History game;
    for (const history::Event &event : events)
        game.play(event);

    for (int i = 2; i < argc; ++i) {
        const std::optional<scoring::Action> action = steps::actionNamed(QString::fromUtf8(argv[i]));
        if (!action)
            return failed(std::string("no step is written \"") + argv[i] + "\"");
        const history::Event event{history::Event::Kind::action, {*action, now()}};
        if (!game.play(event))
            return failed(std::string("the game does not take \"") + argv[i] + "\" here");
        if (!journal->write(event, game.state(), error))
            return failed(error);
    }
    journal->syncNow();
    return 0;
}

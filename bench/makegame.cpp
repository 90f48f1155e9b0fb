// Writes a long game to a journal: for the benchmark's start-up with a game
// to resume, or, given a number of frames, a finished match of that many
// long frames, for its exports.
//
// Usage: bench_makegame FOLDER ACTIONS [FRAMES]

#include <cstdio>
#include <cstdlib>

#include "LongGame.h"

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: bench_makegame FOLDER ACTIONS [FRAMES]\n", stderr);
        return 2;
    }
    std::string error;
    const bool written = argc == 4 ? longgame::writeFrames(argv[1], std::atoi(argv[3]), std::atoi(argv[2]), true, error)
                                   : longgame::write(argv[1], std::atoi(argv[2]), 10, error);
    if (!written) {
        std::fprintf(stderr, "bench_makegame: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Writes a long game to a journal, for the benchmark's start-up with a game
// to resume.
//
// Usage: bench_makegame FOLDER ACTIONS

#include <cstdio>
#include <cstdlib>

#include "LongGame.h"

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: bench_makegame FOLDER ACTIONS\n", stderr);
        return 2;
    }
    std::string error;
    if (!longgame::write(argv[1], std::atoi(argv[2]), 10, error)) {
        std::fprintf(stderr, "bench_makegame: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

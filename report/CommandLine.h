#pragma once
// What the program does for a league's scripts, with no window and no
// display: the games on record listed, and a game exported as a PDF, CSV
// files or JSON. Neither makes a games file where there is none, nor writes
// anything but the files it is given and the folders they go in. Each gives
// the program's exit code: 0 when done, 1 when it failed, having said why on
// standard error.

#include <cstdint>
#include <string>

namespace report {

// One line per game on record in the folder, by number, its fields
// separated by tabs: the number, the start ("2026-12-12 12:00", local time),
// both names, the frames each has won, and "finished" or "unfinished".
int listGames(const std::string &folder);

// Where a game is exported to; an empty name is not exported.
struct ExportFiles
{
    std::string pdf;
    std::string csvFolder;
    std::string json;
};

// Exports the game of the given number. A PDF is laid out on Qt's
// offscreen platform, so it needs no display; the program's name is the
// one given to that platform's application.
int exportGame(const std::string &folder, std::int64_t game, const ExportFiles &files, char *programName);

} // namespace report

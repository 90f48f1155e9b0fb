#pragma once
// What the program does for a league's scripts, with no window and no
// display: the games on record listed, a game exported as a PDF, CSV files
// or JSON, the players' figures listed, and a competition's table exported.
// None makes a games file where there is none, nor writes anything but the
// files it is given and the folders they go in (and, in the games file, the
// games' figures kept to be read faster). Each gives the program's exit
// code: 0 when done, 1 when it failed, having said why on standard error.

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
    // The language of the PDF's words, by its code; empty: English. The CSV
    // and JSON are for machines, in English whatever the language.
    std::string language;
};

// Exports the game of the given number. A PDF is laid out on Qt's
// offscreen platform, so it needs no display; the program's name is the
// one given to that platform's application.
int exportGame(const std::string &folder, std::int64_t game, const ExportFiles &files, char *programName);

// One line per player, by name, its fields separated by tabs: the name (as
// written last), games played and won, frames won and lost, points, the
// highest break, breaks of 50+ and of 100+, the average break of 10+ (one
// decimal), fouls and points given away per frame (two decimals), the
// average frame in seconds, and the day last played (YYYY-MM-DD, local).
int listPlayers(const std::string &folder);

// The days of the games a table counts, as YYYY-MM-DD; empty: open.
struct Span
{
    std::string from;
    std::string to;
};

// Exports the table of a competition: as a PDF (files.pdf) and as CSV (the
// file named by files.csvFolder).
int exportLeague(const std::string &folder, const std::string &competition, const Span &days, const ExportFiles &files,
                 char *programName);

} // namespace report

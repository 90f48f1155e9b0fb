#pragma once
// The six windows of the program, created once, in their order: the main
// screen shown disabled where it stood in the last run, the setup window in
// front of it (offering the latest unfinished game on record, if any), the
// four dialogs hidden. All show the one game they are given. The audience
// display, the report and Past Games are made when they are first asked
// for, the audience display at once if it was left open in the last run.

#include <cstdint>

class Game;

// They are made in two steps, so that the journal opens meanwhile: first for
// a game still waiting for its journal; then, once it has it, the setup
// window opens, or with `resumeAtOnce` the game on record is taken up without
// it. A game that is not being saved says why, once.
void makeWindows(Game &game);
void openTheGame(Game &game, std::int64_t resumeAtOnce = 0);
// Destroys every window; for tests, which start every case afresh.
void destroyWindows();

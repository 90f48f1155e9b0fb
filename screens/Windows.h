#pragma once
// The program's windows, owned as a whole: the six of play, created once, in
// their order (the main screen shown disabled where it stood in the last
// run, the setup window in front of it offering the latest unfinished game
// on record, if any, the four dialogs hidden), and those made when first
// asked for (OnCallWindows.h), the audience display at once if it was left
// open in the last run. All show the one game they are given.

#include <cstdint>
#include <memory>

class Game;
class OnCallWindows;

class ProgramWindows
{
public:
    // Made while the journal opens: for a game still waiting for it.
    explicit ProgramWindows(Game &game);
    // Every window goes with them.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Once the game has its journal: the setup window opens, or with
    // `resumeAtOnce` the game on record is taken up without it. A game that
    // is not being saved says why, once.
    void openTheGame(std::int64_t resumeAtOnce = 0);

    OnCallWindows &onCall() { return *m_onCall; }

private:
    Game &m_game;
    std::unique_ptr<OnCallWindows> m_onCall;
};

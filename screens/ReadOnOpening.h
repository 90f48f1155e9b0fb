#pragma once
// What a window of play read of the game as it opened: it applies nothing
// worked out from a game that has moved on since. The desk keeps every other
// hand off the game while such a window is open; this is what the window
// itself checks before it takes its step.

#include <cstdint>

class Game;
class QWidget;

class ReadOnOpening
{
public:
    explicit ReadOnOpening(const Game &game) : m_game(game) {}

    // The game as it stands now is the one the window shows.
    void read();
    // True when the game has changed since it was read; the operator is
    // told so over the window, which is then to show the game anew.
    bool movedOn(QWidget *window) const;

private:
    const Game &m_game;
    std::uint64_t m_read = 0;
};

#pragma once
// The game and its course: every action the operator took, in order, each
// with the state it was taken from, so that any number of steps can be taken
// back and put back again. Taking back restores the state as it was, field
// for field; a new action after taking back drops what could have been put
// back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions.h"

namespace history {

// An action and when it was taken, in milliseconds since 1970.
struct Step
{
    scoring::Action action;
    std::int64_t time = 0;

    bool operator==(const Step &) const = default;
};

// One thing the operator did to the course of the game: an action taken, or
// a step taken back or put back. Played in order, a game's events rebuild its
// history exactly, what can be put back included.
struct Event
{
    enum class Kind { action, undo, redo };
    Kind kind = Kind::action;
    Step step; // the action's, for an action

    bool operator==(const Event &) const = default;
};

class History
{
public:
    // Plays one event as it was played: false when it does nothing here.
    bool play(const Event &event);

    const scoring::GameState &state() const { return m_state; }

    // Carries the action out and records it. False, and nothing recorded,
    // when the action changes nothing.
    bool apply(const scoring::Action &action, std::int64_t time);

    // Takes back the last action, or puts back the last one taken back.
    // False when there is nothing to do. The game's start is never taken back.
    bool undo();
    bool redo();

    bool canUndo() const;
    bool canRedo() const { return !m_undone.empty(); }

    // What undo or redo would do: "Undo Pink potted", "Redo End of Break".
    std::optional<std::string> undoText() const;
    std::optional<std::string> redoText() const;
    // The steps themselves, for a view that names them in its own words:
    // none when there is nothing to do.
    const Step *undoStep() const { return canUndo() ? &m_done.back().step : nullptr; }
    const Step *redoStep() const { return m_undone.empty() ? nullptr : &m_undone.back(); }

    // The actions that stand, oldest first, and those that could be put
    // back, the next one to put back last.
    std::vector<Step> done() const;
    const std::vector<Step> &undone() const { return m_undone; }
    std::size_t doneCount() const { return m_done.size(); }

private:
    struct Entry
    {
        Step step;
        scoring::GameState before;
    };

    scoring::GameState m_state;
    std::vector<Entry> m_done;
    std::vector<Step> m_undone;
};

} // namespace history

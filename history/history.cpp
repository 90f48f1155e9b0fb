/*
 * Records the operator's actions over a scoring::GameState so they can be stepped back and forth.
 * apply runs scoring::apply on the live state and keeps the action with a copy of the state from
 * before it. undo puts that copy back and moves the step onto the redo stack, and redo applies it
 * again. play sends a journal event to one of these three, so replaying a game's events in order
 * rebuilds both stacks.
 */
#include "history.h"

namespace history {

bool History::play(const Event &event)
{
    switch (event.kind) {
    case Event::Kind::undo:
        return undo();
    case Event::Kind::redo:
        return redo();
    case Event::Kind::action:
        break;
    }
    return apply(event.step.action, event.step.time);
}

bool History::apply(const scoring::Action &action, std::int64_t time)
{
    // Copied first because scoring::apply works on m_state in place, and undo needs the state as
    // it was.
    scoring::GameState before = m_state;
    if (!scoring::apply(m_state, action, time))
        return false;
    m_done.push_back({{action, time}, std::move(before)});
    // Any new action makes the steps taken back unreachable, so they are dropped.
    m_undone.clear();
    return true;
}

bool History::canUndo() const
{
    // The StartGame entry at the bottom is never popped, so once a game has begun m_done keeps at
    // least its start.
    return !m_done.empty() && !std::holds_alternative<scoring::action::StartGame>(m_done.back().step.action);
}

bool History::undo()
{
    if (!canUndo())
        return false;
    Entry last = std::move(m_done.back());
    m_done.pop_back();
    m_state = std::move(last.before);
    m_undone.push_back(std::move(last.step));
    return true;
}

bool History::redo()
{
    if (m_undone.empty())
        return false;
    Step next = std::move(m_undone.back());
    m_undone.pop_back();
    scoring::GameState before = m_state;
    // The same action from the same state at the same time gives the same
    // state it gave before it was taken back.
    scoring::apply(m_state, next.action, next.time);
    m_done.push_back({std::move(next), std::move(before)});
    return true;
}

std::optional<std::string> History::undoText() const
{
    if (!canUndo())
        return std::nullopt;
    return "Undo " + scoring::describe(m_done.back().step.action);
}

std::optional<std::string> History::redoText() const
{
    if (m_undone.empty())
        return std::nullopt;
    return "Redo " + scoring::describe(m_undone.back().action);
}

std::vector<Step> History::done() const
{
    std::vector<Step> steps;
    steps.reserve(m_done.size());
    for (const Entry &entry : m_done)
        steps.push_back(entry.step);
    return steps;
}

} // namespace history

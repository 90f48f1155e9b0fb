/*
 * Keeps the windows that hold the desk in the order they asked, the last at the back. task reports
 * that window's task, otherwise a question seen waiting through the hook, otherwise free. takes
 * lets a step through only from the front-most window, or from any hand when nothing at all is
 * going on.
 */
#include "Desk.h"

#include <algorithm>

void Desk::hold(const QObject *window, Task task)
{
    // Letting go first means a window that holds again moves to the front with its new task
    // instead of appearing twice.
    letGo(window);
    m_held.push_back({window, task});
}

void Desk::letGo(const QObject *window)
{
    std::erase_if(m_held, [window](const Held &held) { return held.window == window; });
}

Desk::Task Desk::task() const
{
    if (!m_held.empty())
        return m_held.back().task;
    if (m_questionWaiting && m_questionWaiting())
        return Task::answeringAQuestion;
    return Task::free;
}

bool Desk::takes(const QObject *hand) const
{
    // Only the window the operator is answering takes its step; a window
    // behind it waits until it is answered.
    if (!m_held.empty())
        return hand != nullptr && m_held.back().window == hand;
    // With no window holding, a question waiting outside the desk still refuses every hand.
    return task() == Task::free;
}

const char *Desk::code(Task task)
{
    switch (task) {
    case Task::settingUp:
        return "setup";
    case Task::enteringAFoul:
        return "foul";
    case Task::changingTheScores:
        return "scores";
    case Task::answeringAQuestion:
        return "question";
    case Task::free:
        break;
    }
    // free, and any value outside the enum, gives an empty code.
    return "";
}

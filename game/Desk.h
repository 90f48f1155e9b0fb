#pragma once
// The operator's desk: what the operator is in the middle of, which every
// step of play, from whatever hand, is checked against before it is taken.
// A step is in the making while a window asks for what it will be (the Foul
// and Change Scores windows, the setup window) or a question waits for its
// answer; meanwhile a step from any other hand (a key, the keypad, a menu,
// the scoring pad) is refused, not queued, so that nothing is done behind
// the operator's back and no window applies what it read from a game that
// has moved on. The window in the middle of the step takes it itself.

#include <functional>
#include <vector>

class QObject;

class Desk
{
public:
    // What the operator is doing at the desk.
    enum class Task { free, settingUp, enteringAFoul, changingTheScores, answeringAQuestion };

    // The window is asking for a step: the desk is its until it lets go. A
    // window that asks while another does (a question over the Foul window,
    // say) stands in front of it until it lets go in turn.
    void hold(const QObject *window, Task task);
    void letGo(const QObject *window);

    // What the operator is in the middle of, the window asked last first.
    Task task() const;
    // Whether a step from this hand may be taken now: the desk is free, or
    // the hand is the window that holds it.
    bool takes(const QObject *hand) const;

    // How a question is seen to be waiting that was not asked through the
    // desk (a message box of the window system's, held in a loop of its
    // own); none unless the windows give one.
    void seeQuestionsBy(std::function<bool()> waiting) { m_questionWaiting = std::move(waiting); }

    // The task as the scoring pad's page names it: "foul", "scores",
    // "setup", "question"; empty while the desk is free.
    static const char *code(Task task);

private:
    struct Held
    {
        const QObject *window;
        Task task;
    };
    std::vector<Held> m_held; // the one held last at the end
    std::function<bool()> m_questionWaiting;
};

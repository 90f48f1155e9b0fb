#pragma once
// A window made the first time it is asked for, and kept until its owner
// goes: a program that never opens it starts as quickly as one without it.
// Handed by reference to whatever opens the window, so that none of them
// needs to know who made it.

#include <functional>
#include <memory>

template <typename Window>
class OnCall
{
public:
    explicit OnCall(std::function<std::unique_ptr<Window>()> make) : m_make(std::move(make)) {}
    OnCall(const OnCall &) = delete;
    OnCall &operator=(const OnCall &) = delete;

    // The window, made now if it was not yet.
    Window &window()
    {
        if (!m_window)
            m_window = m_make();
        return *m_window;
    }
    // The window if it has been made; null until then.
    Window *made() const { return m_window.get(); }

private:
    std::function<std::unique_ptr<Window>()> m_make;
    std::unique_ptr<Window> m_window;
};

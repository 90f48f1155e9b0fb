#pragma once
// Work that can wait until the event loop has nothing else to do: it runs as
// the loop is about to sleep, after every window a change touched has painted
// and whatever else that pass had to do. A loop that only polls never sleeps,
// so a timer runs the work a little later in that case.

#include <functional>

#include <QObject>
#include <QTimer>

class WhenIdle : public QObject
{
public:
    explicit WhenIdle(std::function<void()> work, QObject *parent = nullptr);

    // The work is run once at the next idle moment, however often it is
    // asked for before then.
    void request();

private:
    void run();

    std::function<void()> m_work;
    bool m_requested = false;
    QTimer m_fallback;
};

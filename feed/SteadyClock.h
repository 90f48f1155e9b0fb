#pragma once
// The time the feed goes by where time is a rule (a pad's hold, a client's
// presses a second, a pairing number's two minutes, the pause after wrong
// codes): milliseconds on a steady clock from any start, never set back. The
// program's is the system's; a test hands in its own and moves it on, so that
// a pause of a minute takes no minute to test.

#include <chrono>
#include <functional>

#include <QtGlobal>

namespace feed {

using SteadyClock = std::function<qint64()>;

inline qint64 steadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace feed

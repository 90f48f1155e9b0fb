#pragma once
// Wrong codes counted for the whole feed, whichever address they come from:
// a guesser with many addresses (a few hundred on loopback, or an IPv6
// network's) gets no more tries than one with one. The first freeTries pass,
// as a person's slips would; after them each wrong code makes the feed look
// at no code for a pause, twice as long as the one before, up to
// longestPause. A quiet spell of forgottenAfter forgets them.

#include <chrono>

#include <QtGlobal>

namespace feed {

class WrongCodes
{
public:
    static constexpr int freeTries = 10;
    static constexpr std::chrono::milliseconds firstPause = std::chrono::seconds(1);
    static constexpr std::chrono::milliseconds longestPause = std::chrono::minutes(1);
    static constexpr std::chrono::milliseconds forgottenAfter = std::chrono::minutes(10);

    // Whether the feed looks at no code now, and for how long more (0: it
    // does), at the time `now` of the feed's steady clock.
    bool paused(qint64 now) const { return now < m_pausedUntil; }
    qint64 pauseLeft(qint64 now) const { return std::max<qint64>(0, m_pausedUntil - now); }

    // One more wrong code, at `now`.
    void count(qint64 now);

private:
    int m_wrong = 0;
    qint64 m_lastWrong = 0;
    qint64 m_pausedUntil = 0;
};

} // namespace feed

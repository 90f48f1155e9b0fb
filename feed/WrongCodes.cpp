#include "WrongCodes.h"

#include <algorithm>

namespace feed {

void WrongCodes::count(qint64 now)
{
    if (m_wrong > 0 && now - m_lastWrong >= forgottenAfter.count())
        m_wrong = 0;
    ++m_wrong;
    m_lastWrong = now;
    if (m_wrong <= freeTries)
        return;
    // Doubled at each wrong code past the free ones; the shift stays short
    // of the longest pause's, however many come.
    const int doublings = std::min(m_wrong - freeTries - 1, 16);
    const qint64 pause = std::min<qint64>(firstPause.count() << doublings, longestPause.count());
    m_pausedUntil = now + pause;
}

} // namespace feed

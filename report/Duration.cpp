/*
 * Formats a length in milliseconds as minutes and seconds, or as hours, minutes and seconds.
 */
#include "Duration.h"

#include <algorithm>

namespace report {

QString duration(std::int64_t milliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    const auto twoDigits = [](std::int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // For example, 3905000 ms is 3905 s, written "1:05:05", and 872000 ms gives "14:32".
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}

} // namespace report

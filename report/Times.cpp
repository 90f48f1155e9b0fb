#include "Times.h"

#include <algorithm>

#include <QDateTime>

namespace report {

namespace {

QString twoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The larger unit, and the smaller after it unless it is 0.
QString inUnits(std::int64_t larger, const char *largerUnit, std::int64_t smaller, const char *smallerUnit)
{
    const QString first = QStringLiteral("%1 %2").arg(larger).arg(QLatin1String(largerUnit));
    if (smaller == 0)
        return first;
    return first + QStringLiteral(" %1 %2").arg(twoDigits(smaller), QLatin1String(smallerUnit));
}

QDateTime local(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

} // namespace

QString duration(std::int64_t milliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return inUnits(seconds / 60, "min", seconds % 60, "s");
    return inUnits(seconds / 3600, "h", seconds / 60 % 60, "min");
}

QString timeOfDay(std::int64_t milliseconds)
{
    return local(milliseconds).toString(QStringLiteral("HH:mm"));
}

QString day(std::int64_t milliseconds)
{
    return local(milliseconds).toString(QStringLiteral("ddd d MMM yyyy"));
}

QString span(std::int64_t from, std::int64_t to)
{
    const QString times = timeOfDay(from) + QChar(0x2013) + timeOfDay(to);
    const qint64 days = local(from).date().daysTo(local(to).date());
    if (days <= 0)
        return times;
    return times + (days == 1 ? QStringLiteral(" (+1 day)") : QStringLiteral(" (+%1 days)").arg(days));
}

} // namespace report

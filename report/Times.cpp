#include "Times.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>

#include "Languages.h"

namespace report {

namespace {

QString twoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QDateTime local(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

} // namespace

// The units are written whole with their figures, each language ordering
// and spacing them as it does; the smaller unit is left off when it is 0.
QString duration(std::int64_t milliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    if (seconds < 60)
        return QCoreApplication::translate("Times", "%1 s").arg(seconds);
    if (seconds < 3600) {
        if (seconds % 60 == 0)
            return QCoreApplication::translate("Times", "%1 min").arg(seconds / 60);
        return QCoreApplication::translate("Times", "%1 min %2 s").arg(seconds / 60).arg(twoDigits(seconds % 60));
    }
    if (seconds / 60 % 60 == 0)
        return QCoreApplication::translate("Times", "%1 h").arg(seconds / 3600);
    return QCoreApplication::translate("Times", "%1 h %2 min").arg(seconds / 3600).arg(twoDigits(seconds / 60 % 60));
}

QString timeOfDay(std::int64_t milliseconds)
{
    return local(milliseconds).toString(QStringLiteral("HH:mm"));
}

QString day(std::int64_t milliseconds)
{
    // English keeps its one form on every desktop; another language orders
    // the day, the month and the year as it does, in its own words.
    if (languages::inUse() == languages::english())
        return local(milliseconds).toString(QStringLiteral("ddd d MMM yyyy"));
    //: The form of a day on the printed pages, as Qt's dates read it: ddd the
    //: day's short name, d the day, MMM the month's short name, yyyy the year.
    const QString form = QCoreApplication::translate("Times", "ddd d MMM yyyy");
    return languages::locale().toString(local(milliseconds), form);
}

QString span(std::int64_t from, std::int64_t to)
{
    const QString times = timeOfDay(from) + QChar(0x2013) + timeOfDay(to);
    const qint64 days = local(from).date().daysTo(local(to).date());
    if (days <= 0)
        return times;
    if (days == 1)
        return QCoreApplication::translate("Times", "%1 (+1 day)").arg(times);
    return QCoreApplication::translate("Times", "%1 (+%n days)", nullptr, int(days)).arg(times);
}

} // namespace report

#pragma once
// The time and date of the bottom panel, in the system's regional formats,
// read once when the program starts. Tests fix the time through the seam.

#include <functional>

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace wallclock {

struct Formats
{
    QLocale locale;
    QString date; // short date
    QString time; // hours, minutes and seconds
};

// The formats of a locale; with no regional settings (the C locale) the date
// reads month/day/two-digit year and the time a 12-hour clock with am or pm.
Formats formatsOf(const QLocale &locale);

// The formats of the system, taken on first use and kept for the run.
const Formats &systemFormats();

// The formats of the language in use: the system's while it is English, as
// they always were, and the language's own otherwise (languages::locale()).
const Formats &languageFormats();

// The time, three spaces, then the date.
QString timeAndDate(const QDateTime &moment, const Formats &formats);

QDateTime now();
// The seconds since 1970 of now(), without working out the local time: what
// a refresh asks first, to find the clock as it was.
qint64 secondsNow();
// The same in milliseconds: the moment a step of the game is stamped with.
qint64 msecsNow();
void setNowForTesting(std::function<QDateTime()> now);

} // namespace wallclock

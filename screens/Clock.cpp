/*
 * Formats times and dates and supplies the current moment. The system's formats are worked out
 * once per run, and the chosen language's again only when the language changes. The current time
 * comes from the real clock unless a test has set its own.
 */
#include "Clock.h"

#include "Languages.h"

namespace wallclock {

namespace {

// While empty, now, secondsNow and msecsNow read the real clock; once set, all three derive from
// it.
std::function<QDateTime()> fixedNow;

// A long time format without its time zone: the panel shows the local time.
QString withoutTimeZone(const QString &format)
{
    QString kept;
    bool quoted = false;
    // An apostrophe opens or closes quoted text. A 't' outside quotes is dropped, while quoted
    // letters and the apostrophes stay. For example "h:mm:ss ap t" becomes "h:mm:ss ap" after
    // trimming.
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        kept += c;
    }
    return kept.trimmed();
}

} // namespace

Formats formatsOf(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return {locale, QStringLiteral("M/d/yy"), QStringLiteral("h:mm:ss ap")};
    return {locale, locale.dateFormat(QLocale::ShortFormat), withoutTimeZone(locale.timeFormat(QLocale::LongFormat))};
}

const Formats &systemFormats()
{
    static const Formats formats = formatsOf(QLocale::system());
    return formats;
}

const Formats &languageFormats()
{
    // Worked out again only when another language is chosen.
    static QString code;
    static Formats formats;
    // An empty date means nothing has been worked out yet, so the first call fills the formats
    // whatever the code.
    if (code != languages::inUse() || formats.date.isEmpty()) {
        code = languages::inUse();
        formats = code == languages::english() ? systemFormats() : formatsOf(languages::locale());
    }
    return formats;
}

QString timeAndDate(const QDateTime &moment, const Formats &formats)
{
    return formats.locale.toString(moment.time(), formats.time) + QStringLiteral("   ")
         + formats.locale.toString(moment.date(), formats.date);
}

QDateTime now()
{
    return fixedNow ? fixedNow() : QDateTime::currentDateTime();
}

qint64 secondsNow()
{
    return fixedNow ? fixedNow().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

qint64 msecsNow()
{
    return fixedNow ? fixedNow().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void setNowForTesting(std::function<QDateTime()> now)
{
    fixedNow = std::move(now);
}

} // namespace wallclock

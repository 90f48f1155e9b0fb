#include "GameTexts.h"

#include <QDateTime>

#include "Clock.h"

namespace gametexts {

namespace {

QDateTime moment(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

// Hours and minutes, as the system writes them; with no regional settings
// (the C locale) a 12-hour clock, as the bottom panel shows it.
QString timeFormat(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QStringLiteral("h:mm ap") : locale.timeFormat(QLocale::ShortFormat);
}

QString name(const std::string &text)
{
    return QString::fromStdString(text);
}

QString standing(long long p1frames, long long p2frames, int frame, long long p1score, long long p2score)
{
    return QStringLiteral("%1, frame %2 at %3").arg(pair(p1frames, p2frames)).arg(frame).arg(pair(p1score, p2score));
}

} // namespace

QString players(const std::string &player1, const std::string &player2)
{
    return name(player1) + QStringLiteral(" v ") + name(player2);
}

QString pair(long long first, long long second)
{
    return QStringLiteral("%1\u2013%2").arg(first).arg(second);
}

QString dateAndTime(std::int64_t milliseconds)
{
    const wallclock::Formats &formats = wallclock::systemFormats();
    const QDateTime when = moment(milliseconds);
    return formats.locale.toString(when.date(), formats.date) + QLatin1Char(' ')
        + formats.locale.toString(when.time(), timeFormat(formats.locale));
}

QString longDateAndTime(std::int64_t milliseconds)
{
    const QLocale &locale = wallclock::systemFormats().locale;
    const QDateTime when = moment(milliseconds);
    return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ")
        + locale.toString(when.time(), timeFormat(locale));
}

QString timeOfDay(std::int64_t milliseconds)
{
    const QLocale &locale = wallclock::systemFormats().locale;
    return locale.toString(moment(milliseconds).time(), timeFormat(locale));
}

QString result(const journal::GameSummary &game)
{
    if (game.finished) {
        const bool first = game.p1frames > game.p2frames;
        return QStringLiteral("%1 won %2")
            .arg(name(first ? game.player1 : game.player2))
            .arg(first ? pair(game.p1frames, game.p2frames) : pair(game.p2frames, game.p1frames));
    }
    return standing(game.p1frames, game.p2frames, game.p1frames + game.p2frames + 1, game.p1score, game.p2score);
}

QString result(const record::Game &game)
{
    if (game.frames.empty())
        return QStringLiteral("No frame played");
    const auto &[p1frames, p2frames] = game.framesWon;
    if (game.finished) {
        const bool first = game.winner == 1;
        return QStringLiteral("%1 won %2")
            .arg(name(game.names[first ? 0 : 1]))
            .arg(first ? pair(p1frames, p2frames) : pair(p2frames, p1frames));
    }
    const record::Frame &last = game.frames.back();
    return standing(p1frames, p2frames, last.number, last.players[0].score, last.players[1].score);
}

} // namespace gametexts

#include "GameTexts.h"

#include <QDateTime>

#include "Clock.h"
#include "Isolated.h"
#include "Times.h"

namespace gametexts {

namespace {

QDateTime moment(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

// A name among the words, set apart from them and from the figures.
QString name(const std::string &text)
{
    return names::isolated(text);
}

QString standing(long long p1frames, long long p2frames, int frame, long long p1score, long long p2score)
{
    return QStringLiteral("%1, frame %2 at %3").arg(pair(p1frames, p2frames)).arg(frame).arg(pair(p1score, p2score));
}

// "Ann Carter won 3–1": the winner's frames first.
QString won(const std::string &player1, const std::string &player2, long long p1frames, long long p2frames,
            bool firstWon)
{
    return QStringLiteral("%1 won %2")
        .arg(name(firstWon ? player1 : player2))
        .arg(firstWon ? pair(p1frames, p2frames) : pair(p2frames, p1frames));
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
    return formats.locale.toString(moment(milliseconds).date(), formats.date) + QLatin1Char(' ')
         + report::timeOfDay(milliseconds);
}

QString dayAndSpan(std::int64_t from, std::int64_t to)
{
    const QLocale &locale = wallclock::systemFormats().locale;
    return locale.toString(moment(from).date(), QLocale::LongFormat) + QStringLiteral(", ") + report::span(from, to);
}

QString result(const journal::GameSummary &game)
{
    if (game.finished)
        return won(game.player1, game.player2, game.p1frames, game.p2frames, game.p1frames > game.p2frames);
    return standing(game.p1frames, game.p2frames, game.p1frames + game.p2frames + 1, game.p1score, game.p2score);
}

QString result(const record::Game &game)
{
    if (game.frames.empty())
        return QStringLiteral("No frame played");
    const auto &[p1frames, p2frames] = game.framesWon;
    if (game.finished)
        return won(game.names[0], game.names[1], p1frames, p2frames, game.winner == 1);
    const record::Frame &last = game.frames.back();
    return standing(p1frames, p2frames, last.number, last.players[0].score, last.players[1].score);
}

QString result(const scoring::Board &board)
{
    const scoring::PlayerBoard &one = board.players[0];
    const scoring::PlayerBoard &two = board.players[1];
    if (board.phase == scoring::Phase::gameover)
        return won(one.name, two.name, one.frameswon, two.frameswon, board.resultwinner == 1);
    return standing(one.frameswon, two.frameswon, board.frame, one.score, two.score);
}

} // namespace gametexts

#include "GameTexts.h"

#include <QCoreApplication>
#include <QDateTime>

#include "Clock.h"
#include "Isolated.h"
#include "Languages.h"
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
    //: Where an unfinished game stands: the frames won, then the frame in play and its scores.
    return QCoreApplication::translate("GameTexts", "%1, frame %2 at %3")
        .arg(pair(p1frames, p2frames), QString::number(frame), pair(p1score, p2score));
}

// The desktop's forms of dates while the program speaks English, as it
// always has; the language's own otherwise.
QLocale datesLocale()
{
    if (languages::inUse() == languages::english())
        return wallclock::systemFormats().locale;
    return languages::locale();
}

// "Ann Carter won 3–1": the winner's frames first.
QString won(const std::string &player1, const std::string &player2, long long p1frames, long long p2frames,
            bool firstWon)
{
    return QCoreApplication::translate("GameTexts", "%1 won %2")
        .arg(name(firstWon ? player1 : player2), firstWon ? pair(p1frames, p2frames) : pair(p2frames, p1frames));
}

} // namespace

QString players(const std::string &player1, const std::string &player2)
{
    //: The players of a game: "Ann Carter v Bea Lindqvist".
    return QCoreApplication::translate("GameTexts", "%1 v %2").arg(name(player1), name(player2));
}

QString pair(long long first, long long second)
{
    return QStringLiteral("%1\u2013%2").arg(first).arg(second);
}

QString dateAndTime(std::int64_t milliseconds)
{
    const wallclock::Formats &formats = wallclock::systemFormats();
    const QDate date = moment(milliseconds).date();
    const QString shown = languages::inUse() == languages::english()
                            ? formats.locale.toString(date, formats.date)
                            : languages::locale().toString(date, QLocale::ShortFormat);
    return shown + QLatin1Char(' ') + report::timeOfDay(milliseconds);
}

QString dayAndSpan(std::int64_t from, std::int64_t to)
{
    //: A day, then the times of day of a game on it.
    return QCoreApplication::translate("GameTexts", "%1, %2")
        .arg(datesLocale().toString(moment(from).date(), QLocale::LongFormat), report::span(from, to));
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
        return noFramePlayed();
    const auto &[p1frames, p2frames] = game.framesWon;
    if (game.finished)
        return won(game.names[0], game.names[1], p1frames, p2frames, game.winner == 1);
    const record::Frame &last = game.frames.back();
    return standing(p1frames, p2frames, last.number, last.players[0].score, last.players[1].score);
}

QString noFramePlayed()
{
    return QCoreApplication::translate("GameTexts", "No frame played");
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

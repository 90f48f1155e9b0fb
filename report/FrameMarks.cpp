#include "FrameMarks.h"

#include <algorithm>
#include <utility>

#include <QStringList>

namespace report {

namespace {

const QString brokeOffMark = QStringLiteral("\u2022");
const QString awardedMark = QStringLiteral("*");
const QString respottedMark = QStringLiteral("\u2020");

const QString brokeOffWords = QStringLiteral("broke off");
const QString awardedWords = QStringLiteral("conceded or awarded");
const QString respottedWords = QStringLiteral("on the re-spotted black");

bool brokeOff(const record::Frame &frame, int player)
{
    return frame.brokeoff == player;
}

// The mark of how the player won the frame, and its words; empty when they
// did not win it, or won it on the scores.
std::pair<QString, QString> wonMark(const record::Frame &frame, int player)
{
    if (frame.winner != player)
        return {};
    if (frame.awarded)
        return {awardedMark, awardedWords};
    if (frame.respotted)
        return {respottedMark, respottedWords};
    return {};
}

} // namespace

QString howWon(const record::Frame &frame)
{
    const QString how = frame.winner == 0 ? QString() : wonMark(frame, frame.winner).second;
    return how.isEmpty() ? how : QStringLiteral(", ") + how;
}

QString markedScore(const record::Frame &frame, int player)
{
    QString shown = QString::number(frame.players[std::size_t(player - 1)].score);
    if (brokeOff(frame, player))
        shown.prepend(brokeOffMark + u' ');
    if (const QString mark = wonMark(frame, player).first; !mark.isEmpty())
        shown += u' ' + mark;
    return shown;
}

QString scoreInWords(const record::Frame &frame, int player)
{
    QStringList words{QString::number(frame.players[std::size_t(player - 1)].score)};
    if (brokeOff(frame, player))
        words << brokeOffWords;
    if (const QString won = wonMark(frame, player).second; !won.isEmpty())
        words << won;
    return words.join(QStringLiteral(", "));
}

QString marksLegend(const record::Game &game)
{
    if (game.frames.empty())
        return {};
    const auto any = [&game](bool record::Frame::*flag) {
        return std::any_of(game.frames.begin(), game.frames.end(),
                           [flag](const record::Frame &frame) { return frame.*flag && frame.winner != 0; });
    };
    QStringList legend{brokeOffMark + u' ' + brokeOffWords};
    if (any(&record::Frame::awarded))
        legend << awardedMark + u' ' + awardedWords;
    if (any(&record::Frame::respotted))
        legend << respottedMark + u' ' + respottedWords;
    return legend.join(QStringLiteral(" \u00b7 "));
}

} // namespace report

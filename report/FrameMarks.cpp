#include "FrameMarks.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QStringList>

namespace report {

namespace {

const QString brokeOffMark = QStringLiteral("\u2022");
const QString awardedMark = QStringLiteral("*");
const QString respottedMark = QStringLiteral("\u2020");

// The words of the marks, in the language in use as they are read.
QString brokeOffWords()
{
    //: A mark on a frame's score: this player broke off.
    return QCoreApplication::translate("FrameMarks", "broke off");
}
QString awardedWords()
{
    //: A mark on a frame's score: the frame was won by a concession or awarded.
    return QCoreApplication::translate("FrameMarks", "conceded or awarded");
}
QString respottedWords()
{
    //: A mark on a frame's score: the frame was won on the re-spotted black.
    return QCoreApplication::translate("FrameMarks", "on the re-spotted black");
}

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
        return {awardedMark, awardedWords()};
    if (frame.respotted)
        return {respottedMark, respottedWords()};
    return {};
}

} // namespace

QString wonOn(const record::Frame &frame)
{
    return frame.winner == 0 ? QString() : wonMark(frame, frame.winner).second;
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
        words << brokeOffWords();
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
    QStringList legend{brokeOffMark + u' ' + brokeOffWords()};
    if (any(&record::Frame::awarded))
        legend << awardedMark + u' ' + awardedWords();
    if (any(&record::Frame::respotted))
        legend << respottedMark + u' ' + respottedWords();
    return legend.join(QStringLiteral(" \u00b7 "));
}

} // namespace report

#include "PdfRecord.h"

#include <QCoreApplication>
#include <QPainter>

#include "Chart.h"
#include "FrameMarks.h"
#include "Isolated.h"
#include "Pages.h"
#include "Times.h"

namespace report {

namespace {

constexpr qreal chartHeight = 190;

const QString dash = QStringLiteral("\u2013");
const QString dot = QStringLiteral(" \u00b7 ");

QString number(qint64 value)
{
    return QString::number(value);
}

// A player's name as printed: set apart from the words and figures beside it,
// so that a name written right to left never takes a score across to the
// other side (Isolated.h).
QString name(const record::Game &game, int player)
{
    return names::isolated(game.names[std::size_t(player - 1)]);
}

// The day, and the times of day from one moment to another.
QString dayAndSpan(std::int64_t from, std::int64_t to)
{
    return day(from) + QLatin1Char(' ') + span(from, to);
}

using Fonts = PageFonts;

QString players(const record::Game &game)
{
    //: The players of a game: "Ann Carter v Bea Lindqvist".
    return QCoreApplication::translate("PdfRecord", "%1 v %2").arg(name(game, 1), name(game, 2));
}

QString frameWinner(const record::Game &game, const record::Frame &frame)
{
    if (frame.finished)
        return name(game, frame.winner);
    //: A frame's winner in the table of frames.
    return frame.ended != 0 ? QCoreApplication::translate("PdfRecord", "over, not yet closed")
                            : QCoreApplication::translate("PdfRecord", "in play");
}

QString resultLine(const record::Game &game)
{
    // The winner's frames first.
    const std::size_t lead = game.finished && game.winner == 2 ? 1 : 0;
    const QString frames = number(game.framesWon[lead]) + dash + number(game.framesWon[1 - lead]);
    if (game.finished)
        return QCoreApplication::translate("PdfRecord", "%1 won %2").arg(name(game, game.winner), frames);
    if (!game.frames.empty() && game.frames.back().ended == 0) {
        const record::Frame &inPlay = game.frames.back();
        return QCoreApplication::translate("PdfRecord", "Unfinished at %1 in frames, frame %2 in play at %3")
            .arg(frames, number(inPlay.number),
                 number(inPlay.players[0].score) + dash + number(inPlay.players[1].score));
    }
    return QCoreApplication::translate("PdfRecord", "Unfinished at %1 in frames").arg(frames);
}

void header(Pages &pages, const record::Game &game, const QString &playedAt, const Fonts &font)
{
    pages.paragraph(QCoreApplication::translate("PdfRecord", "Game record"), font.small, Qt::darkGray);
    pages.paragraph(players(game), font.title);
    pages.space(4);
    pages.paragraph(resultLine(game), font.result);
    pages.space(6);
    QString details = QCoreApplication::translate("PdfRecord", "First to %1 (best of %2)")
                          .arg(number(game.firstto), number(game.bestof));
    if (!game.frames.empty())
        details += dot + dayAndSpan(game.started, game.lastPlayed);
    const int frames = int(game.frames.size());
    QString played = frames == 1 ? QCoreApplication::translate("PdfRecord", "1 frame")
                                 : QCoreApplication::translate("PdfRecord", "%n frames", nullptr, frames);
    if (const std::int64_t average = game.averageFrameLength())
        //: The frames played, then the average length of a frame.
        played = QCoreApplication::translate("PdfRecord", "%1, %2 on average").arg(played, duration(average));
    QString where;
    if (!playedAt.isEmpty())
        where = dot + playedAt;
    pages.paragraph(details + dot + played + where, font.body);
    pages.space(10);

    const auto both = [&game](const QString &what, auto figure) { return QStringList{what, figure(0), figure(1)}; };
    std::vector<QStringList> rows{both(QCoreApplication::translate("PdfRecord", "Frames won"),
                                       [&](int side) { return number(game.framesWon[side]); }),
                                  both(QCoreApplication::translate("PdfRecord", "Points"),
                                       [&](int side) { return number(game.totalPoints[side]); }),
                                  both(QCoreApplication::translate("PdfRecord", "Highest break"),
                                       [&](int side) { return number(game.highestBreak[side]); }),
                                  both(QCoreApplication::translate("PdfRecord", "Fouls"), [&](int side) {
                                      //: A player's fouls, and the points they gave away by them.
                                      return QCoreApplication::translate("PdfRecord", "%1 (%2 points given)")
                                          .arg(number(game.fouls[side]), number(game.foulPoints[side]));
                                  })};
    // A handicap first: what every frame after the first began from.
    if (game.handicapped())
        //: The points a handicapped player begins every frame from.
        rows.insert(rows.begin(), both(QCoreApplication::translate("PdfRecord", "Start"),
                                       [&](int side) { return number(game.starts[side]); }));
    // The misses and Play Again where there were any.
    const auto addIfAny = [&](const QString &what, const std::array<std::int16_t, 2> &figures) {
        if (figures[0] != 0 || figures[1] != 0)
            rows.push_back(both(what, [&](int side) { return number(figures[std::size_t(side)]); }));
    };
    addIfAny(QCoreApplication::translate("PdfRecord", "Misses"), game.misses);
    //: How often each player was asked to play again after a foul.
    addIfAny(QCoreApplication::translate("PdfRecord", "Play Again"), game.playedAgain);
    pages.table({{0.3, Qt::AlignLeft}, {0.35, Qt::AlignLeft}, {0.35, Qt::AlignLeft}},
                {QString(), name(game, 1), name(game, 2)}, rows, font.body);
}

void framesTable(Pages &pages, const record::Game &game, const Fonts &font)
{
    pages.space(18, 80);
    pages.paragraph(QCoreApplication::translate("PdfRecord", "Frames"), font.heading);
    pages.space(4);
    std::vector<QStringList> rows;
    for (const record::Frame &frame : game.frames)
        rows.push_back(
            {number(frame.number), timeOfDay(frame.started), frame.ended != 0 ? duration(frame.length()) : QString(),
             markedScore(frame, 1), markedScore(frame, 2), frameWinner(game, frame),
             number(frame.players[0].highestBreak) + QStringLiteral(" / ") + number(frame.players[1].highestBreak)});
    pages.table({{0.08, Qt::AlignRight},
                 {0.09, Qt::AlignRight},
                 {0.13, Qt::AlignRight},
                 {0.17, Qt::AlignHCenter},
                 {0.17, Qt::AlignHCenter},
                 {0.23, Qt::AlignLeft},
                 {0.13, Qt::AlignRight}},
                {QCoreApplication::translate("PdfRecord", "Frame"), QCoreApplication::translate("PdfRecord", "Started"),
                 QCoreApplication::translate("PdfRecord", "Length"), name(game, 1), name(game, 2),
                 QCoreApplication::translate("PdfRecord", "Winner"),
                 QCoreApplication::translate("PdfRecord", "High breaks")},
                rows, font.body);
    pages.space(4);
    pages.paragraph(marksLegend(game), font.small, Qt::darkGray);
}

void breaksOfNote(Pages &pages, const record::Game &game, const Fonts &font)
{
    pages.space(18, 80);
    pages.paragraph(QCoreApplication::translate("PdfRecord", "Breaks of %1 or more").arg(breakOfNote), font.heading);
    pages.space(4);
    const std::vector<record::Break> breaks = game.breaksOf(breakOfNote);
    if (breaks.empty()) {
        //: No break reached the size listed.
        pages.paragraph(QCoreApplication::translate("PdfRecord", "None."), font.body);
        return;
    }
    std::vector<QStringList> rows;
    for (const record::Break &made : breaks)
        rows.push_back({number(made.points), name(game, made.player), number(made.frame), timeOfDay(made.started)});
    pages.table({{0.12, Qt::AlignRight}, {0.52, Qt::AlignLeft}, {0.12, Qt::AlignRight}, {0.24, Qt::AlignRight}},
                {QCoreApplication::translate("PdfRecord", "Points"), QCoreApplication::translate("PdfRecord", "Player"),
                 QCoreApplication::translate("PdfRecord", "Frame"),
                 //: The column of the times of day a break was made at.
                 QCoreApplication::translate("PdfRecord", "At")},
                rows, font.body);
}

// "Ann Carter 45, 17; Bea Lindqvist 33": each player's breaks in the order made.
QString breaksLine(const record::Game &game, const record::Frame &frame)
{
    QStringList players;
    for (int player : {1, 2}) {
        QStringList points;
        for (const record::Break &made : frame.breaks)
            if (made.player == player)
                points << number(made.points);
        if (!points.isEmpty())
            players << name(game, player) + QLatin1Char(' ') + points.join(QStringLiteral(", "));
    }
    if (players.isEmpty())
        return QCoreApplication::translate("PdfRecord", "Breaks: none");
    return QCoreApplication::translate("PdfRecord", "Breaks: %1").arg(players.join(QStringLiteral("; ")));
}

// "Misses: Bea Lindqvist 3 · Play Again: Bea Lindqvist 2": the players who
// had any, each with their count; empty when neither had any.
QString foulsCalledLine(const record::Game &game, const record::Frame &frame)
{
    QStringList parts;
    // `what` holds "%1" where the players go.
    const auto add = [&](const QString &what, std::int16_t record::PlayerFrame::*count) {
        QStringList players;
        for (int player : {1, 2})
            if (const std::int16_t times = frame.players[std::size_t(player - 1)].*count; times != 0)
                players << name(game, player) + QLatin1Char(' ') + number(times);
        if (!players.isEmpty())
            parts << what.arg(players.join(QStringLiteral(", ")));
    };
    add(QCoreApplication::translate("PdfRecord", "Misses: %1"), &record::PlayerFrame::misses);
    //: The players asked to play again after a foul in the frame, each with how often.
    add(QCoreApplication::translate("PdfRecord", "Play Again: %1"), &record::PlayerFrame::playedAgain);
    return parts.join(dot);
}

void frameSection(Pages &pages, const record::Game &game, const record::Frame &frame, const Fonts &font)
{
    // The heading, its chart and the first line of its breaks stay together.
    pages.space(16, 16 + 60 + chartHeight);
    const QString score =
        QStringLiteral("%1 %2%3%4 %5")
            .arg(name(game, 1), number(frame.players[0].score), dash, number(frame.players[1].score), name(game, 2));
    pages.paragraph(QCoreApplication::translate("PdfRecord", "Frame %1: %2").arg(number(frame.number), score),
                    font.heading);
    QString outcome;
    if (!frame.finished)
        outcome = QCoreApplication::translate("PdfRecord", "Winner: %1").arg(frameWinner(game, frame));
    else if (const QString how = wonOn(frame); how.isEmpty())
        outcome = QCoreApplication::translate("PdfRecord", "Won by %1").arg(name(game, frame.winner));
    else
        outcome = QCoreApplication::translate("PdfRecord", "Won by %1, %2").arg(name(game, frame.winner), how);
    outcome += dot + QCoreApplication::translate("PdfRecord", "broken off by %1").arg(name(game, frame.brokeoff));
    const QString when =
        frame.ended != 0
            ? dayAndSpan(frame.started, frame.ended) + QStringLiteral(", ") + duration(frame.length())
            //: An unfinished frame: the day and the time of day it began.
            : QCoreApplication::translate("PdfRecord", "from %1 %2").arg(day(frame.started), timeOfDay(frame.started));
    pages.paragraph(outcome + dot + when, font.small, Qt::darkGray);
    pages.space(4);
    pages.drawing(
        chartHeight, [&](QPainter &painter, const QRectF &area) { drawFrameChart(painter, area, frame, game.names); },
        20);
    pages.space(4);
    pages.paragraph(breaksLine(game, frame), font.small);
    if (const QString called = foulsCalledLine(game, frame); !called.isEmpty())
        pages.paragraph(called, font.small);
}

void layOut(Pages &pages, const record::Game &game, const QString &playedAt)
{
    const Fonts font = pageFonts();
    header(pages, game, playedAt, font);
    framesTable(pages, game, font);
    breaksOfNote(pages, game, font);
    for (const record::Frame &frame : game.frames)
        frameSection(pages, game, frame, font);
    pages.finish();
}

} // namespace

bool writePdf(const record::Game &game, const QString &file, QString &error, const QString &playedAt)
{
    const QString footer = game.frames.empty() ? players(game) : players(game) + dot + day(game.started);
    // The file's title, which other programs index and list, has the names
    // as typed.
    const QString title = QCoreApplication::translate("PdfRecord", "Game record: %1 v %2")
                              .arg(QString::fromStdString(game.names[0]), QString::fromStdString(game.names[1]));
    return writePagedPdf(
        title, footer, [&game, &playedAt](Pages &pages) { layOut(pages, game, playedAt); }, file, error);
}

} // namespace report

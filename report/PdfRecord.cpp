#include "PdfRecord.h"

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

QString frameWinner(const record::Game &game, const record::Frame &frame)
{
    if (frame.finished)
        return name(game, frame.winner);
    return frame.ended != 0 ? QStringLiteral("over, not yet closed") : QStringLiteral("in play");
}

QString resultLine(const record::Game &game)
{
    // The winner's frames first.
    const std::size_t lead = game.finished && game.winner == 2 ? 1 : 0;
    const QString frames = number(game.framesWon[lead]) + dash + number(game.framesWon[1 - lead]);
    if (game.finished)
        return QStringLiteral("%1 won %2").arg(name(game, game.winner), frames);
    QString line = QStringLiteral("Unfinished at %1 in frames").arg(frames);
    if (!game.frames.empty() && game.frames.back().ended == 0) {
        const record::Frame &inPlay = game.frames.back();
        line += QStringLiteral(", frame %1 in play at %2%3%4")
                    .arg(number(inPlay.number), number(inPlay.players[0].score), dash, number(inPlay.players[1].score));
    }
    return line;
}

void header(Pages &pages, const record::Game &game, const Fonts &font)
{
    pages.paragraph(QStringLiteral("Game record"), font.small, Qt::darkGray);
    pages.paragraph(QStringLiteral("%1 v %2").arg(name(game, 1), name(game, 2)), font.title);
    pages.space(4);
    pages.paragraph(resultLine(game), font.result);
    pages.space(6);
    QString details = QStringLiteral("First to %1 (best of %2)").arg(game.firstto).arg(game.bestof);
    if (!game.frames.empty())
        details += dot + dayAndSpan(game.started, game.lastPlayed);
    const std::size_t frames = game.frames.size();
    details += dot + (frames == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(frames));
    if (const std::int64_t average = game.averageFrameLength())
        details += QStringLiteral(", %1 on average").arg(duration(average));
    pages.paragraph(details, font.body);
    pages.space(10);

    const auto both = [&game](const QString &what, auto figure) { return QStringList{what, figure(0), figure(1)}; };
    std::vector<QStringList> rows{
        both(QStringLiteral("Frames won"), [&](int side) { return number(game.framesWon[side]); }),
        both(QStringLiteral("Points"), [&](int side) { return number(game.totalPoints[side]); }),
        both(QStringLiteral("Highest break"), [&](int side) { return number(game.highestBreak[side]); }),
        both(QStringLiteral("Fouls"), [&](int side) {
            return QStringLiteral("%1 (%2 points given)").arg(game.fouls[side]).arg(game.foulPoints[side]);
        })};
    // A handicap first: what every frame after the first began from.
    if (game.handicapped())
        rows.insert(rows.begin(), both(QStringLiteral("Start"), [&](int side) { return number(game.starts[side]); }));
    // The misses and Play Again where there were any.
    const auto addIfAny = [&](const QString &what, const std::array<std::int16_t, 2> &figures) {
        if (figures[0] != 0 || figures[1] != 0)
            rows.push_back(both(what, [&](int side) { return number(figures[std::size_t(side)]); }));
    };
    addIfAny(QStringLiteral("Misses"), game.misses);
    addIfAny(QStringLiteral("Play Again"), game.playedAgain);
    pages.table({{0.3, Qt::AlignLeft}, {0.35, Qt::AlignLeft}, {0.35, Qt::AlignLeft}},
                {QString(), name(game, 1), name(game, 2)}, rows, font.body);
}

void framesTable(Pages &pages, const record::Game &game, const Fonts &font)
{
    pages.space(18, 80);
    pages.paragraph(QStringLiteral("Frames"), font.heading);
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
                {QStringLiteral("Frame"), QStringLiteral("Started"), QStringLiteral("Length"), name(game, 1),
                 name(game, 2), QStringLiteral("Winner"), QStringLiteral("High breaks")},
                rows, font.body);
    pages.space(4);
    pages.paragraph(marksLegend(game), font.small, Qt::darkGray);
}

void breaksOfNote(Pages &pages, const record::Game &game, const Fonts &font)
{
    pages.space(18, 80);
    pages.paragraph(QStringLiteral("Breaks of %1 or more").arg(breakOfNote), font.heading);
    pages.space(4);
    const std::vector<record::Break> breaks = game.breaksOf(breakOfNote);
    if (breaks.empty()) {
        pages.paragraph(QStringLiteral("None."), font.body);
        return;
    }
    std::vector<QStringList> rows;
    for (const record::Break &made : breaks)
        rows.push_back({number(made.points), name(game, made.player), number(made.frame), timeOfDay(made.started)});
    pages.table({{0.12, Qt::AlignRight}, {0.52, Qt::AlignLeft}, {0.12, Qt::AlignRight}, {0.24, Qt::AlignRight}},
                {QStringLiteral("Points"), QStringLiteral("Player"), QStringLiteral("Frame"), QStringLiteral("At")},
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
    const QString listed = players.isEmpty() ? QStringLiteral("none") : players.join(QStringLiteral("; "));
    return QStringLiteral("Breaks: ") + listed;
}

// "Misses: Bea Lindqvist 3 · Play Again: Bea Lindqvist 2": the players who
// had any, each with their count; empty when neither had any.
QString foulsCalledLine(const record::Game &game, const record::Frame &frame)
{
    QStringList parts;
    const auto add = [&](const QString &what, std::int16_t record::PlayerFrame::*count) {
        QStringList players;
        for (int player : {1, 2})
            if (const std::int16_t times = frame.players[std::size_t(player - 1)].*count; times != 0)
                players << name(game, player) + QLatin1Char(' ') + number(times);
        if (!players.isEmpty())
            parts << what + QStringLiteral(": ") + players.join(QStringLiteral(", "));
    };
    add(QStringLiteral("Misses"), &record::PlayerFrame::misses);
    add(QStringLiteral("Play Again"), &record::PlayerFrame::playedAgain);
    return parts.join(dot);
}

void frameSection(Pages &pages, const record::Game &game, const record::Frame &frame, const Fonts &font)
{
    // The heading, its chart and the first line of its breaks stay together.
    pages.space(16, 16 + 60 + chartHeight);
    const QString score =
        QStringLiteral("%1 %2%3%4 %5")
            .arg(name(game, 1), number(frame.players[0].score), dash, number(frame.players[1].score), name(game, 2));
    pages.paragraph(QStringLiteral("Frame %1: %2").arg(frame.number).arg(score), font.heading);
    QString outcome = frame.finished ? QStringLiteral("Won by ") + name(game, frame.winner)
                                     : QStringLiteral("Winner: ") + frameWinner(game, frame);
    if (frame.finished)
        outcome += howWon(frame);
    outcome += dot + QStringLiteral("broken off by ") + name(game, frame.brokeoff);
    const QString when = frame.ended != 0
                           ? dayAndSpan(frame.started, frame.ended) + QStringLiteral(", ") + duration(frame.length())
                           : QStringLiteral("from %1 %2").arg(day(frame.started), timeOfDay(frame.started));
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

void layOut(Pages &pages, const record::Game &game)
{
    const Fonts font = pageFonts();
    header(pages, game, font);
    framesTable(pages, game, font);
    breaksOfNote(pages, game, font);
    for (const record::Frame &frame : game.frames)
        frameSection(pages, game, frame, font);
    pages.finish();
}

} // namespace

bool writePdf(const record::Game &game, const QString &file, QString &error)
{
    const QString players = QStringLiteral("%1 v %2").arg(name(game, 1), name(game, 2));
    const QString footer = game.frames.empty() ? players : players + dot + day(game.started);
    // The file's title, which other programs index and list, has the names
    // as typed.
    const QString title = QStringLiteral("Game record: %1 v %2")
                              .arg(QString::fromStdString(game.names[0]), QString::fromStdString(game.names[1]));
    return writePagedPdf(
        title, footer, [&game](Pages &pages) { layOut(pages, game); }, file, error);
}

} // namespace report

#include "LeagueExports.h"

#include <QDateTime>

#include "CsvRecord.h"
#include "Isolated.h"
#include "Pages.h"
#include "Times.h"
#include "WholeFile.h"

namespace report {

namespace {

const QString dash = QStringLiteral("\u2013");
const QString dot = QStringLiteral(" \u00b7 ");

QString number(qint64 value)
{
    return QString::number(value);
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// A name printed among other words and figures, set apart from them: a name
// written right to left never takes a result's frames across to the other
// side (Isolated.h). The CSV has every name as typed.
QString setApart(const std::string &name)
{
    return names::isolated(name);
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString signedNumber(int value)
{
    return value > 0 ? QLatin1Char('+') + number(value) : number(value);
}

// A day of the record for machines, in local time: 2026-12-12.
QString isoDay(std::int64_t time)
{
    return QDateTime::fromMSecsSinceEpoch(time).date().toString(Qt::ISODate);
}

// Where each side of a result stands: "won", "lost", "drawn" or "unfinished".
QString outcome(bool finished, bool drawn, bool won)
{
    if (drawn)
        return QStringLiteral("drawn");
    if (!finished)
        return QStringLiteral("unfinished");
    return won ? QStringLiteral("won") : QStringLiteral("lost");
}

QString resultLine(const league::Result &result)
{
    const QString frames = number(result.frames[0]) + dash + number(result.frames[1]);
    QString line = setApart(result.names[0]) + QLatin1Char(' ') + frames + QLatin1Char(' ') + setApart(result.names[1]);
    if (result.drawn)
        return line + QStringLiteral(" (drawn)");
    return result.finished ? line : line + QStringLiteral(" (unfinished)");
}

QString pointsLine(const league::Points &points)
{
    return QStringLiteral("%1 points a win, %2 a draw, %3 a loss").arg(points.win).arg(points.draw).arg(points.loss);
}

void heading(Pages &pages, const QString &title, const PageFonts &font)
{
    pages.space(18, 80);
    pages.paragraph(title, font.heading);
    pages.space(4);
}

// A section of its heading and its table, or a line saying there is nothing.
void section(Pages &pages, const QString &title, const std::vector<Pages::Column> &columns, const QStringList &header,
             const std::vector<QStringList> &rows, const PageFonts &font, const QString &none = QStringLiteral("None."))
{
    heading(pages, title, font);
    if (rows.empty())
        pages.paragraph(none, font.body);
    else
        pages.table(columns, header, rows, font.body);
}

void standingsTable(Pages &pages, const league::Table &table, const PageFonts &font)
{
    std::vector<QStringList> rows;
    int position = 0;
    for (const league::Standing &s : table.standings)
        rows.push_back({number(++position), text(s.name), number(s.played), number(s.won), number(s.drawn),
                        number(s.lost), number(s.framesFor), number(s.framesAgainst), signedNumber(s.frameDifference()),
                        number(s.points), number(s.highestBreak)});
    const Pages::Column figure{0.07, Qt::AlignRight};
    section(pages, QStringLiteral("Standings"),
            {{0.05, Qt::AlignRight},
             {0.25, Qt::AlignLeft},
             figure,
             figure,
             figure,
             figure,
             figure,
             figure,
             figure,
             {0.09, Qt::AlignRight},
             {0.07, Qt::AlignRight}},
            {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("P"), QStringLiteral("W"),
             QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("Diff"),
             QStringLiteral("Pts"), QStringLiteral("HB")},
            rows, font, QStringLiteral("No game counted yet."));
}

void resultsTable(Pages &pages, const league::Table &table, const PageFonts &font)
{
    std::vector<QStringList> rows;
    for (const league::Result &result : table.results)
        rows.push_back({day(result.started), resultLine(result), number(result.game)});
    section(pages, QStringLiteral("Results"), {{0.25, Qt::AlignLeft}, {0.63, Qt::AlignLeft}, {0.12, Qt::AlignRight}},
            {QStringLiteral("Day"), QStringLiteral("Result"), QStringLiteral("Game")}, rows, font);
}

void bigBreaksTable(Pages &pages, const league::Table &table, const PageFonts &font)
{
    std::vector<QStringList> rows;
    for (const league::BigBreak &made : table.breaks50)
        rows.push_back({number(made.points), text(made.name), day(made.time), number(made.game), number(made.frame)});
    section(pages, QStringLiteral("Breaks of 50 or more"),
            {{0.12, Qt::AlignRight},
             {0.4, Qt::AlignLeft},
             {0.24, Qt::AlignLeft},
             {0.12, Qt::AlignRight},
             {0.12, Qt::AlignRight}},
            {QStringLiteral("Points"), QStringLiteral("Player"), QStringLiteral("Day"), QStringLiteral("Game"),
             QStringLiteral("Frame")},
            rows, font);
}

void layOutTable(Pages &pages, const league::Table &table)
{
    const PageFonts font = pageFonts();
    pages.paragraph(QStringLiteral("League table"), font.small, Qt::darkGray);
    pages.paragraph(text(table.competition), font.title);
    pages.space(4);
    pages.paragraph(pointsLine(table.points), font.body);
    standingsTable(pages, table, font);
    resultsTable(pages, table, font);
    bigBreaksTable(pages, table, font);
    pages.finish();
}

void layOutPlayer(Pages &pages, const league::PlayerPage &page)
{
    const PageFonts font = pageFonts();
    const league::PlayerRecord &player = page.record;
    pages.paragraph(QStringLiteral("Player's record"), font.small, Qt::darkGray);
    pages.paragraph(text(player.name), font.title);
    if (player.spellings.size() > 1) {
        QStringList spellings;
        for (const std::string &spelling : player.spellings)
            spellings << setApart(spelling);
        pages.paragraph(QStringLiteral("Also written: ") + spellings.join(QStringLiteral(", ")), font.small);
    }
    heading(pages, QStringLiteral("Figures"), font);
    const std::vector<QStringList> figures{
        {QStringLiteral("Games played (won)"), QStringLiteral("%1 (%2)").arg(player.played).arg(player.won)},
        {QStringLiteral("Frames won and lost"), number(player.framesWon) + dash + number(player.framesLost)},
        {QStringLiteral("Points scored"), number(player.points)},
        {QStringLiteral("Highest break"), number(player.highestBreak)},
        {QStringLiteral("Breaks of 50+ (100+)"), QStringLiteral("%1 (%2)").arg(player.breaks50).arg(player.breaks100)},
        {QStringLiteral("Average break of 10+"), oneDecimal(player.averageBreak)},
        {QStringLiteral("Fouls a frame"), twoDecimals(player.foulsPerFrame)},
        {QStringLiteral("Points given away a frame"), twoDecimals(player.foulPointsPerFrame)},
        {QStringLiteral("Average frame"), duration(player.averageFrameTime)},
        {QStringLiteral("Last played"), player.lastPlayed ? day(player.lastPlayed) : QString()}};
    pages.table({{0.4, Qt::AlignLeft}, {0.6, Qt::AlignLeft}}, {QString(), QString()}, figures, font.body);

    heading(pages, QStringLiteral("Games"), font);
    std::vector<QStringList> rows;
    for (const league::PlayedGame &game : page.games)
        rows.push_back({day(game.started), text(game.opponent),
                        number(game.framesFor) + dash + number(game.framesAgainst),
                        outcome(game.finished, false, game.won), number(game.highestBreak), text(game.competition)});
    pages.table({{0.2, Qt::AlignLeft},
                 {0.26, Qt::AlignLeft},
                 {0.1, Qt::AlignHCenter},
                 {0.14, Qt::AlignLeft},
                 {0.08, Qt::AlignRight},
                 {0.22, Qt::AlignLeft}},
                {QStringLiteral("Day"), QStringLiteral("Opponent"), QStringLiteral("Frames"), QStringLiteral("Result"),
                 QStringLiteral("HB"), QStringLiteral("Competition")},
                rows, font.body);
    pages.finish();
}

} // namespace

bool writeLeaguePdf(const league::Table &table, const QString &file, QString &error)
{
    const QString competition = text(table.competition);
    return writePagedPdf(
        QStringLiteral("League table: ") + competition, QStringLiteral("League table") + dot + competition,
        [&table](Pages &pages) { layOutTable(pages, table); }, file, error);
}

bool writeLeagueCsv(const league::Table &table, const QString &file, QString &error)
{
    QByteArray csv = csvRow({"position", "player", "played", "won", "drawn", "lost", "frames_for", "frames_against",
                             "frame_difference", "points", "highest_break"});
    int position = 0;
    for (const league::Standing &s : table.standings)
        csv += csvRow({number(++position), csvText(text(s.name)), number(s.played), number(s.won), number(s.drawn),
                       number(s.lost), number(s.framesFor), number(s.framesAgainst), number(s.frameDifference()),
                       number(s.points), number(s.highestBreak)});
    return writeWholeFile(file, csv, error);
}

bool writePlayerPdf(const league::PlayerPage &page, const QString &file, QString &error)
{
    const QString name = text(page.record.name);
    return writePagedPdf(
        QStringLiteral("Player's record: ") + name, QStringLiteral("Player's record") + dot + name,
        [&page](Pages &pages) { layOutPlayer(pages, page); }, file, error);
}

bool writePlayerCsv(const league::PlayerPage &page, const QString &file, QString &error)
{
    // One row a game, last played first; the player's figures are the
    // games' sums (and a line of --players).
    QByteArray csv = csvRow({"game", "day", "player", "opponent", "frames_for", "frames_against", "result",
                             "highest_break", "competition"});
    for (const league::PlayedGame &game : page.games)
        csv += csvRow({number(game.game), isoDay(game.started), csvText(text(page.record.name)),
                       csvText(text(game.opponent)), number(game.framesFor), number(game.framesAgainst),
                       outcome(game.finished, false, game.won), number(game.highestBreak),
                       csvText(text(game.competition))});
    return writeWholeFile(file, csv, error);
}

} // namespace report

#include "LeagueExports.h"

#include <QCoreApplication>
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

// The same as people read it on a page, in the language in use.
QString shownOutcome(bool finished, bool won)
{
    if (!finished)
        //: A player's game in their record: not finished.
        return QCoreApplication::translate("LeagueExports", "unfinished");
    return won ? QCoreApplication::translate("LeagueExports", "won")
               : QCoreApplication::translate("LeagueExports", "lost");
}

QString resultLine(const league::Result &result)
{
    const QString frames = number(result.frames[0]) + dash + number(result.frames[1]);
    const QString line =
        setApart(result.names[0]) + QLatin1Char(' ') + frames + QLatin1Char(' ') + setApart(result.names[1]);
    if (result.drawn)
        //: A result in the league: the players and their frames, level.
        return QCoreApplication::translate("LeagueExports", "%1 (drawn)").arg(line);
    return result.finished ? line : QCoreApplication::translate("LeagueExports", "%1 (unfinished)").arg(line);
}

QString pointsLine(const league::Points &points)
{
    return QCoreApplication::translate("LeagueExports", "%1 points a win, %2 a draw, %3 a loss")
        .arg(number(points.win), number(points.draw), number(points.loss));
}

void heading(Pages &pages, const QString &title, const PageFonts &font)
{
    pages.space(18, 80);
    pages.paragraph(title, font.heading);
    pages.space(4);
}

// A section of its heading and its table, or a line saying there is nothing.
void section(Pages &pages, const QString &title, const std::vector<Pages::Column> &columns, const QStringList &header,
             const std::vector<QStringList> &rows, const PageFonts &font, const QString &none = QString())
{
    heading(pages, title, font);
    if (rows.empty())
        //: Nothing to list under a heading.
        pages.paragraph(none.isEmpty() ? QCoreApplication::translate("LeagueExports", "None.") : none, font.body);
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
    section(pages, QCoreApplication::translate("LeagueExports", "Standings"),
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
            //: The standings' columns, short: the place, the player, played, won, drawn, lost, frames for,
            //: frames against, the difference, the points, the highest break.
            {QCoreApplication::translate("LeagueExports", "#"), QCoreApplication::translate("LeagueExports", "Player"),
             //: Short for "played", a column of the standings.
             QCoreApplication::translate("LeagueExports", "P"),
             //: Short for "won", a column of the standings.
             QCoreApplication::translate("LeagueExports", "W"),
             //: Short for "drawn", a column of the standings.
             QCoreApplication::translate("LeagueExports", "D"),
             //: Short for "lost", a column of the standings.
             QCoreApplication::translate("LeagueExports", "L"),
             //: Short for "frames for", a column of the standings.
             QCoreApplication::translate("LeagueExports", "F"),
             //: Short for "frames against", a column of the standings.
             QCoreApplication::translate("LeagueExports", "A"),
             //: Short for "frame difference", a column of the standings.
             QCoreApplication::translate("LeagueExports", "Diff"),
             //: Short for "points", a column of the standings.
             QCoreApplication::translate("LeagueExports", "Pts"),
             //: Short for "highest break", a column.
             QCoreApplication::translate("LeagueExports", "HB")},
            rows, font, QCoreApplication::translate("LeagueExports", "No game counted yet."));
}

void resultsTable(Pages &pages, const league::Table &table, const PageFonts &font)
{
    std::vector<QStringList> rows;
    for (const league::Result &result : table.results)
        rows.push_back({day(result.started), resultLine(result), number(result.game)});
    section(pages, QCoreApplication::translate("LeagueExports", "Results"),
            {{0.25, Qt::AlignLeft}, {0.63, Qt::AlignLeft}, {0.12, Qt::AlignRight}},
            {QCoreApplication::translate("LeagueExports", "Day"),
             QCoreApplication::translate("LeagueExports", "Result"),
             //: The column of the games' numbers on record.
             QCoreApplication::translate("LeagueExports", "Game")},
            rows, font);
}

void bigBreaksTable(Pages &pages, const league::Table &table, const PageFonts &font)
{
    std::vector<QStringList> rows;
    for (const league::BigBreak &made : table.breaks50)
        rows.push_back({number(made.points), text(made.name), day(made.time), number(made.game), number(made.frame)});
    section(pages, QCoreApplication::translate("LeagueExports", "Breaks of 50 or more"),
            {{0.12, Qt::AlignRight},
             {0.4, Qt::AlignLeft},
             {0.24, Qt::AlignLeft},
             {0.12, Qt::AlignRight},
             {0.12, Qt::AlignRight}},
            {QCoreApplication::translate("LeagueExports", "Points"),
             QCoreApplication::translate("LeagueExports", "Player"),
             QCoreApplication::translate("LeagueExports", "Day"), QCoreApplication::translate("LeagueExports", "Game"),
             QCoreApplication::translate("LeagueExports", "Frame")},
            rows, font);
}

void layOutTable(Pages &pages, const league::Table &table)
{
    const PageFonts font = pageFonts();
    pages.paragraph(QCoreApplication::translate("LeagueExports", "League table"), font.small, Qt::darkGray);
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
    pages.paragraph(QCoreApplication::translate("LeagueExports", "Player's record"), font.small, Qt::darkGray);
    pages.paragraph(text(player.name), font.title);
    if (player.spellings.size() > 1) {
        QStringList spellings;
        for (const std::string &spelling : player.spellings)
            spellings << setApart(spelling);
        //: The other spellings of a player's name merged into their record.
        pages.paragraph(
            QCoreApplication::translate("LeagueExports", "Also written: %1").arg(spellings.join(QStringLiteral(", "))),
            font.small);
    }
    heading(pages, QCoreApplication::translate("LeagueExports", "Figures"), font);
    const auto inBrackets = [](long long first, long long second) {
        return QStringLiteral("%1 (%2)").arg(first).arg(second);
    };
    const std::vector<QStringList> figures{
        {QCoreApplication::translate("LeagueExports", "Games played (won)"), inBrackets(player.played, player.won)},
        {QCoreApplication::translate("LeagueExports", "Frames won and lost"),
         number(player.framesWon) + dash + number(player.framesLost)},
        {QCoreApplication::translate("LeagueExports", "Points scored"), number(player.points)},
        {QCoreApplication::translate("LeagueExports", "Highest break"), number(player.highestBreak)},
        {QCoreApplication::translate("LeagueExports", "Breaks of 50+ (100+)"),
         inBrackets(player.breaks50, player.breaks100)},
        {QCoreApplication::translate("LeagueExports", "Average break of 10+"), oneDecimal(player.averageBreak)},
        {QCoreApplication::translate("LeagueExports", "Fouls a frame"), twoDecimals(player.foulsPerFrame)},
        {QCoreApplication::translate("LeagueExports", "Points given away a frame"),
         twoDecimals(player.foulPointsPerFrame)},
        {QCoreApplication::translate("LeagueExports", "Average frame"), duration(player.averageFrameTime)},
        {QCoreApplication::translate("LeagueExports", "Last played"),
         player.lastPlayed ? day(player.lastPlayed) : QString()}};
    pages.table({{0.4, Qt::AlignLeft}, {0.6, Qt::AlignLeft}}, {QString(), QString()}, figures, font.body);

    heading(pages, QCoreApplication::translate("LeagueExports", "Games"), font);
    std::vector<QStringList> rows;
    for (const league::PlayedGame &game : page.games)
        rows.push_back({day(game.started), text(game.opponent),
                        number(game.framesFor) + dash + number(game.framesAgainst),
                        shownOutcome(game.finished, game.won), number(game.highestBreak), text(game.competition)});
    pages.table(
        {{0.2, Qt::AlignLeft},
         {0.26, Qt::AlignLeft},
         {0.1, Qt::AlignHCenter},
         {0.14, Qt::AlignLeft},
         {0.08, Qt::AlignRight},
         {0.22, Qt::AlignLeft}},
        {QCoreApplication::translate("LeagueExports", "Day"), QCoreApplication::translate("LeagueExports", "Opponent"),
         QCoreApplication::translate("LeagueExports", "Frames"), QCoreApplication::translate("LeagueExports", "Result"),
         QCoreApplication::translate("LeagueExports", "HB"),
         QCoreApplication::translate("LeagueExports", "Competition")},
        rows, font.body);
    pages.finish();
}

} // namespace

bool writeLeaguePdf(const league::Table &table, const QString &file, QString &error)
{
    const QString competition = text(table.competition);
    return writePagedPdf(
        QCoreApplication::translate("LeagueExports", "League table: %1").arg(competition),
        QCoreApplication::translate("LeagueExports", "League table") + dot + competition,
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
        QCoreApplication::translate("LeagueExports", "Player's record: %1").arg(name),
        QCoreApplication::translate("LeagueExports", "Player's record") + dot + name,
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

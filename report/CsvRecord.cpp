/*
 * Turns a game's record into the bytes of two CSV files and writes them. framesCsv and breaksCsv
 * each begin with a header row and add one row per frame or per break, and csvRow builds every
 * row. Names pass through csvText, times are written in UTC, and numbers are written as plain
 * integers. writeCsv makes the folder first, builds both files in memory and writes them through
 * writeWholeFiles. It calls keep() on the made folders only after that succeeds.
 */
#include "CsvRecord.h"

#include <QDateTime>
#include <QDir>

#include "WholeFile.h"

namespace report {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

// A time of the record in UTC, as ISO 8601 has it: 2026-12-12T12:00:00Z.
QString utc(std::int64_t time)
{
    return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate);
}

QString name(const record::Game &game, int player)
{
    // The player is 1 or 2 and indexes names from 0, so player 2 reads names[1]. The name passes
    // through csvText, so a name beginning with "=" gets its apostrophe.
    return csvText(QString::fromStdString(game.names[std::size_t(player - 1)]));
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString csvText(const QString &text)
{
    // The characters a spreadsheet takes a formula, or a command, to begin
    // with; behind an apostrophe, the cell is text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r\n");
    // The emptiness test comes first because front() needs a character. "=SUM(A1)" becomes
    // "'=SUM(A1)", and "Ann" is returned as it is.
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
}

QByteArray csvRow(const QStringList &fields)
{
    QByteArray row;
    for (qsizetype at = 0; at < fields.size(); ++at) {
        const QString &field = fields[at];
        if (at > 0)
            row += ',';
        // Only a field holding a comma, quote, CR or LF is quoted, with its quotes doubled: the
        // field Ann, "Jo" becomes "Ann, ""Jo""".
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n')) {
            QString quoted = field;
            row += '"' + quoted.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
        } else {
            row += field.toUtf8();
        }
    }
    // Every row ends with CR LF, the last included, so the file ends with a line break.
    return row + "\r\n";
}

QByteArray framesCsv(const record::Game &game)
{
    // Columns are added after the ones there were: a reader that counts
    // them reads a newer file as it read an older one.
    QByteArray csv = csvRow({"frame",
                             "started",
                             "ended",
                             "length_s",
                             "player1",
                             "player1_score",
                             "player2",
                             "player2_score",
                             "winner",
                             "winner_name",
                             "player1_highest_break",
                             "player2_highest_break",
                             "player1_fouls",
                             "player2_fouls",
                             "player1_foul_points",
                             "player2_foul_points",
                             "broke_off",
                             "awarded",
                             "respotted_black",
                             "player1_misses",
                             "player2_misses",
                             "player1_played_again",
                             "player2_played_again",
                             "player1_start",
                             "player2_start"});
    for (const record::Frame &frame : game.frames) {
        const auto &[one, two] = frame.players;
        // A frame in play has no end, no length and no winner yet.
        const bool over = frame.ended != 0;
        // Lengths are whole seconds, rounded down: a frame of 754321 ms gives 754.
        csv += csvRow({number(frame.number),
                       utc(frame.started),
                       over ? utc(frame.ended) : QString(),
                       over ? number(frame.length() / 1000) : QString(),
                       name(game, 1),
                       number(one.score),
                       name(game, 2),
                       number(two.score),
                       frame.finished ? number(frame.winner) : QString(),
                       frame.finished ? name(game, frame.winner) : QString(),
                       number(one.highestBreak),
                       number(two.highestBreak),
                       number(one.fouls),
                       number(two.fouls),
                       number(one.foulPoints),
                       number(two.foulPoints),
                       number(frame.brokeoff),
                       flag(frame.awarded),
                       flag(frame.respotted),
                       number(one.misses),
                       number(two.misses),
                       number(one.playedAgain),
                       number(two.playedAgain),
                       number(frame.startScores[0]),
                       number(frame.startScores[1])});
    }
    return csv;
}

QByteArray breaksCsv(const record::Game &game)
{
    QByteArray csv = csvRow({"frame", "player", "name", "points", "started", "ended"});
    // There is one row for each break that game.breaks() gives, each with its frame, its player's
    // number and the player's name.
    for (const record::Break &made : game.breaks())
        csv += csvRow({number(made.frame), number(made.player), name(game, made.player), number(made.points),
                       utc(made.started), utc(made.ended)});
    return csv;
}

bool writeCsv(const record::Game &game, const QString &folder, QString &error)
{
    // The folder is made before any file is written; a failure there returns with nothing written.
    NewFolders folders;
    if (!folders.make(folder, error))
        return false;
    const QDir into(folder);
    const std::vector<FileBytes> files{{into.filePath(framesCsvName), framesCsv(game)},
                                       {into.filePath(breaksCsvName), breaksCsv(game)}};
    if (!writeWholeFiles(files, error))
        return false;
    // This is reached only when both files were written; any failure returns before it.
    folders.keep();
    return true;
}

} // namespace report

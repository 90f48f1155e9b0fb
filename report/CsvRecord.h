#pragma once
// A game's record as two CSV files for a spreadsheet or a league's scripts:
// frames.csv, one row a frame, and breaks.csv, one row a break, each with a
// header row, in UTF-8, quoted as RFC 4180 has it (docs/record.md).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "record.h"

namespace report {

inline const QString framesCsvName = QStringLiteral("frames.csv");
inline const QString breaksCsvName = QStringLiteral("breaks.csv");

// A text of the record (a name) as a cell: one that a spreadsheet would take
// for a formula, beginning with "=", "+", "-", "@" or a tab, carriage return
// or line feed, has an apostrophe put in front, which makes it text. The
// numbers of the record are written as they are, negative ones included.
QString csvText(const QString &text);

// One row: the fields joined by commas, those holding a comma, a quote or a
// line break quoted, and ended by CR LF.
QByteArray csvRow(const QStringList &fields);

QByteArray framesCsv(const record::Game &game);
QByteArray breaksCsv(const record::Game &game);

// Writes both files into the folder, making it when it is missing; both are
// written whole or neither is.
bool writeCsv(const record::Game &game, const QString &folder, QString &error);

} // namespace report

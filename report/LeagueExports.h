#pragma once
// A competition's table and a player's record, exported as the game's record
// is: a PDF on A4 laid out as the game's, and CSV in UTF-8 quoted as RFC 4180
// has it, names made safe from a spreadsheet's formulas. Each file is written
// whole or not at all.

#include <QString>

#include "league.h"

namespace report {

// The standings, then the results, then the breaks of 50 or more.
bool writeLeaguePdf(const league::Table &table, const QString &file, QString &error);
// One file: the standings.
bool writeLeagueCsv(const league::Table &table, const QString &file, QString &error);
// The player's figures, then their games.
bool writePlayerPdf(const league::PlayerPage &page, const QString &file, QString &error);
bool writePlayerCsv(const league::PlayerPage &page, const QString &file, QString &error);

} // namespace report

#pragma once
// Where a game collected from a venue's table was played, in the language in
// use: as the windows and the PDF record say it.

#include <string>

#include <QString>

namespace report {

// "Hall, table 3", or "Table 3" on the collecting broker's own; empty for a
// game played here (no table).
QString playedAt(const std::string &venue, const std::string &table);

} // namespace report

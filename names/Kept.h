#pragma once
// A player's name as it is kept with a game: without the blanks a name pasted
// from a list or a spreadsheet's cell so often brings.

#include <QString>

namespace names {

// The blanks at either end taken off, and a run of them inside made the
// first of them; every other letter as typed.
QString kept(const QString &typed);

} // namespace names

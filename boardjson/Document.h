#pragma once
// The board as a document: one JSON object, the same for every page, socket
// and broker that shows the score. Its fields are written down in
// docs/feed.md. It is the live feed's contract, hence its namespace; the
// venue's broker publishes it as it is.

#include <QByteArray>
#include <QString>

#include "board.h"

namespace feed {

inline constexpr int documentVersion = 1;

// The document of the game's board, compact, in UTF-8, naming the language
// the program speaks (its code, "de"), which the pages showing it speak too.
QByteArray document(const scoring::Board &board, const QString &language);
// The document of an unfinished game's last board, as a table that has
// started again publishes it until a game is taken up or a new one set up:
// the board's document marked "waitingToBeTakenUp", so that a reader tells
// it from a game in play.
QByteArray waitingDocument(const scoring::Board &board, const QString &language);

} // namespace feed

#pragma once
// A game's record as a PDF on A4, to print or to file with a league: the
// header with the result and each player's figures, the table of the frames,
// the breaks of note, and each frame with its chart and its breaks, on as
// many pages as it takes, each numbered. It needs a QGuiApplication for its
// fonts, on any platform, the offscreen one included.

#include <QString>

#include "record.h"

namespace report {

// The breaks the PDF lists on their own, beside each frame's.
inline constexpr int breakOfNote = 20;

// Writes the record to the file, whole or not at all; `playedAt` says where
// a game collected from a venue's table was played (PlayedAt.h).
bool writePdf(const record::Game &game, const QString &file, QString &error, const QString &playedAt = {});

} // namespace report

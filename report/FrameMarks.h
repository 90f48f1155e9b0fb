#pragma once
// The marks a table of frames puts on its scores, read with the legend
// under the table: who broke off each frame, and a frame won otherwise than
// on the scores (conceded or awarded, or on the re-spotted black, whose 7
// the winner's score holds). The report window and the PDF mark them alike.

#include <QString>

#include "record.h"

namespace report {

// What a frame was won on besides the scores, to follow its winner's name:
// "conceded or awarded", "on the re-spotted black"; empty for a frame won on
// the scores or not yet won. In the language in use, as the marks' words.
QString wonOn(const record::Frame &frame);

// A player's score in a frame's row with its marks: "• 12" for the player
// who broke off, "19 †" for the winner of the re-spotted black, "12 *" for
// the winner of a frame conceded or awarded.
QString markedScore(const record::Frame &frame, int player);
// The same in words, for a screen reader or a tooltip: "19, broke off, on
// the re-spotted black".
QString scoreInWords(const record::Frame &frame, int player);

// The legend of the marks the game's frames bear, each once: "• broke off
// · † on the re-spotted black". Empty for a game with no frame.
QString marksLegend(const record::Game &game);

} // namespace report

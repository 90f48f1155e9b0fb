#pragma once
// The game's words as the windows of play show them, in the language in use:
// the ball on, who leads, the misses, the result, the steps undo and redo
// name. scoring/ and history/ keep writing the same in English for the
// record and the machine forms; these are made from the board's figures, so
// that each language puts the name and the numbers where its grammar does.
// Scores and figures stay in Western digits.

#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "Named.h"
#include "actions.h"
#include "board.h"
#include "gamesetup.h"

class PlayTexts
{
    Q_DECLARE_TR_FUNCTIONS(PlayTexts)

public:
    // The ball on as the panel under the table names it: "Red", "Colour".
    static QString ballOn(const std::string &ballon);
    // A colour ball by its colour alone: "Pink".
    static QString colour(scoring::Colour colour);

    // "Scores Equal", "Ann leading by 12", "Ann trailing by 3": the player
    // as they stand against the other.
    static Named lead(const scoring::Board &board, int player);

    // How long a text with a name may be: held to the 255 characters of
    // every text of the scoreboard, or whole, however long the name, as the
    // audience display shows the board's own lines (its name gives way as it
    // is painted).
    enum class Length { held, whole };

    // "Ann: 2 misses — a third loses the frame" for the player two misses or
    // more in a row from losing the frame; empty otherwise.
    static Named missWarning(const scoring::Board &board, Length length = Length::held);

    // The frame's result while End of Frame is open, the game's once it is
    // won; empty while a frame is in play.
    static Named result(const scoring::Board &board, Length length = Length::held);

    // What a step did, as the operator names it: "Pink potted".
    static QString step(const scoring::Action &action);

    // Why a typed number is refused, as scoring reads it (readnumber,
    // readsetupnumber): not a number, or out of its range.
    static QString refused(const std::string &typed, const std::optional<scoring::SetupRange> &range = {});
};

#pragma once
// The game as what shows it outside the program sees it: its board, a way to
// hear of every change, and a way to ask for a step (the scoring pad's). The
// live feed and the venue's broker are given this and nothing else of the
// game, so that they can be built into a module of their own; the game makes
// it with a typed connection to its own signal, checked when the game is
// built, so the module needs no signal by name.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <QMetaObject>
#include <QString>

class QObject;

#include "actions.h"
#include "board.h"

namespace outlets {

// A step the scoring pad asks for: an action, or one taken back or put back.
struct StepBack
{
};
struct StepForward
{
};
using Step = std::variant<scoring::Action, StepBack, StepForward>;

// What came of a step asked for: taken; refused by the rules; or refused
// because the operator is in the middle of another step at the desk (a
// foul being entered, say), named as the pad's page names it ("foul").
struct Taken
{
    bool taken = false;
    std::string deskBusyWith;
};

// A game to file on the venue's broker, as the games file keeps it until
// the broker has it: which game, which version of it (a newer one counts
// up), and its identity across tables.
struct Filing
{
    std::int64_t game = 0;
    std::int64_t version = 0;
    std::string identity;
};

struct Source
{
    // Calls `react` in `context`'s thread after every change of the game,
    // until `context` is destroyed or the connection is broken.
    using Subscribe = std::function<QMetaObject::Connection(const QObject *context, std::function<void()> react)>;

    Subscribe onChange;
    std::function<const scoring::Board &()> board;
    // Takes the step through the game's one path, as a press on the main
    // screen would; not taken when the rules refuse it or the operator is
    // in the middle of another step, and nothing changed.
    std::function<Taken(const Step &)> take;
    // The code of the language the program speaks ("de", "zh_CN"), which the
    // pages that show the board speak too, and a way to hear when it
    // changes. English where the game gives none.
    std::function<QString()> language;
    Subscribe onLanguageChange;

    // The games waiting to be filed, first filed first; none when nothing
    // is kept on disk.
    std::function<std::vector<Filing>()> filings;
    // The game's record as --export writes it; empty when it cannot be read.
    std::function<std::string(std::int64_t game)> record;
    // The broker has the version of the game: it waits no longer.
    std::function<void(const Filing &)> filed;
};

// The code of the language the game gives.
inline QString languageOf(const Source &game)
{
    return game.language ? game.language() : QStringLiteral("en");
}

// Calls `react` in `context`'s thread after every change of the game and of
// the language, as onChange does: what shows the board in words follows both.
inline void onChangeOrLanguage(const Source &game, const QObject *context, const std::function<void()> &react)
{
    game.onChange(context, react);
    if (game.onLanguageChange)
        game.onLanguageChange(context, react);
}

} // namespace outlets

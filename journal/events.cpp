/*
 * Turns history events into journal rows and back. Undo and redo rows carry only a kind and a
 * time. Each action is stored as a kind string and up to three numbers. A start row keeps the
 * rules, plus 10 when player 2 broke off, and each player's start. The rest of the setup comes
 * from the game's row and is passed into fromRow. fromRow refuses any kind, or any number out of
 * range, that toRow could not have produced.
 */
#include "events.h"

#include <type_traits>

namespace journal {

namespace {

using namespace scoring::action;

// Added to the rules in a start's row when player 2 broke off. A program
// that knew only the rules refuses such a game rather than play it from
// the wrong player.
constexpr std::int64_t player2BrokeOff = 10;

// Checked before numbers are narrowed into the int16 fields, so a stored 40000 is refused instead
// of wrapping.
bool fits16(std::int64_t value)
{
    return value >= INT16_MIN && value <= INT16_MAX;
}

Row actionRow(const scoring::Action &action)
{
    // Each action alternative is matched by its type. The last branch takes whatever alternative
    // is left and writes it as closeframe with its winner.
    return std::visit(
        [](const auto &step) -> Row {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, StartGame>)
                return startRow(step.setup);
            else if constexpr (std::is_same_v<Step, PotRed>)
                return {"red"};
            else if constexpr (std::is_same_v<Step, PotColour>)
                return {"colour", static_cast<std::int64_t>(step.colour)};
            else if constexpr (std::is_same_v<Step, FreeBall>)
                return {"freeball"};
            else if constexpr (std::is_same_v<Step, EndOfBreak>)
                return {"endofbreak"};
            else if constexpr (std::is_same_v<Step, Foul>)
                return {"foul", step.points, step.miss ? 1 : 0};
            else if constexpr (std::is_same_v<Step, ChangeScores>)
                return {"scores", step.p1score, step.p2score, step.reds};
            else if constexpr (std::is_same_v<Step, EndFrame>)
                return {"endframe"};
            else if constexpr (std::is_same_v<Step, PlayAgain>)
                return {"playagain"};
            else if constexpr (std::is_same_v<Step, AwardFrame>)
                return {"award", step.player};
            else
                return {"closeframe", step.winner};
        },
        action);
}

std::optional<scoring::Action> actionOf(const Row &row, const scoring::GameSetup &setup)
{
    // Used only after fits16 has passed for the same value, so the cast never truncates.
    const auto i16 = [](std::int64_t value) { return static_cast<std::int16_t>(value); };
    if (row.kind == "start") {
        scoring::GameSetup started = setup;
        // Worked example: a = 0 means simplified rules and player 1 broke off, as in rows written
        // before these fields existed. a = 10 plus referee's value means referee rules and player
        // 2 broke off.
        const bool secondBrokeOff = row.a >= player2BrokeOff;
        const std::int64_t rules = secondBrokeOff ? row.a - player2BrokeOff : row.a;
        // Games started before the rules were written with the start were
        // kept under the simplified rules, and broken off by player 1.
        if ((rules == 0 && !secondBrokeOff) || rules == static_cast<std::int64_t>(scoring::Rulebook::simplified))
            started.rules = scoring::Rulebook::simplified;
        else if (rules == static_cast<std::int64_t>(scoring::Rulebook::referee))
            started.rules = scoring::Rulebook::referee;
        else
            return std::nullopt;
        if (!fits16(row.b) || !fits16(row.c))
            return std::nullopt;
        started.brokeoff = secondBrokeOff ? 2 : 1;
        started.p1start = i16(row.b);
        started.p2start = i16(row.c);
        return StartGame{started};
    }
    if (row.kind == "red")
        return PotRed{};
    // Only colour indexes 0 to 5 map onto scoring::Colour.
    if (row.kind == "colour" && row.a >= 0 && row.a < 6)
        return PotColour{static_cast<scoring::Colour>(row.a)};
    if (row.kind == "freeball")
        return FreeBall{};
    if (row.kind == "endofbreak")
        return EndOfBreak{};
    // The miss flag is stored as 0 or 1, and any other value is refused.
    if (row.kind == "foul" && fits16(row.a) && (row.b == 0 || row.b == 1))
        return Foul{i16(row.a), row.b == 1};
    if (row.kind == "scores" && fits16(row.a) && fits16(row.b) && fits16(row.c))
        return ChangeScores{i16(row.a), i16(row.b), i16(row.c)};
    if (row.kind == "endframe")
        return EndFrame{};
    if (row.kind == "closeframe" && row.a >= 0 && row.a <= 2)
        return CloseFrame{static_cast<int>(row.a)};
    if (row.kind == "playagain")
        return PlayAgain{};
    if (row.kind == "award" && (row.a == 1 || row.a == 2))
        return AwardFrame{static_cast<int>(row.a)};
    // Reached for an unknown kind, or for a known kind whose numbers are out of range.
    return std::nullopt;
}

} // namespace

Row startRow(const scoring::GameSetup &setup)
{
    const std::int64_t rules = static_cast<std::int64_t>(setup.rules);
    // For example, with rules r and brokeoff 2 the row's a is r + 10. Any other brokeoff stores r
    // alone.
    return {"start", setup.brokeoff == 2 ? rules + player2BrokeOff : rules, setup.p1start, setup.p2start};
}

Row toRow(const history::Event &event)
{
    Row row;
    switch (event.kind) {
    case history::Event::Kind::undo:
        row.kind = "undo";
        break;
    case history::Event::Kind::redo:
        row.kind = "redo";
        break;
    case history::Event::Kind::action:
        row = actionRow(event.step.action);
        break;
    }
    // Set for every kind, so undo and redo rows keep their time, and a start row's 0 from startRow
    // is overwritten.
    row.time = event.step.time;
    return row;
}

std::optional<history::Event> fromRow(const Row &row, const scoring::GameSetup &setup)
{
    history::Event event;
    // Copied before the kind is known, so undo and redo events keep their time as well.
    event.step.time = row.time;
    if (row.kind == "undo") {
        event.kind = history::Event::Kind::undo;
        return event;
    }
    if (row.kind == "redo") {
        event.kind = history::Event::Kind::redo;
        return event;
    }
    // The setup is read only for a start row. There the row's rules, who broke off and the starts
    // override the setup's.
    const std::optional<scoring::Action> action = actionOf(row, setup);
    if (!action)
        return std::nullopt;
    event.step.action = *action;
    return event;
}

} // namespace journal

#pragma once
// The league's side of the results the venues' tables file: each record
// that arrives on the league's broker, read from its topic and its body,
// checked as a JSON record is checked when opened, and put on record in the
// league's games file with the venue and the table it came from. A game
// comes once whatever the broker repeats: a version with no more steps than
// the one on record is kept out, and a later one takes its place. A record
// that is not a whole, good game of its topic's is refused, and nothing of
// it is kept.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>

#include "journal.h"

namespace results {

// The topics filed records come on: a venue's tables bridged to the
// league (venues/VENUE/cuetally/TABLE/games/GAME-ID), and the tables of the
// league's own broker (cuetally/TABLE/games/GAME-ID).
inline constexpr const char *bridgedTopics = "venues/+/cuetally/+/games/+";
inline constexpr const char *ownTopics = "cuetally/+/games/+";

// Where a record was filed from, as its topic says; the venue empty for a
// table of the league's own broker.
struct Place
{
    std::string venue;
    std::string table;
    std::string gameId;
};
// None for a topic of any other shape.
std::optional<Place> placeOf(std::string_view topic);

class Filer
{
public:
    explicit Filer(journal::Journal &journal) : m_journal(journal) {}

    struct Outcome
    {
        // On record now, as new as it came or newer; or refused, for what
        // it is; or not written, for the disk's sake or the games file's: the
        // collector then stops before the broker hears that it arrived.
        enum class Kind { filed, refused, notWritten };
        Kind kind = Kind::refused;
        std::string said; // a line, for standard output when filed, else standard error
        bool filed() const { return kind == Kind::filed; }
        // For a window that lists what arrived: where from, when the topic
        // says; why, when not filed; and once filed, how, the game's number
        // on record, and the game as the record has it.
        std::optional<Place> place{};
        std::string why{};
        journal::Collected how = journal::Collected::refused;
        std::int64_t game = 0;
        std::array<std::string, 2> players{};
        std::array<int, 2> frames{};
        bool finished = false;
    };
    // Files one record as it came, whole or not at all.
    Outcome file(std::string_view topic, const QByteArray &record);
    // Files it, and once filed syncs the games file, so that a record is on
    // the disk before the broker hears that it arrived: one written into a
    // games file found replaced or damaged is not kept.
    Outcome keep(std::string_view topic, const QByteArray &record);

private:
    journal::Journal &m_journal;
};

} // namespace results

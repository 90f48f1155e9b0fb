#pragma once
// A game as a JSON file: its setup, the result it came to, and every event
// of its course, each with its time, steps taken back and put back included
// (docs/record.md). Read back, a file gives the same events, so that the game
// goes on record as it was played. A file is taken only when it is a record
// this program wrote: every field is checked, the events must all take as
// they are played, and the result must be the one they come to.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "history.h"

namespace report {

// The layout written. Version 1, written before the rules of a game, its
// misses, Play Again and awarded frames were kept, is still read: its games
// were kept under the simplified rules. So is version 2, written before the
// players' starts and who broke off were kept with the setup: none had a
// start, and player 1 broke off.
inline constexpr int jsonVersion = 3;
inline constexpr int oldestJsonVersion = 1;
// No game's record comes near these: a day of 35 frames is about a
// megabyte and 20,000 events.
inline constexpr qint64 largestJsonFile = 32 * 1024 * 1024;
inline constexpr std::size_t mostJsonEvents = 500'000;
// The longest name of a competition a record carries.
inline constexpr int longestCompetition = 200;

// The document of a game from its events, the game's start first; empty,
// with the reason, when they are not a game's. `gameId`: the game's
// identity across tables (journal::Journal::identityOf), when it has one;
// `competition`: the competition it belongs to, when it does.
QByteArray toJson(const std::vector<history::Event> &events, QString &error, const std::string &gameId = {},
                  const std::string &competition = {});
// Writes it to the file, whole or not at all.
bool writeJson(const std::vector<history::Event> &events, const QString &file, QString &error,
               const std::string &gameId = {}, const std::string &competition = {});

// The events of a game's document; none, with what is wrong, when it is not
// one this program wrote.
std::optional<std::vector<history::Event>> fromJson(const QByteArray &document, QString &error);
// The same from a file, of at most largestJsonFile bytes.
std::optional<std::vector<history::Event>> readJson(const QString &file, QString &error);

} // namespace report

#pragma once
// The games file read alone, as a copy of it taken while the program runs
// is read elsewhere: without the write-ahead log beside it.

#include <optional>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "journal.h"

// The steps of a game that the games file alone holds; none while the copy
// cannot be read as a journal or does not hold the game.
inline std::optional<std::vector<history::Event>> stepsInTheFileAlone(const QString &gamesFile, std::int64_t game)
{
    QTemporaryDir elsewhere;
    if (!QFile::copy(gamesFile, elsewhere.filePath(QStringLiteral("games.db"))))
        return std::nullopt;
    std::string error;
    const auto copy = journal::Journal::open(elsewhere.path().toStdString(), error);
    std::vector<history::Event> events;
    if (!copy || !copy->readGame(game, events, error))
        return std::nullopt;
    return events;
}

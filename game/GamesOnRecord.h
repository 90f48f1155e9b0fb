#pragma once
// The games on record, as the windows that list them, show one, put one on
// record, take one up or delete one see them: Past Games, the report and
// Open Record. They are the games kept in the game's journal; with none,
// every question is answered with the reason the games are not saved.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "board.h"
#include "history.h"
#include "journal.h"
#include "record.h"

class Game;

class GamesOnRecord
{
public:
    explicit GamesOnRecord(Game &game) : m_game(game) {}
    GamesOnRecord(const GamesOnRecord &) = delete;
    GamesOnRecord &operator=(const GamesOnRecord &) = delete;

    // Whether there are games on record to reach: false while the games are
    // not saved, for the reason given.
    bool kept() const;
    QString notKeptBecause() const;

    // Every game on record, finished or not, last played first, with which
    // are kept in play (here or by another program). Empty, with the
    // reason, when they cannot be read.
    std::vector<journal::Journal::Listed> all(QString &error) const;
    // The unfinished games on record that this program could take up.
    std::vector<journal::GameSummary> unfinished() const;
    // The number of the game in play on record; 0 before its first step is
    // written, and while games are not saved. No game on record is 0.
    std::int64_t gameInPlay() const;

    // A game on record as it stands, read without taking it up: another
    // program may be keeping it. None, with the reason, when it cannot be
    // read.
    std::optional<record::Game> read(std::int64_t game, QString &error) const;
    // Where a game collected from a venue's table was played; none for a
    // game played here.
    std::optional<journal::Origin> originOf(std::int64_t game) const;
    // What a game on record showed when it was left, read without taking it
    // up. None, with the reason, when it cannot be read.
    std::optional<scoring::Board> lastBoard(std::int64_t game, QString &error) const;
    // The last board of the latest unfinished game, the one the setup window
    // offers first; none when there is none, or it cannot be read.
    std::optional<scoring::Board> lastUnfinishedBoard() const;

    // Takes up a game on record as the game in play, exactly as it was left.
    // False, with the reason, when it cannot be read or another program
    // keeps it.
    bool takeUp(std::int64_t game, QString &error);
    // Deletes a game from the record; refused for a game in play, here or
    // elsewhere.
    bool remove(std::int64_t game, QString &error);
    // Puts a whole game played elsewhere on record; gives its number. A game
    // on record already is refused, `sameAs` then its number (else 0).
    std::optional<std::int64_t> add(const std::vector<history::Event> &events, QString &error,
                                    std::int64_t *sameAs = nullptr);

private:
    // The journal, or none with `error` set to why.
    journal::Journal *journalOr(QString &error) const;
    // A game on record played again, apart from the game in play.
    std::optional<history::History> playedAgain(std::int64_t game, QString &error) const;

    Game &m_game;
};

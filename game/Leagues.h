#pragma once
// Players and competitions over the games on record, as the Players and
// League windows and the command line see them: every game summed up (the
// sums kept in the journal beside the games, remade whenever a game has had
// a step since), spellings of a name merged into one player, the games'
// competitions and each competition's points. With no journal, every
// question is answered with the reason the games are not saved.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>

#include "league.h"

class Game;
namespace journal {
class Journal;
}

class Leagues
{
public:
    explicit Leagues(Game &game) : m_game(game) {}
    Leagues(const Leagues &) = delete;
    Leagues &operator=(const Leagues &) = delete;

    // A player's key: the name with blanks trimmed (inner runs made one) and case folded (QString::toCaseFolded).
    static std::string keyOf(const QString &name);

    // Every game on record summed up, merges applied, cached with the games; empty with the reason when they
    // cannot be read.
    std::vector<league::GameFigures> games(QString &error) const;
    std::vector<league::PlayerRecord> players(QString &error) const;
    std::optional<league::PlayerPage> player(const std::string &key, QString &error) const;

    // Counts a spelling (any name as typed) for another player; split gives it back its own record.
    bool merge(const QString &spelling, const std::string &intoKey, QString &error);
    // Counts the players (by their keys) as one, called by the name given: any spelling, one of theirs or a new one.
    // They count for the player the name is of when it is one of them; a new name is a player of its own, whom a
    // game typed with it later counts for too. Gives the key of the player they count for; refused when the name is
    // of another player on record, the reason then a phrase that the Players window ends with its full stop.
    std::optional<std::string> merge(const std::vector<std::string> &keys, const QString &name, QString &error);
    bool split(const QString &spelling, QString &error);

    // Competitions are named as players are matched (keyOf): "club  league" is "Club League", and each is called by
    // the spelling first used for it, whichever is typed later.

    // The competitions on record (of games and with settings), each by its spelling, sorted.
    std::vector<QString> competitions(QString &error) const;
    // The spelling a competition so named is on record by; for a new one the name, trimmed; empty for none.
    QString competitionNamed(const QString &name) const;
    // The competition the next game started counts for, as typed at the
    // setup: kept under the spelling first used for it.
    void nameCompetitionOfNewGame(const QString &typed);
    QString competitionOf(std::int64_t game, QString &error) const;
    // Puts a game in a competition; empty: in none.
    bool setCompetition(std::int64_t game, const QString &name, QString &error);
    // A competition's points; the defaults when it has none of its own.
    league::Points pointsOf(const QString &competition) const;
    bool setPoints(const QString &competition, const league::Points &points, QString &error);

    // The table of a competition over the games started between the dates (inclusive, local days; null: open).
    std::optional<league::Table> table(const QString &competition, const QDate &from, const QDate &to,
                                       QString &error) const;

private:
    // The journal, or none with `error` set to why.
    journal::Journal *journalOr(QString &error) const;
    // Every game summed up, as read last unless the games file has changed
    // since; null, with the reason, when they cannot be read.
    const std::vector<league::GameFigures> *summedUp(QString &error) const;
    // Spellings' keys and the players they count for.
    std::map<std::string, std::string> merges(journal::Journal &journal, QString &error) const;
    // The competitions' spellings on record in the order first used (the journal's), as read last unless the
    // games file has changed since: Past Games asks for one game's competition a row at a time.
    const std::vector<std::string> &competitionSpellings(journal::Journal &journal, QString &error) const;

    Game &m_game;
    // The games as read last, and the games file's count of changes then.
    mutable std::vector<league::GameFigures> m_read;
    mutable std::optional<std::pair<std::int64_t, std::int64_t>> m_readAt;
    mutable std::vector<std::string> m_competitionSpellings;
    mutable std::optional<std::pair<std::int64_t, std::int64_t>> m_competitionSpellingsAt;
};

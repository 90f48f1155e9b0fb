#include "GamesOnRecord.h"

#include "Game.h"

namespace {

QString reason(const std::string &why)
{
    return QString::fromStdString(why);
}

} // namespace

bool GamesOnRecord::kept() const
{
    return m_game.m_journal != nullptr;
}

QString GamesOnRecord::notKeptBecause() const
{
    return m_game.notSavedBecause();
}

journal::Journal *GamesOnRecord::journalOr(QString &error) const
{
    if (!m_game.m_journal)
        error = notKeptBecause();
    return m_game.m_journal.get();
}

std::vector<journal::Journal::Listed> GamesOnRecord::all(QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return {};
    std::string why;
    std::vector<journal::Journal::Listed> games = journal->allGames(why);
    if (!why.empty())
        error = reason(why);
    return games;
}

std::vector<journal::GameSummary> GamesOnRecord::unfinished() const
{
    if (!kept())
        return {};
    std::string ignored;
    return m_game.m_journal->unfinishedGames(ignored);
}

std::int64_t GamesOnRecord::gameInPlay() const
{
    return kept() ? m_game.m_journal->currentGame() : 0;
}

std::optional<history::History> GamesOnRecord::playedAgain(std::int64_t game, QString &error) const
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return std::nullopt;
    std::vector<history::Event> events;
    std::string why;
    if (!journal->readGame(game, events, why)) {
        error = reason(why);
        return std::nullopt;
    }
    history::History played;
    for (const history::Event &event : events)
        played.play(event);
    return played;
}

std::optional<record::Game> GamesOnRecord::read(std::int64_t game, QString &error) const
{
    const std::optional<history::History> played = playedAgain(game, error);
    if (!played)
        return std::nullopt;
    return record::read(played->done());
}

std::optional<scoring::Board> GamesOnRecord::lastBoard(std::int64_t game, QString &error) const
{
    const std::optional<history::History> played = playedAgain(game, error);
    if (!played)
        return std::nullopt;
    return scoring::board(played->state());
}

std::optional<scoring::Board> GamesOnRecord::lastUnfinishedBoard() const
{
    const std::vector<journal::GameSummary> games = unfinished();
    if (games.empty())
        return std::nullopt;
    QString ignored; // a game that cannot be read is the setup window's to say
    return lastBoard(games.front().id, ignored);
}

bool GamesOnRecord::takeUp(std::int64_t game, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::vector<history::Event> events;
    std::string why;
    if (!journal->takeUp(game, events, why)) {
        error = reason(why);
        return false;
    }
    m_game.playAgain(events);
    return true;
}

bool GamesOnRecord::remove(std::int64_t game, QString &error)
{
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return false;
    std::string why;
    if (!journal->deleteGame(game, why)) {
        error = reason(why);
        return false;
    }
    return true;
}

std::optional<std::int64_t> GamesOnRecord::add(const std::vector<history::Event> &events, QString &error,
                                               std::int64_t *sameAs)
{
    if (sameAs)
        *sameAs = 0;
    journal::Journal *journal = journalOr(error);
    if (!journal)
        return std::nullopt;
    std::string why;
    const std::optional<std::int64_t> added = journal->addGame(events, why, sameAs);
    if (!added)
        error = reason(why);
    return added;
}

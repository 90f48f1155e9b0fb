/*
 * Holds the games read from the record in a vector, one row each in the order given, with the
 * number of the game in play; each cell's text is built in data() only when a view asks for it.
 * Competitions come through the callback given at construction and are cached per game until
 * setGames or competitionChanged drops them. The window calls setGames after each reading, then
 * updateGameInPlay as play moves on, while names() tells its delegate where names lie in a cell so
 * they can be cut short.
 */
#include "PastGamesModel.h"

#include <algorithm>

#include "GameTexts.h"
#include "Isolated.h"
#include "PlainText.h"
#include "figures.h"

PastGamesModel::PastGamesModel(CompetitionOf competitionOf, QObject *parent)
    : QAbstractTableModel(parent), m_competitionOf(std::move(competitionOf))
{
}

void PastGamesModel::setGames(std::vector<journal::Journal::Listed> games, std::int64_t inPlay)
{
    // A full reset, as the rows may all differ; the cached competitions go too, so every shown row
    // reads its competition afresh.
    beginResetModel();
    m_games = std::move(games);
    m_inPlay = inPlay;
    m_competitions.clear();
    endResetModel();
}

void PastGamesModel::competitionChanged(std::int64_t game)
{
    // Dropping the cached entry makes the next data() call on that cell ask the callback again; a
    // game not listed only loses its entry.
    m_competitions.erase(game);
    const int row = rowOf(game);
    if (row >= 0)
        emit dataChanged(index(row, competitionColumn), index(row, competitionColumn));
}

QString PastGamesModel::competition(std::int64_t game) const
{
    const auto known = m_competitions.find(game);
    if (known != m_competitions.end())
        return known->second;
    // The result is cached even when empty, so a game with no competition is asked about once; the
    // map is mutable so that const data() can fill it.
    return m_competitions[game] = m_competitionOf(game);
}

void PastGamesModel::updateGameInPlay(const journal::GameSummary &now)
{
    const int row = rowOf(now.id);
    if (row < 0)
        return;
    journal::GameSummary &shown = m_games[std::size_t(row)].summary;
    // Everything but the start time is taken from the summary passed in; the row's own start time
    // is put back after the copy.
    const std::int64_t started = shown.started;
    shown = now;
    shown.started = started;
    // The whole row is repainted, since time, scores, result and state may all have moved.
    emit dataChanged(index(row, 0), index(row, columnCount_ - 1));
}

const journal::Journal::Listed *PastGamesModel::game(int row) const
{
    // Any row outside the list, -1 included when nothing is chosen, gives null, which every caller
    // checks.
    return row >= 0 && std::size_t(row) < m_games.size() ? &m_games[std::size_t(row)] : nullptr;
}

int PastGamesModel::rowOf(std::int64_t id) const
{
    for (std::size_t row = 0; row < m_games.size(); ++row)
        if (m_games[row].summary.id == id)
            return int(row);
    return -1;
}

bool PastGamesModel::anyPlayedElsewhere() const
{
    // A game counts as played elsewhere when its summary names a table.
    return std::any_of(m_games.begin(), m_games.end(),
                       [](const journal::Journal::Listed &listed) { return !listed.summary.table.empty(); });
}

bool PastGamesModel::inPlay(int row) const
{
    const journal::Journal::Listed *listed = game(row);
    return listed && listed->keptInPlay;
}

int PastGamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

int PastGamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

void PastGamesModel::languageChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
    if (!m_games.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount_ - 1));
}

QString PastGamesModel::state(const journal::Journal::Listed &listed) const
{
    // Kept in play here only when it is the game in play this model was given; any other kept game
    // is another scoreboard's.
    if (listed.keptInPlay)
        //: A game's state: kept in play by another scoreboard sharing the record.
        return listed.summary.id == m_inPlay ? tr("In play") : tr("In play elsewhere");
    return listed.summary.finished ? tr("Finished") : tr("Unfinished");
}

QVariant PastGamesModel::data(const QModelIndex &index, int role) const
{
    // The tooltip shows the cell whole, as it is written.
    if (role == Qt::ToolTipRole)
        return plaintext::toolTip(data(index, Qt::DisplayRole).toString());
    const journal::Journal::Listed *listed = game(index.row());
    if (!listed || role != Qt::DisplayRole)
        return {};
    const journal::GameSummary &summary = listed->summary;
    switch (index.column()) {
    case playedColumn:
        return gametexts::dateAndTime(summary.lastPlayed);
    case playersColumn:
        return gametexts::players(summary.player1, summary.player2);
    case resultColumn:
        return tr("%1 (best of %2)").arg(gametexts::result(summary), QString::number(scoring::bestof(summary.firstto)));
    case stateColumn:
        return state(*listed);
    case competitionColumn:
        return competition(summary.id);
    case placeColumn:
        return gametexts::playedAt(summary.venue, summary.table);
    default:
        return {};
    }
}

QList<giveway::Span> PastGamesModel::names(const QModelIndex &index) const
{
    const journal::Journal::Listed *listed = game(index.row());
    if (!listed)
        return {};
    const journal::GameSummary &summary = listed->summary;
    // Each name as the texts hold it, set apart (GameTexts.h): from its
    // opening marks, to be cut short inside them, found where the language
    // in use puts it.
    const QString text = data(index, Qt::DisplayRole).toString();
    // Finds the name's set-apart form from the given position on; the span starts after the
    // opening marks so it covers the name alone, and a name not found gives an empty span at the
    // search start.
    const auto nameAt = [&text](qsizetype from, const std::string &typed) {
        const QString name = QString::fromStdString(typed);
        const qsizetype at = text.indexOf(names::isolated(typed), from);
        return at < 0 ? giveway::Span{from, 0} : giveway::Span{at + names::marksBefore(name), name.size()};
    };
    switch (index.column()) {
    case playersColumn: { // "Ann v Bea"
        const giveway::Span first = nameAt(0, summary.player1);
        // The second search starts where the first name ends, so two players with the same name
        // find two different places.
        return {first, nameAt(first.from + first.length, summary.player2)};
    }
    case resultColumn: // "Ann won 3–1" once finished; figures alone before
        if (!summary.finished)
            return {};
        // The name looked for is that of the player with more frames won.
        return {nameAt(0, summary.p1frames > summary.p2frames ? summary.player1 : summary.player2)};
    default:
        return {};
    }
}

QVariant PastGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display keep the base class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case playedColumn:
        return tr("Last played");
    case playersColumn:
        return tr("Players");
    case resultColumn:
        return tr("Result");
    case stateColumn:
        return tr("State");
    case competitionColumn:
        return tr("Competition");
    case placeColumn:
        //: The venue and the table a game collected from a venue was played at
        return tr("Played at");
    default:
        return {};
    }
}

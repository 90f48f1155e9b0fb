#pragma once
// The games on record as the Past Games window lists them, one row each,
// last played first: when, who, the result, whether it is finished, and
// the competition it counts for; and, for a game collected from a venue's
// table, where it was played.
// Texts are made for the rows on the screen only, so a long record lists
// at once.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <QAbstractTableModel>

#include "GiveWay.h"
#include "journal.h"

class PastGamesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        playedColumn,
        playersColumn,
        resultColumn,
        stateColumn,
        competitionColumn,
        placeColumn,
        columnCount_
    };

    // How a game's competition is read: for the rows shown only, once each
    // until the games are set again.
    using CompetitionOf = std::function<QString(std::int64_t game)>;
    PastGamesModel(CompetitionOf competitionOf, QObject *parent);

    // The games, and the number of the one in play here (0 for none).
    void setGames(std::vector<journal::Journal::Listed> games, std::int64_t inPlay);
    // The game in play has moved on: its row shows where it stands now.
    void updateGameInPlay(const journal::GameSummary &now);
    // A game's competition has changed: read again.
    void competitionChanged(std::int64_t game);
    // Another language is in use: every text is made again in it.
    void languageChanged();

    const journal::Journal::Listed *game(int row) const;
    // Whether any game listed was collected from a venue's table.
    bool anyPlayedElsewhere() const;
    int rowOf(std::int64_t id) const;
    std::int64_t gameInPlay() const { return m_inPlay; }
    // Whether the game is kept in play by this program or another.
    bool inPlay(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Where the players' names lie in a cell's text, to give way when the
    // cell is too narrow for it.
    QList<giveway::Span> names(const QModelIndex &index) const;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString state(const journal::Journal::Listed &listed) const;
    QString competition(std::int64_t game) const;

    std::vector<journal::Journal::Listed> m_games;
    std::int64_t m_inPlay = 0;
    CompetitionOf m_competitionOf;
    mutable std::unordered_map<std::int64_t, QString> m_competitions;
};

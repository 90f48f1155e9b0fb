#pragma once
// Every player on record as the Players window lists them, one row each:
// games played and won, frames won and lost, points, the highest break,
// breaks of 50+ and 100+, the average break of 10+, fouls and points given
// away per frame, the average frame and the last game. Each cell gives its
// figure as a number to sort by (sortRole), so that 10 sorts after 9.

#include <vector>

#include <QAbstractTableModel>

#include "league.h"

class PlayersModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        nameColumn,
        playedColumn,
        wonColumn,
        framesWonColumn,
        framesLostColumn,
        pointsColumn,
        highestBreakColumn,
        breaks50Column,
        breaks100Column,
        averageBreakColumn,
        foulsColumn,
        foulPointsColumn,
        frameTimeColumn,
        lastGameColumn,
        columnCount_
    };
    // What a cell is sorted by, and what a name is found by as typed in the
    // filter: the name with every spelling counted for it.
    static constexpr int sortRole = Qt::UserRole;
    static constexpr int filterRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setPlayers(std::vector<league::PlayerRecord> players);
    const league::PlayerRecord *player(int row) const;
    int rowOf(const std::string &key) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "Ann Carter (also ann carter, A. Carter)": the own name, with any
    // other spelling counted for the player, each set apart from the others
    // and the words (Isolated.h).
    static QString shownName(const league::PlayerRecord &player);

private:
    QVariant figure(const league::PlayerRecord &player, int column) const;
    QString text(const league::PlayerRecord &player, int column) const;

    std::vector<league::PlayerRecord> m_players;
};

/*
 * A table model over a vector of player records that setPlayers replaces whole, inside a model
 * reset. Each cell has three forms: figure gives the raw value for sortRole, text gives the
 * displayed string, and filterRole gives the name with every spelling as typed. Rows are indexes
 * into m_players. player and rowOf convert between a row and a record or key, giving null or -1
 * when there is none.
 */
#include "PlayersModel.h"

#include <QCoreApplication>

#include "GameTexts.h"
#include "Isolated.h"
#include "PlainText.h"
#include "Times.h"

namespace {

QString decimal(double figure)
{
    return QString::number(figure, 'f', 1);
}

} // namespace

void PlayersModel::setPlayers(std::vector<league::PlayerRecord> players)
{
    // The reset tells attached views and the proxy that every row changed, so any index held from
    // before no longer counts.
    beginResetModel();
    m_players = std::move(players);
    endResetModel();
}

const league::PlayerRecord *PlayersModel::player(int row) const
{
    // A negative or past-the-end row gives null; data relies on this for invalid indexes, whose
    // row is -1.
    return row >= 0 && std::size_t(row) < m_players.size() ? &m_players[std::size_t(row)] : nullptr;
}

int PlayersModel::rowOf(const std::string &key) const
{
    for (std::size_t row = 0; row < m_players.size(); ++row)
        if (m_players[row].key == key)
            return int(row);
    return -1;
}

int PlayersModel::rowCount(const QModelIndex &parent) const
{
    // A flat table, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_players.size());
}

int PlayersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

namespace {

// "Ann Carter (also A. Carter)", each spelling written as `write` has it.
QString withSpellings(const league::PlayerRecord &player, QString (*write)(const std::string &))
{
    // The record names the player by their own spelling, not one merged in.
    const std::string &own = player.name;
    // The own name is skipped among the spellings so that it is not repeated. For "Ann Carter"
    // with {Ann Carter, A. Carter}, the result is "Ann Carter (also A. Carter)".
    QStringList others;
    for (const std::string &spelling : player.spellings)
        if (spelling != own)
            others << write(spelling);
    // With no other spelling, the own name comes back as it is, without passing through write.
    if (others.isEmpty())
        return QString::fromStdString(own);
    //: A player with the other spellings of their name merged into them.
    return QCoreApplication::translate("PlayersModel", "%1 (also %2)")
        .arg(write(own), others.join(QStringLiteral(", ")));
}

QString asTyped(const std::string &name)
{
    return QString::fromStdString(name);
}

QString setApart(const std::string &name)
{
    return names::isolated(name);
}

} // namespace

// Sets each spelling apart for display. The filter role uses asTyped instead, so the text matched
// is the plain spelling.
QString PlayersModel::shownName(const league::PlayerRecord &player)
{
    return withSpellings(player, setApart);
}

// Names are case-folded so that sorting ignores case. Points, frame time and last-played time are
// wrapped as qlonglong so that the proxy compares them as numbers.
QVariant PlayersModel::figure(const league::PlayerRecord &player, int column) const
{
    switch (column) {
    case nameColumn:
        return QString::fromStdString(player.name).toCaseFolded();
    case playedColumn:
        return player.played;
    case wonColumn:
        return player.won;
    case framesWonColumn:
        return player.framesWon;
    case framesLostColumn:
        return player.framesLost;
    case pointsColumn:
        return qlonglong(player.points);
    case highestBreakColumn:
        return player.highestBreak;
    case breaks50Column:
        return player.breaks50;
    case breaks100Column:
        return player.breaks100;
    case averageBreakColumn:
        return player.averageBreak;
    case foulsColumn:
        return player.foulsPerFrame;
    case foulPointsColumn:
        return player.foulPointsPerFrame;
    case frameTimeColumn:
        return qlonglong(player.averageFrameTime);
    case lastGameColumn:
        return qlonglong(player.lastPlayed);
    default:
        return {};
    }
}

// Rates get one decimal, and a zero frame time shows blank. Any other column falls back to the
// figure's own string.
QString PlayersModel::text(const league::PlayerRecord &player, int column) const
{
    switch (column) {
    case nameColumn:
        return shownName(player);
    case averageBreakColumn:
        return decimal(player.averageBreak);
    case foulsColumn:
        return decimal(player.foulsPerFrame);
    case foulPointsColumn:
        return decimal(player.foulPointsPerFrame);
    case frameTimeColumn:
        return player.averageFrameTime > 0 ? report::duration(player.averageFrameTime) : QString();
    case lastGameColumn:
        return player.lastGame > 0 ? gametexts::dateAndTime(player.lastPlayed) : QString();
    default:
        return figure(player, column).toString();
    }
}

// player() rejects rows out of range, so an invalid index gives an empty value for every role.
QVariant PlayersModel::data(const QModelIndex &index, int role) const
{
    const league::PlayerRecord *shown = player(index.row());
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(*shown, index.column());
    case Qt::ToolTipRole:
        return plaintext::toolTip(text(*shown, index.column()));
    case Qt::TextAlignmentRole:
        // Names align left by default; every figure is right-aligned so that digits line up.
        return index.column() == nameColumn ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case sortRole:
        return figure(*shown, index.column());
    case filterRole:
        return withSpellings(*shown, asTyped);
    default:
        return {};
    }
}

QVariant PlayersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sorted by a figure, the highest come first; by name, from A.
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return section == nameColumn ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const headers[columnCount_] = {
        QT_TR_NOOP("Player"),
        //: A column: the games a player played.
        QT_TR_NOOP("Played"),
        //: A column: the games a player won.
        QT_TR_NOOP("Won"),
        QT_TR_NOOP("Frames won"),
        QT_TR_NOOP("Frames lost"),
        QT_TR_NOOP("Points"),
        QT_TR_NOOP("Highest break"),
        //: A column: the breaks of 50 points or more.
        QT_TR_NOOP("50+"),
        //: A column: the breaks of 100 points or more.
        QT_TR_NOOP("100+"),
        QT_TR_NOOP("Average break (10+)"),
        QT_TR_NOOP("Fouls/frame"),
        //: A column: the points a player gave away by fouls, per frame.
        QT_TR_NOOP("Given away/frame"),
        QT_TR_NOOP("Average frame"),
        QT_TR_NOOP("Last game"),
    };
    // A section outside the columns gives an empty value rather than reading past the table.
    return section >= 0 && section < columnCount_ ? tr(headers[section]) : QVariant();
}

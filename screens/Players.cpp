/*
 * The Players window. PlayersModel holds the records read from the leagues, and a
 * QSortFilterProxyModel (m_shown) sorts and filters them for the table view; each action maps view
 * rows back to model rows through that proxy. reload rereads the records, keeps the chosen player
 * by key across the model reset and rewrites the count note. It runs when the window opens, on a
 * language change while the window is visible, after a merge or split, and when the game in play
 * ends or is replaced. m_over gets the focus back when the window closes.
 */
#include "Players.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "Application.h"
#include "Game.h"
#include "Leagues.h"
#include "PlayerPage.h"
#include "PlayersModel.h"
#include "RecordWindows.h"

namespace {

// Column widths are taken from this many rows at most, so that a long
// record lists as fast as a short one.
constexpr int rowsMeasured = 100;

// The spellings of a player that can be split off: those that would be a
// player of their own if not merged.
QStringList splittable(const league::PlayerRecord &player)
{
    // A spelling whose key equals the player's own key would land back in the same player if split
    // off, so only spellings that key elsewhere are offered. With key K and spellings X (key K)
    // and Y (key L), only Y is listed.
    QStringList spellings;
    for (const std::string &spelling : player.spellings)
        if (Leagues::keyOf(QString::fromStdString(spelling)) != player.key)
            spellings << QString::fromStdString(spelling);
    return spellings;
}

} // namespace

TPlayersScreen::TPlayersScreen(Game &game, OnCall<TPlayerPage> &page) : m_play(game), m_page(page)
{
    recordwindows::makeWindow(this, "PlayersScreen", QT_TRANSLATE_NOOP("RecordWindows", "Players"));

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("playersFilter"));

    m_filter->setClearButtonEnabled(true);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("playersnote"));
    // It may say why the games cannot be read, a path in it.
    m_note->setTextFormat(Qt::PlainText);

    m_model = new PlayersModel(this);
    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(m_model);
    m_shown->setSortRole(PlayersModel::sortRole);
    m_shown->setFilterRole(PlayersModel::filterRole);
    m_shown->setFilterKeyColumn(PlayersModel::nameColumn);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The fixed string is matched case-insensitively against filterRole of the name column. That
    // role holds the name with every merged spelling, so typing any spelling finds the player.
    connect(m_filter, &QLineEdit::textChanged, m_shown, &QSortFilterProxyModel::setFilterFixedString);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("playersList"));
    m_list->setModel(m_shown);
    m_list->setSortingEnabled(true);
    // Sorting starts by name; a click on another header then sorts in the order headerData gives
    // for InitialSortOrderRole.
    m_list->sortByColumn(PlayersModel::nameColumn, Qt::AscendingOrder);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // resizeColumnsToContents in reload measures at most rowsMeasured rows.
    m_list->horizontalHeader()->setResizeContentsPrecision(rowsMeasured);
    // Both signals are connected because the current row and the selection can change one without
    // the other. showChoice recomputes from the selection each time.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TPlayersScreen::showChoice);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TPlayersScreen::showChoice);
    // A double-click, or Enter, on a player opens their page.
    connect(m_list, &QTableView::activated, this, &TPlayersScreen::openChosen);

    // The buttons are made without text; their words are set in the keepTranslated callback.
    m_openButton = recordwindows::button(this, "openPlayerButton", QString());
    m_mergeButton = recordwindows::button(this, "mergePlayersButton", QString());
    m_splitButton = recordwindows::button(this, "splitPlayerButton", QString());
    QPushButton *close = recordwindows::button(this, "closebutton", QString());
    recordwindows::keepTranslated(this, [this, close] {
        m_filter->setPlaceholderText(tr("Find a player"));
        m_filter->setAccessibleName(tr("Find a player"));
        m_openButton->setText(tr("&Open…"));
        //: Counts several spellings of a name as one player.
        m_mergeButton->setText(tr("&Merge…"));
        //: Counts a spelling merged into a player as a player of its own again.
        m_splitButton->setText(tr("&Split…"));
        close->setText(tr("&Close"));
    });
    connect(m_openButton, &QPushButton::clicked, this, &TPlayersScreen::openChosen);
    connect(m_mergeButton, &QPushButton::clicked, this, &TPlayersScreen::mergeChosen);
    connect(m_splitButton, &QPushButton::clicked, this, &TPlayersScreen::splitChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(m_note, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_mergeButton);
    buttons->addWidget(m_splitButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(1440, 480);

    // Game::changed fires often; followTheGameInPlay decides whether a reload is needed.
    connect(&m_play, &Game::changed, this, &TPlayersScreen::followTheGameInPlay);
}

void TPlayersScreen::open(QWidget *over)
{
    m_over = over;
    reload();
    recordwindows::bringToFront(this, over);
    m_list->setFocus();
}

// The header signal makes the view ask headerData again, which translates. The model check covers
// a change event that arrives before the model is made. A hidden window is not reloaded here
// because open reloads it anyway.
void TPlayersScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The headers, the note and the figures' words in the language chosen.
    if (event->type() == QEvent::LanguageChange && m_model) {
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
        if (isVisible())
            reload();
    }
}

// The chosen key is captured before setPlayers resets the model, which drops the selection, and
// choose restores it afterwards. The game-in-play state is recorded as the state these figures
// reflect, for followTheGameInPlay to compare against.
void TPlayersScreen::reload()
{
    const QList<int> before = chosenRows();
    const league::PlayerRecord *chosen = before.isEmpty() ? nullptr : m_model->player(before.front());
    const std::string chosenKey = chosen ? chosen->key : std::string();
    m_gameInPlay = m_play.onRecord().gameInPlay();
    m_gameOver = m_play.board().phase == scoring::Phase::gameover;

    QString error;
    std::vector<league::PlayerRecord> players = m_play.leagues().players(error);
    if (!error.isEmpty())
        m_note->setText(tr("The games on record cannot be read: %1").arg(error));
    else
        m_note->setText(players.size() == 1 ? tr("1 player") : tr("%n players", nullptr, int(players.size())));
    m_model->setPlayers(std::move(players));
    m_list->resizeColumnsToContents();
    choose(chosenKey);
}

// Reloads only while visible, and only when the game-over state or the game in play differs from
// what the last reload saw.
void TPlayersScreen::followTheGameInPlay()
{
    // A game's figures count once it is over; they change again only when
    // another game is taken up or started, or its end taken back. Not on
    // every pot: that must stay quick.
    const bool over = m_play.board().phase == scoring::Phase::gameover;
    if (!isVisible() || (over == m_gameOver && m_play.onRecord().gameInPlay() == m_gameInPlay))
        return;
    reload();
}

// The selected proxy indexes are sorted before mapping, so the result lists model rows in the
// order the view lists them, not in model order.
QList<int> TPlayersScreen::chosenRows() const
{
    QModelIndexList selected = m_list->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end());
    QList<int> rows;
    for (const QModelIndex &shown : selected)
        rows << m_shown->mapToSource(shown).row();
    return rows;
}

// rowOf gives -1 for an empty or vanished key, and the first listed row is chosen instead.
// mapFromSource gives an invalid index when the filter hides the row, and then nothing is chosen.
// showChoice is called directly because no signal fires when the selection does not change.
void TPlayersScreen::choose(const std::string &key)
{
    const int row = m_model->rowOf(key);
    const QModelIndex shown = row >= 0 ? m_shown->mapFromSource(m_model->index(row, 0)) : m_shown->index(0, 0);
    if (shown.isValid())
        m_list->selectionModel()->setCurrentIndex(shown,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showChoice();
}

void TPlayersScreen::showChoice()
{
    const QList<int> rows = chosenRows();
    const league::PlayerRecord *first = rows.isEmpty() ? nullptr : m_model->player(rows.front());
    m_openButton->setEnabled(rows.size() == 1);
    m_mergeButton->setEnabled(rows.size() >= 2);
    m_splitButton->setEnabled(rows.size() == 1 && first && !splittable(*first).isEmpty());
}

// Uses the current index rather than the selection, so with several players chosen it opens the
// one under the cursor.
void TPlayersScreen::openChosen()
{
    // The player under the cursor, of those chosen.
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    const league::PlayerRecord *chosen =
        current.isValid() ? m_model->player(m_shown->mapToSource(current).row()) : nullptr;
    if (!chosen)
        return;
    QString error;
    if (!m_page.window().showPlayer(chosen->key, this, error))
        application::reportFailure(this, tr("The player's page cannot be shown: %1").arg(error));
}

// Needs at least two chosen players. The names offered are the listed names first, then every
// other spelling, each only once. For "Ann Carter" {Ann Carter, A. Carter} and "ann carter" {ann
// carter}, the offer is Ann Carter, ann carter, A. Carter.
void TPlayersScreen::mergeChosen()
{
    std::vector<league::PlayerRecord> chosen;
    for (const int row : chosenRows())
        chosen.push_back(*m_model->player(row));
    if (chosen.size() < 2)
        return;
    // Their names as listed, then every other spelling of theirs; or any
    // other name typed, the club's own way of writing it, say.
    QStringList names;
    std::vector<std::string> keys;
    for (const league::PlayerRecord &player : chosen) {
        names << QString::fromStdString(player.name);
        keys.push_back(player.key);
    }
    QStringList offered = names;
    for (const league::PlayerRecord &player : chosen)
        for (const std::string &spelling : player.spellings)
            if (!offered.contains(QString::fromStdString(spelling)))
                offered << QString::fromStdString(spelling);
    const std::optional<QString> named = application::askName(
        this, tr("Merge players"), tr("Count %1 as one player, named:").arg(names.join(QStringLiteral(", "))), offered);
    if (!named)
        return;
    QString error;
    const std::optional<std::string> into = m_play.leagues().merge(keys, *named, error);
    if (!into) {
        application::reportFailure(this, tr("The players cannot be merged: %1").arg(error));
        return;
    }
    // After reloading, the filter is cleared so that the merged row is listed, then chosen by the
    // key that merge returned.
    reload();
    m_filter->clear();
    choose(*into);
}

// Acts on exactly one chosen player that has at least one spelling to split off.
void TPlayersScreen::splitChosen()
{
    const QList<int> rows = chosenRows();
    const league::PlayerRecord *chosen = rows.size() == 1 ? m_model->player(rows.front()) : nullptr;
    if (!chosen)
        return;
    const QStringList spellings = splittable(*chosen);
    if (spellings.isEmpty())
        return;
    const std::optional<int> taken = application::askChoice(
        this, tr("Split a spelling off"),
        tr("Count as a player of its own the spelling of %1:").arg(QString::fromStdString(chosen->name)), spellings);
    if (!taken)
        return;
    // The key is copied before reload, because reload replaces the records that chosen points
    // into.
    const std::string key = chosen->key;
    QString error;
    if (!m_play.leagues().split(spellings[*taken], error))
        application::reportFailure(this, tr("The spelling cannot be split off: %1").arg(error));
    // Reloads even when the split failed, then chooses the same player again by key.
    reload();
    choose(key);
}

// m_over is a QPointer, so it reads as null once that window is destroyed; the focus goes back
// only to a window that still exists and is visible.
void TPlayersScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_over && m_over->isVisible())
        m_over->activateWindow();
}

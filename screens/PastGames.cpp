#include "PastGames.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "Application.h"
#include "Clock.h"
#include "Endframe.h"
#include "Game.h"
#include "GameTexts.h"
#include "Leaving.h"
#include "NamesDelegate.h"
#include "PastGamesModel.h"
#include "RecordWindows.h"
#include "Report.h"

namespace {

// Column widths are taken from this many rows at most, so that a long
// record lists as fast as a short one.
constexpr int rowsMeasured = 100;

// The width a name is given in the list, in average letters: as much as a
// long name needs, and no less than a few letters where the list is too
// narrow for every column. A longer name gives way; its whole is the
// cell's tooltip.
constexpr int mostLettersOfAName = 24;
constexpr int fewestLettersOfAName = 6;

QPushButton *button(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    made->setAutoDefault(false);
    return made;
}

// A game on record taken up now would pull the game from under a step the
// operator is in the middle of at the desk, or a frame being closed.
bool aWindowAsksSomething(const Game &game)
{
    return game.desk().task() != Desk::Task::free || Form1->isVisible();
}

} // namespace

TPastGamesScreen::TPastGamesScreen(Game &game, OnCall<TReportScreen> &report) : m_play(game), m_reportWindow(report)
{
    recordwindows::makeWindow(this, "PastGamesScreen", QT_TRANSLATE_NOOP("RecordWindows", "Past Games"));

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("pastgamesnote"));
    // It may say why the games cannot be read, a path in it.
    m_note->setTextFormat(Qt::PlainText);
    m_model = new PastGamesModel(
        [this](std::int64_t game) {
            QString error;
            return m_play.leagues().competitionOf(game, error);
        },
        this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("pastgameslist"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setResizeContentsPrecision(rowsMeasured);
    m_names = new NamesDelegate([this](const QModelIndex &index) { return m_model->names(index); }, m_list);
    m_list->setItemDelegate(m_names);
    m_list->viewport()->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TPastGamesScreen::showChoice);
    // A double-click, or Enter, on a game opens its report.
    connect(m_list, &QTableView::activated, this, &TPastGamesScreen::reportOfChosen);

    m_report = button(this, "reportbutton", QString());
    m_resume = button(this, "resumebutton", QString());
    m_delete = button(this, "deletebutton", QString());
    m_setCompetition = button(this, "setCompetitionButton", QString());
    QPushButton *close = button(this, "closebutton", QString());
    recordwindows::keepTranslated(this, [this, close] {
        m_report->setText(tr("&Report..."));
        //: Takes up the game chosen, to play it on.
        m_resume->setText(tr("Re&sume"));
        m_delete->setText(tr("&Delete..."));
        m_setCompetition->setText(tr("Co&mpetition..."));
        close->setText(tr("&Close"));
    });
    connect(m_report, &QPushButton::clicked, this, &TPastGamesScreen::reportOfChosen);
    connect(m_resume, &QPushButton::clicked, this, &TPastGamesScreen::resumeChosen);
    connect(m_delete, &QPushButton::clicked, this, &TPastGamesScreen::deleteChosen);
    connect(m_setCompetition, &QPushButton::clicked, this, &TPastGamesScreen::setCompetitionOfChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The Delete key asks as "Delete..." does.
    auto *deleteKey = new QAction(this);
    deleteKey->setShortcut(QKeySequence::Delete);
    connect(deleteKey, &QAction::triggered, this, &TPastGamesScreen::deleteChosen);
    addAction(deleteKey);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_report);
    buttons->addWidget(m_resume);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_setCompetition);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(760, 460);

    connect(&m_play, &Game::changed, this, &TPastGamesScreen::followTheGameInPlay);
}

void TPastGamesScreen::open(QWidget *over)
{
    m_over = over;
    reload();
    recordwindows::bringToFront(this, over);
    m_list->setFocus();
}

void TPastGamesScreen::reload()
{
    const journal::Journal::Listed *before = m_model->game(chosenRow());
    const std::int64_t chosenId = before ? before->summary.id : 0;
    const int chosenAt = chosenRow();
    const GamesOnRecord &onRecord = m_play.onRecord();
    std::vector<journal::Journal::Listed> games;
    m_notKept = !onRecord.kept();
    m_notReadBecause.clear();
    if (!m_notKept)
        games = onRecord.all(m_notReadBecause);
    m_model->setGames(std::move(games), onRecord.gameInPlay());
    // Where a game was played is shown where games come from elsewhere.
    m_list->setColumnHidden(PastGamesModel::placeColumn, !m_model->anyPlayedElsewhere());
    showNote();
    fitColumns();
    // The same game stays chosen, a deleted one giving way to the next; at
    // first, the newest.
    const int again = m_model->rowOf(chosenId);
    choose(again >= 0 ? again : std::min(std::max(chosenAt, 0), m_model->rowCount() - 1));
}

void TPastGamesScreen::showNote()
{
    const GamesOnRecord &onRecord = m_play.onRecord();
    const int games = m_model->rowCount();
    if (m_notKept)
        m_note->setText(tr("Games are not being saved: %1").arg(onRecord.notKeptBecause()));
    else if (!m_notReadBecause.isEmpty())
        m_note->setText(tr("The games on record cannot be read: %1").arg(m_notReadBecause));
    else
        m_note->setText(games == 1 ? tr("1 game on record") : tr("%n games on record", nullptr, games));
}

void TPastGamesScreen::fitColumns()
{
    // Every column as wide as its contents, the names at most so wide; where
    // the list is too narrow for them all, the names give way further before
    // the result and the state leave the view. The competition takes what is
    // left (where a game was played, shown only for games collected, keeps
    // its width).
    QHeaderView *header = m_list->horizontalHeader();
    const int room = m_list->viewport()->width();
    const auto fitsWithNamesOf = [&](int widest) {
        m_names->setWidestName(widest);
        m_list->resizeColumnToContents(PastGamesModel::playersColumn);
        m_list->resizeColumnToContents(PastGamesModel::resultColumn);
        return header->length() <= room;
    };
    const int letter = m_list->fontMetrics().averageCharWidth();
    m_names->setWidestName(mostLettersOfAName * letter);
    m_list->resizeColumnsToContents();
    if (header->length() > room) {
        int low = fewestLettersOfAName * letter;
        int high = mostLettersOfAName * letter;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fitsWithNamesOf(middle))
                low = middle;
            else
                high = middle - 1;
        }
        fitsWithNamesOf(low);
    }
    const int last = PastGamesModel::competitionColumn;
    header->resizeSection(last, header->sectionSize(last) + std::max(0, room - header->length()));
}

void TPastGamesScreen::followTheGameInPlay()
{
    if (!isVisible())
        return;
    const GamesOnRecord &onRecord = m_play.onRecord();
    if (!onRecord.kept())
        return;
    // Another game taken up, or a new one: the list is read again.
    if (onRecord.gameInPlay() != m_model->gameInPlay()) {
        reload();
        return;
    }
    // Otherwise only the row of the game in play moves on.
    const scoring::Board &board = m_play.board();
    journal::GameSummary now;
    now.id = onRecord.gameInPlay();
    now.player1 = board.players[0].name;
    now.player2 = board.players[1].name;
    now.firstto = board.firstto;
    now.p1frames = board.players[0].frameswon;
    now.p2frames = board.players[1].frameswon;
    now.p1score = board.players[0].score;
    now.p2score = board.players[1].score;
    now.lastPlayed = wallclock::now().toMSecsSinceEpoch();
    now.finished = board.phase == scoring::Phase::gameover;
    m_model->updateGameInPlay(now);
}

int TPastGamesScreen::chosenRow() const
{
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TPastGamesScreen::choose(int row)
{
    if (row >= 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showChoice();
}

void TPastGamesScreen::showChoice()
{
    const journal::Journal::Listed *chosen = m_model->game(chosenRow());
    m_report->setEnabled(chosen != nullptr);
    m_resume->setEnabled(chosen && !chosen->keptInPlay && !chosen->summary.finished);
    m_delete->setEnabled(chosen && !chosen->keptInPlay);
    m_setCompetition->setEnabled(chosen != nullptr);
}

void TPastGamesScreen::reportOfChosen()
{
    const journal::Journal::Listed *chosen = m_model->game(chosenRow());
    if (!chosen)
        return;
    QString error;
    if (!m_reportWindow.window().showGameOnRecord(chosen->summary.id, this, error))
        application::reportFailure(this, tr("The game's report cannot be shown: %1").arg(error));
}

void TPastGamesScreen::resumeChosen()
{
    const journal::Journal::Listed *chosen = m_model->game(chosenRow());
    if (!chosen || !m_resume->isEnabled())
        return;
    if (aWindowAsksSomething(m_play)) {
        application::reportFailure(
            this, tr("The scoreboard is waiting for an answer in another window: answer it, then take up the game"));
        return;
    }
    if (!leaveTheGameInPlay(m_play, this, tr("Take up another game")))
        return;
    QString error;
    if (!m_play.onRecord().takeUp(chosen->summary.id, error)) {
        application::reportFailure(this, tr("The game cannot be taken up: %1").arg(error));
        reload();
        return;
    }
    // Taken up, the game is played on the main screen, which opened this
    // window and has the keys again as it closes.
    close();
    if (m_over)
        m_over->raise();
}

void TPastGamesScreen::deleteChosen()
{
    const journal::Journal::Listed *chosen = m_model->game(chosenRow());
    if (!chosen || !m_delete->isEnabled())
        return;
    const journal::GameSummary game = chosen->summary;
    const QString question = tr("Delete the game %1, last played %2 (%3)? It cannot be brought back.")
                                 .arg(gametexts::players(game.player1, game.player2),
                                      gametexts::dateAndTime(game.lastPlayed), gametexts::result(game));
    if (!application::confirm(this, question))
        return;
    QString error;
    if (!m_play.onRecord().remove(game.id, error))
        application::reportFailure(this, tr("The game cannot be deleted: %1").arg(error));
    // A report of the game deleted goes with it.
    if (TReportScreen *report = m_reportWindow.made(); report && report->gameOnRecord() == game.id)
        report->close();
    reload();
}

void TPastGamesScreen::setCompetitionOfChosen()
{
    const journal::Journal::Listed *chosen = m_model->game(chosenRow());
    if (!chosen)
        return;
    const std::int64_t game = chosen->summary.id;
    const QString now = m_model->index(chosenRow(), PastGamesModel::competitionColumn).data().toString();
    const std::optional<QString> named =
        application::askText(this, tr("Competition"),
                             tr("The competition the game %1 counts for (none when empty):")
                                 .arg(gametexts::players(chosen->summary.player1, chosen->summary.player2)),
                             now);
    if (!named)
        return;
    QString error;
    if (!m_play.leagues().setCompetition(game, named->simplified(), error))
        application::reportFailure(this, tr("The competition cannot be set: %1").arg(error));
    m_model->competitionChanged(game);
}

void TPastGamesScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_over && m_over->isVisible())
        m_over->activateWindow();
}

void TPastGamesScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The list and its note are made again in the language chosen, and the
    // columns fitted to the words. The games are those listed already: a
    // club's record takes longer to read than the rest of the change.
    if (event->type() == QEvent::LanguageChange && m_model) {
        m_model->languageChanged();
        if (isVisible()) {
            showNote();
            fitColumns();
        }
    }
}

bool TPastGamesScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The columns fit the list anew as it is made wider or narrower.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        const auto *resized = static_cast<QResizeEvent *>(event);
        if (resized->size().width() != resized->oldSize().width())
            fitColumns();
    }
    return QWidget::eventFilter(watched, event);
}

#include "Report.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "FrameChart.h"
#include "FrameMarks.h"
#include "Game.h"
#include "GameTexts.h"
#include "Isolated.h"
#include "LeftToRight.h"
#include "RecordWindows.h"
#include "Times.h"

namespace {

// The breaks the report lists.
constexpr int listedBreak = 20;

// The tables of the game in play are read again this long after a change;
// a burst of steps is read once, this long after the last of them, and
// never on the way from a press to its paint.
constexpr int readAgainAfterMs = 100;

// The frames' columns shown only in a game that had any.
constexpr int missesColumn = 6;
constexpr int playedAgainColumn = 7;

QString name(const record::Game &game, int player)
{
    return QString::fromStdString(game.names[std::size_t(player - 1)]);
}

QLabel *label(QWidget *parent, const char *objectName)
{
    auto *made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(objectName));
    // Its texts hold the players' names, from the setup or a record's file.
    made->setTextFormat(Qt::PlainText);
    made->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return made;
}

QTableWidget *table(QWidget *parent, const char *objectName, const QStringList &columns)
{
    auto *made = new QTableWidget(0, int(columns.size()), parent);
    made->setObjectName(QString::fromLatin1(objectName));
    made->setHorizontalHeaderLabels(columns);
    made->setEditTriggers(QAbstractItemView::NoEditTriggers);
    made->setSelectionBehavior(QAbstractItemView::SelectRows);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    made->setAlternatingRowColors(true);
    made->verticalHeader()->hide();
    made->verticalHeader()->setDefaultSectionSize(made->fontMetrics().height() + 8);
    made->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    made->horizontalHeader()->setMaximumSectionSize(180);
    made->horizontalHeader()->setStretchLastSection(true);
    return made;
}

// Sets a cell's text, leaving a cell that already shows it alone: a game
// in play changes a row or two a step, and only those are drawn again.
void setCell(QTableWidget *table, int row, int column, const QString &text, Qt::Alignment alignment)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    if (item->text() != text)
        item->setText(text);
}

// A cell's text in words, for a screen reader and a tooltip, where its
// marks say more than the figure.
void setWords(QTableWidget *table, int row, int column, const QString &words)
{
    QTableWidgetItem *item = table->item(row, column);
    if (item->data(Qt::AccessibleTextRole).toString() != words) {
        item->setData(Qt::AccessibleTextRole, words);
        item->setToolTip(words);
    }
}

void setText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    lefttoright::keep(label);
}

} // namespace

TReportScreen::TReportScreen(Game &game) : m_play(game)
{
    recordwindows::makeWindow(this, "ReportScreen", QT_TRANSLATE_NOOP("RecordWindows", "Report"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildTables());
    splitter->addWidget(buildChart());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(splitter, 1);
    // Every column of the frames at once, the misses and Play Again
    // included, beside a chart nearly as wide.
    resize(1200, 680);
    splitter->setSizes({720, 480});

    m_readAgain.setSingleShot(true);
    m_readAgain.setInterval(readAgainAfterMs);
    connect(&m_readAgain, &QTimer::timeout, this, &TReportScreen::readGameInPlay);

    connect(&m_play, &Game::changed, this, &TReportScreen::gameChanged);

    recordwindows::keepTranslated(this, [this] {
        m_breaks->setColumnCount(4);
        m_breaks->setHorizontalHeaderLabels({tr("Frame"), tr("Player"), tr("Break"), tr("Made at")});
    });
}

void TReportScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The words made from the game, the frames' headers and the chart's
    // times among them, are made again in the language chosen.
    if (event->type() == QEvent::LanguageChange) {
        showHeader();
        showFrames();
        showBreaks();
        showChosenFrame();
        m_chart->update();
    }
}

QWidget *TReportScreen::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("reportheader"));
    auto *lines = new QVBoxLayout(header);
    lines->setContentsMargins(0, 0, 0, 4);
    m_names = label(header, "reportnames");
    QFont large = m_names->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    m_names->setFont(large);
    m_result = label(header, "reportresult");
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    m_when = label(header, "reportwhen");
    m_totals = label(header, "reporttotals");
    for (QLabel *line : {m_names, m_result, m_when, m_totals})
        lines->addWidget(line);
    return header;
}

QWidget *TReportScreen::buildTables()
{
    auto *side = new QWidget(this);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    m_frames = table(side, "reportframes", {});
    connect(m_frames, &QTableWidget::currentCellChanged, this, [this] { showChosenFrame(); });
    m_legend = label(side, "reportlegend");
    m_breaksTitle = label(side, "reportbreakstitle");
    m_breaks = table(side, "reportbreaks", {});
    // A break chosen shows its frame.
    connect(m_breaks, &QTableWidget::currentCellChanged, this, [this](int row) {
        const std::vector<record::Break> listed = m_game.breaksOf(listedBreak);
        if (row >= 0 && std::size_t(row) < listed.size())
            chooseFrame(listed[std::size_t(row)].frame);
    });
    column->addWidget(m_frames, 3);
    column->addWidget(m_legend);
    column->addWidget(m_breaksTitle);
    column->addWidget(m_breaks, 2);
    return side;
}

QWidget *TReportScreen::buildChart()
{
    auto *side = new QWidget(this);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    m_chartTitle = label(side, "reportcharttitle");
    m_chart = new FrameChart(side);
    column->addWidget(m_chartTitle);
    column->addWidget(m_chart, 1);
    return side;
}

void TReportScreen::showGameInPlay(QWidget *over)
{
    m_followsPlay = true;
    m_onRecord = 0;
    m_playedAt.reset();
    m_readAgain.stop();
    m_game = {};
    readGameInPlay();
    present(over);
}

bool TReportScreen::showGameOnRecord(std::int64_t id, QWidget *over, QString &error)
{
    const GamesOnRecord &games = m_play.onRecord();
    if (games.kept() && id == games.gameInPlay()) {
        showGameInPlay(over);
        return true;
    }
    std::optional<record::Game> read = games.read(id, error);
    if (!read)
        return false;
    m_followsPlay = false;
    m_onRecord = id;
    m_playedAt = games.originOf(id);
    m_readAgain.stop();
    m_game = {};
    display(std::move(*read));
    present(over);
    return true;
}

void TReportScreen::present(QWidget *over)
{
    m_over = over;
    recordwindows::bringToFront(this, over);
    // The frame charted is in view, the last of a long game included.
    if (m_frames->currentItem())
        m_frames->scrollToItem(m_frames->currentItem());
}

void TReportScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_followsPlay && m_stale)
        readGameInPlay();
}

void TReportScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_readAgain.stop();
    // The keys go back to the window the report was asked from.
    if (m_over && m_over->isVisible())
        m_over->activateWindow();
}

void TReportScreen::gameChanged()
{
    if (!m_followsPlay)
        return;
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    showInPlay(m_play.board());
    m_readAgain.start();
}

void TReportScreen::readGameInPlay()
{
    m_stale = false;
    display(record::read(m_play.history().done()));
}

void TReportScreen::showInPlay(const scoring::Board &board)
{
    if (board.phase == scoring::Phase::nogame) {
        setText(m_names, tr("No game in play"));
        setText(m_result, {});
        return;
    }
    setText(m_names, gametexts::players(board.players[0].name, board.players[1].name));
    const QString result =
        board.phase == scoring::Phase::gameover ? tr("%1 \u00b7 best of %2") : tr("In play: %1 \u00b7 best of %2");
    setText(m_result, result.arg(gametexts::result(board), QString::number(board.bestof)));
}

void TReportScreen::display(record::Game game)
{
    // The frame chosen stays chosen; the last one, while it is the last.
    const int rows = m_frames->rowCount();
    const int chosen = m_frames->currentRow();
    const bool onLast =
        chosen < 0 || chosen == rows - 1 || m_game.names != game.names || m_game.started != game.started;
    m_game = std::move(game);
    showHeader();
    showFrames();
    showBreaks();
    const int last = m_frames->rowCount() - 1;
    const int row = onLast ? last : std::min(chosen, last);
    if (row != m_frames->currentRow())
        m_frames->setCurrentCell(row, 0);
    showChosenFrame();
}

void TReportScreen::showHeader()
{
    const record::Game &game = m_game;
    // The game in play is named and stands as its board says.
    if (m_followsPlay)
        showInPlay(m_play.board());
    if (game.frames.empty()) {
        if (!m_followsPlay) {
            setText(m_names, gametexts::noFramePlayed());
            setText(m_result, {});
        }
        setText(m_when, {});
        setText(m_totals, {});
        return;
    }
    if (!m_followsPlay) {
        setText(m_names, gametexts::players(game.names[0], game.names[1]));
        const QString result = game.finished ? tr("%1 \u00b7 best of %2") : tr("Unfinished: %1 \u00b7 best of %2");
        setText(m_result, result.arg(gametexts::result(game), QString::number(game.bestof)));
    }
    // The day and the times, the length, and the average frame: each in its
    // own words, set apart by dots.
    const QString dot = QStringLiteral(" \u00b7 ");
    QStringList when{gametexts::dayAndSpan(game.started, game.lastPlayed),
                     report::duration(game.lastPlayed - game.started)};
    if (const std::int64_t average = game.averageFrameLength(); average > 0)
        when << tr("average frame %1").arg(report::duration(average));
    if (m_playedAt)
        when << gametexts::playedAt(m_playedAt->venue, m_playedAt->table);
    setText(m_when, when.join(dot));
    // A handicap first: the points every frame after the first began from.
    QStringList totals;
    if (game.handicapped())
        totals << tr("Starts %1").arg(gametexts::pair(game.starts[0], game.starts[1]));
    totals << tr("Points %1").arg(gametexts::pair(game.totalPoints[0], game.totalPoints[1]))
           << tr("highest breaks %1").arg(gametexts::pair(game.highestBreak[0], game.highestBreak[1]))
           << tr("fouls %1 (%2 points)")
                  .arg(gametexts::pair(game.fouls[0], game.fouls[1]),
                       gametexts::pair(game.foulPoints[0], game.foulPoints[1]));
    // Misses and Play Again where there were any.
    if (game.misses[0] != 0 || game.misses[1] != 0)
        totals << tr("misses %1").arg(gametexts::pair(game.misses[0], game.misses[1]));
    if (game.playedAgain[0] != 0 || game.playedAgain[1] != 0)
        //: How often each player was asked to play again after a foul.
        totals << tr("Play Again %1").arg(gametexts::pair(game.playedAgain[0], game.playedAgain[1]));
    setText(m_totals, totals.join(dot));
}

void TReportScreen::showFrames()
{
    const record::Game &game = m_game;
    const QStringList columns{tr("Frame"), name(game, 1), name(game, 2), tr("Winner"), tr("Highest breaks"),
                              tr("Fouls"), tr("Misses"),
                              //: A column: how often each player was asked to play again after a foul.
                              tr("Play Again"), tr("Started"), tr("Length")};
    m_frames->setColumnCount(int(columns.size()));
    for (int column = 0; column < int(columns.size()); ++column) {
        QTableWidgetItem *header = m_frames->horizontalHeaderItem(column);
        if (!header || header->text() != columns[column])
            m_frames->setHorizontalHeaderItem(column, new QTableWidgetItem(columns[column]));
    }
    // The misses and Play Again only in a game that had any.
    m_frames->setColumnHidden(missesColumn, game.misses == std::array<std::int16_t, 2>{});
    m_frames->setColumnHidden(playedAgainColumn, game.playedAgain == std::array<std::int16_t, 2>{});
    m_frames->setRowCount(int(game.frames.size()));
    for (std::size_t index = 0; index < game.frames.size(); ++index) {
        const record::Frame &frame = game.frames[index];
        const int row = int(index);
        const auto &[one, two] = frame.players;
        QString winner;
        std::int64_t length = frame.length();
        if (frame.winner != 0)
            winner = name(game, frame.winner);
        else if (frame.ended != 0)
            //: A frame's winner, while a level frame waits for its re-spotted black.
            winner = tr("on the black");
        else
            winner = m_followsPlay ? tr("in play") : tr("unfinished");
        if (frame.ended == 0)
            length = game.lastPlayed - frame.started;
        setCell(m_frames, row, 0, QString::number(frame.number), Qt::AlignRight);
        for (int player : {1, 2}) {
            setCell(m_frames, row, player, report::markedScore(frame, player), Qt::AlignRight);
            setWords(m_frames, row, player, report::scoreInWords(frame, player));
        }
        setCell(m_frames, row, 3, winner, Qt::AlignLeft);
        setCell(m_frames, row, 4, gametexts::pair(one.highestBreak, two.highestBreak), Qt::AlignHCenter);
        setCell(m_frames, row, 5, gametexts::pair(one.fouls, two.fouls), Qt::AlignHCenter);
        setCell(m_frames, row, missesColumn, gametexts::pair(one.misses, two.misses), Qt::AlignHCenter);
        setCell(m_frames, row, playedAgainColumn, gametexts::pair(one.playedAgain, two.playedAgain), Qt::AlignHCenter);
        setCell(m_frames, row, 8, report::timeOfDay(frame.started), Qt::AlignHCenter);
        setCell(m_frames, row, 9, report::duration(length), Qt::AlignRight);
    }
    setText(m_legend, report::marksLegend(game));
}

void TReportScreen::showBreaks()
{
    const std::vector<record::Break> listed = m_game.breaksOf(listedBreak);
    setText(m_breaksTitle, listed.empty() ? tr("No breaks of %1 and over").arg(listedBreak)
                                          : tr("Breaks of %1 and over").arg(listedBreak));
    m_breaks->setRowCount(int(listed.size()));
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const record::Break &made = listed[index];
        const int row = int(index);
        setCell(m_breaks, row, 0, QString::number(made.frame), Qt::AlignRight);
        setCell(m_breaks, row, 1, name(m_game, made.player), Qt::AlignLeft);
        setCell(m_breaks, row, 2, QString::number(made.points), Qt::AlignRight);
        setCell(m_breaks, row, 3, report::timeOfDay(made.started), Qt::AlignHCenter);
    }
}

void TReportScreen::chooseFrame(int number)
{
    for (std::size_t index = 0; index < m_game.frames.size(); ++index)
        if (m_game.frames[index].number == number)
            m_frames->setCurrentCell(int(index), m_frames->currentColumn() < 0 ? 0 : m_frames->currentColumn());
}

void TReportScreen::showChosenFrame()
{
    const int row = m_frames->currentRow();
    if (row < 0 || std::size_t(row) >= m_game.frames.size()) {
        setText(m_chartTitle, {});
        m_chart->setFrame({}, m_game.names);
        return;
    }
    const record::Frame &frame = m_game.frames[std::size_t(row)];
    QString title;
    if (frame.winner != 0) {
        const QString number = QString::number(frame.number);
        const QString winner = names::isolated(name(m_game, frame.winner));
        const QString length = report::duration(frame.length());
        const QString how = report::wonOn(frame);
        title = how.isEmpty() ? tr("Frame %1: won by %2 in %3").arg(number, winner, length)
                              : tr("Frame %1: won by %2 in %3, %4").arg(number, winner, length, how);
    } else if (frame.ended != 0) {
        title = tr("Frame %1: level, to be settled on the black").arg(frame.number);
    } else {
        title = (m_followsPlay ? tr("Frame %1: in play") : tr("Frame %1: unfinished")).arg(frame.number);
    }
    setText(m_chartTitle, title);
    m_chart->setFrame(frame, m_game.names);
}

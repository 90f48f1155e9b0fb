/*
 * Shows one player's page from the league record. showPlayer reads a fresh league::PlayerPage for
 * a key, and display copies it into m_page, then fills the name label, the figures text, the games
 * table and the break chart from it. Everything after that works from m_page: opening a game's
 * report by the current row, saving a PDF or CSV, and redrawing the words when the language
 * changes. m_key stays empty until a player has been shown, and the language callback redisplays
 * only once it is set.
 */
#include "PlayerPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Application.h"
#include "BreakChart.h"
#include "Game.h"
#include "GameTexts.h"
#include "LeagueExports.h"
#include "Leagues.h"
#include "PlayersModel.h"
#include "RecordWindows.h"
#include "Report.h"
#include "Times.h"

namespace {

// The order of the cells in each row that display builds; breakColumn is passed to
// recordwindows::fill, and competitionColumn is realigned after it.
enum GameColumn { playedColumn, opponentColumn, resultColumn, breakColumn, competitionColumn };

// "Won 3–1", "Lost 1–3", "Drawn 1–1", or "2–1, unfinished".
QString resultOf(const league::PlayedGame &game)
{
    // Unfinished is tested first, so a game left off is never called won or lost, whatever its
    // frames. A finished game that was not won is drawn on equal frames (1–1 gives "Drawn 1–1")
    // and lost otherwise (1–3 gives "Lost 1–3").
    const QString frames = gametexts::pair(game.framesFor, game.framesAgainst);
    if (!game.finished)
        return TPlayerPage::tr("%1, unfinished").arg(frames);
    if (game.won)
        return TPlayerPage::tr("Won %1").arg(frames);
    return (game.framesFor == game.framesAgainst ? TPlayerPage::tr("Drawn %1") : TPlayerPage::tr("Lost %1"))
        .arg(frames);
}

// Figures with one decimal, written with a point in every language, as the
// scores are.
QString decimal(double value)
{
    return QString::number(value, 'f', 1);
}

// Three lines joined by newlines. Counts are written whole, rates with one decimal (an average
// break of 23.46 shows as "23.5"), and the average frame time through report::duration.
QString figuresOf(const league::PlayerRecord &player)
{
    // Takes long long, so one lambda serves every integer field of the record.
    const auto whole = [](long long value) { return QString::number(value); };
    QStringList lines;
    lines << TPlayerPage::tr("Played %1, won %2 \u00b7 frames won %3, lost %4 \u00b7 %5 points")
                 .arg(whole(player.played), whole(player.won), whole(player.framesWon), whole(player.framesLost),
                      whole(player.points));
    lines << TPlayerPage::tr("Highest break %1 \u00b7 breaks of 50+: %2, of 100+: %3 \u00b7 average break of 10+: %4")
                 .arg(whole(player.highestBreak), whole(player.breaks50), whole(player.breaks100),
                      decimal(player.averageBreak));
    lines << TPlayerPage::tr("Fouls per frame %1 \u00b7 points given away per frame %2 \u00b7 average frame %3")
                 .arg(decimal(player.foulsPerFrame), decimal(player.foulPointsPerFrame),
                      report::duration(player.averageFrameTime));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Builds the labels, the games table, the chart and the save buttons. Words that depend on the
// language are set in the keepTranslated callback, not here.
TPlayerPage::TPlayerPage(Game &game, OnCall<TReportScreen> &report) : m_play(game), m_report(report)
{
    recordwindows::makeWindow(this, "PlayerPage", nullptr);

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("playername"));
    m_name->setTextFormat(Qt::PlainText);
    QFont large = m_name->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    m_name->setFont(large);
    m_figures = new QLabel(this);
    m_figures->setObjectName(QStringLiteral("playerfigures"));
    m_figures->setTextFormat(Qt::PlainText);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The table's activated signal carries no row; reportOfChosen reads the current row itself.
    m_games = recordwindows::table(this, "playergames", {});
    // A double-click, or Enter, on a game opens its report.
    connect(m_games, &QTableWidget::activated, this, &TPlayerPage::reportOfChosen);
    m_chart = new BreakChart(this);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_games);
    splitter->addWidget(m_chart);
    splitter->setChildrenCollapsible(false);

    QHBoxLayout *buttons = recordwindows::saveButtons(
        this, [this] { savePdf(); }, [this] { saveCsv(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_figures);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(1000, 560);
    splitter->setSizes({560, 440});

    // The column count and headers are set inside the callback so that they are set again for each
    // language.
    recordwindows::keepTranslated(this, [this] {
        m_games->setColumnCount(5);
        m_games->setHorizontalHeaderLabels(
            {tr("Played"), tr("Opponent"), tr("Result"), tr("Highest break"), tr("Competition")});
        // The words made from the player's record, in the language chosen.
        if (!m_key.empty()) {
            // A copy, because display assigns m_page from its argument, and the argument should
            // not be the member being overwritten.
            const league::PlayerPage shown = m_page;
            display(shown);
        }
    });
}

// Reads the page afresh on every call. When leagues gives no page and no reason, a reason is
// filled in, so a false return always carries one. m_key changes only on success, so a failed read
// leaves the previous player's page as it was.
bool TPlayerPage::showPlayer(const std::string &key, const QWidget *over, QString &error)
{
    const std::optional<league::PlayerPage> page = m_play.leagues().player(key, error);
    if (!page) {
        if (error.isEmpty())
            error = tr("the player is no longer on record");
        return false;
    }
    m_key = key;
    display(*page);
    recordwindows::bringToFront(this, over);
    m_games->setFocus();
    return true;
}

// reportOfChosen indexes page.games by the table's row, so the rows here are built in the same
// order as page.games, one per game.
void TPlayerPage::display(const league::PlayerPage &page)
{
    m_page = page;
    const league::PlayerRecord &player = page.record;
    m_name->setText(PlayersModel::shownName(player));
    setWindowTitle(recordwindows::title(QString::fromStdString(player.name)));
    m_figures->setText(figuresOf(player));

    std::vector<QStringList> rows;
    std::vector<BreakChart::Point> points;
    for (const league::PlayedGame &game : page.games) {
        rows.push_back({gametexts::dateAndTime(game.started), QString::fromStdString(game.opponent), resultOf(game),
                        QString::number(game.highestBreak), QString::fromStdString(game.competition)});
        points.push_back({game.started, game.highestBreak});
    }
    recordwindows::fill(m_games, rows, breakColumn);
    // Competitions are names, to the left like the others.
    for (int row = 0; row < m_games->rowCount(); ++row)
        m_games->item(row, competitionColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_chart->setPoints(std::move(points));
}

// The check covers no current row (-1) and a table row past the end of m_page.games.
void TPlayerPage::reportOfChosen()
{
    const int row = m_games->currentRow();
    if (row < 0 || std::size_t(row) >= m_page.games.size())
        return;
    QString error;
    if (!m_report.window().showGameOnRecord(m_page.games[std::size_t(row)].game, this, error))
        application::reportFailure(this, tr("The game's report cannot be shown: %1").arg(error));
}

void TPlayerPage::savePdf()
{
    // The lambda captures the page by value, so the writer works from this copy even if another
    // player is displayed meanwhile.
    const league::PlayerPage page = m_page;
    recordwindows::save(
        this, recordwindows::pdf, QString::fromStdString(page.record.name),
        [page](const QString &file, QString &error) { return report::writePlayerPdf(page, file, error); });
}

void TPlayerPage::saveCsv()
{
    // Same as savePdf, with the CSV writer.
    const league::PlayerPage page = m_page;
    recordwindows::save(
        this, recordwindows::csv, QString::fromStdString(page.record.name),
        [page](const QString &file, QString &error) { return report::writePlayerCsv(page, file, error); });
}

/*
 * Builds the league table window: a choice of competition with optional from and to days, three
 * boxes for the competition's points, and three tables for standings, results and big breaks. open
 * records whether the game in play is over, then calls listCompetitions. listCompetitions refills
 * the choice and calls competitionChosen, which loads that competition's points under the
 * m_showingPoints guard and then calls showTable. showTable asks m_play.leagues() for the table,
 * keeps it in m_table and fills the three tables. Editing a points box stores the points through
 * pointsChanged, while Game::changed refreshes the window only when the game in play ends or
 * resumes. The save buttons write a copy of m_table.
 */
#include "League.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Application.h"
#include "Clock.h"
#include "Game.h"
#include "GameTexts.h"
#include "LeagueExports.h"
#include "Leagues.h"
#include "RecordWindows.h"

namespace {

// Points for a result are small whole numbers; a loss may cost points.
constexpr int fewestPoints = -99;
constexpr int mostPoints = 99;

// Every points box takes -99 to 99. Its value is loaded from the competition's points by
// competitionChosen.
QSpinBox *pointsBox(QWidget *parent, const char *objectName)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setRange(fewestPoints, mostPoints);
    return box;
}

// A day that bounds the table, open until its box is ticked.
QDateEdit *dayBox(QWidget *parent, const char *objectName, QCheckBox *on)
{
    // Starts at today's date by the program's clock and stays disabled until its check box is
    // ticked. The tick, not the date, decides whether the bound applies (see showTable).
    auto *box = new QDateEdit(wallclock::now().date(), parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setCalendarPopup(true);
    box->setEnabled(false);
    QObject::connect(on, &QCheckBox::toggled, box, &QWidget::setEnabled);
    return box;
}

QString text(const std::string &name)
{
    return QString::fromStdString(name);
}

std::vector<QStringList> standingRows(const league::Table &table)
{
    std::vector<QStringList> rows;
    // Places run from 1 in the order table.standings already has, so tied players still get
    // separate places.
    int place = 0;
    for (const league::Standing &standing : table.standings)
        rows.push_back({QString::number(++place), text(standing.name), QString::number(standing.played),
                        QString::number(standing.won), QString::number(standing.drawn), QString::number(standing.lost),
                        QString::number(standing.framesFor), QString::number(standing.framesAgainst),
                        QString::number(standing.frameDifference()), QString::number(standing.points),
                        QString::number(standing.highestBreak)});
    return rows;
}

std::vector<QStringList> resultRows(const league::Table &table)
{
    std::vector<QStringList> rows;
    for (const league::Result &result : table.results) {
        //: A game in the league's results.
        const QString state = !result.finished ? TLeagueScreen::tr("unfinished")
                            //: A game in the league's results, level on frames.
                            : result.drawn ? TLeagueScreen::tr("drawn")
                                           : QString();
        // The frames are shown first player first, for example 2–1. The last column reads
        // "unfinished" for a game in play, "drawn" for a finished game level on frames, and is
        // empty for a game with a winner.
        rows.push_back({gametexts::dateAndTime(result.started), text(result.names[0]),
                        gametexts::pair(result.frames[0], result.frames[1]), text(result.names[1]), state});
    }
    return rows;
}

std::vector<QStringList> breakRows(const league::Table &table)
{
    std::vector<QStringList> rows;
    for (const league::BigBreak &made : table.breaks50)
        rows.push_back({text(made.name), QString::number(made.points), gametexts::dateAndTime(made.time),
                        QString::number(made.frame)});
    return rows;
}

} // namespace

TLeagueScreen::TLeagueScreen(Game &game) : m_play(game)
{
    recordwindows::makeWindow(this, "LeagueScreen", QT_TRANSLATE_NOOP("RecordWindows", "League Table"));

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("leaguenote"));
    m_note->setTextFormat(Qt::PlainText);
    m_standings = recordwindows::table(this, "standingsTable", {});
    m_results = recordwindows::table(this, "resultsTable", {});
    m_breaks = recordwindows::table(this, "breaksTable", {});

    QHBoxLayout *buttons = recordwindows::saveButtons(
        this, [this] { savePdf(); }, [this] { saveCsv(); });

    auto *below = new QHBoxLayout;
    auto *results = new QVBoxLayout;
    auto *resultsTitle = new QLabel(this);
    results->addWidget(resultsTitle);
    results->addWidget(m_results);
    auto *breaks = new QVBoxLayout;
    auto *breaksTitle = new QLabel(this);
    breaks->addWidget(breaksTitle);
    breaks->addWidget(m_breaks);
    below->addLayout(results, 3);
    below->addLayout(breaks, 2);

    auto *layout = new QVBoxLayout(this);
    // buildChoice and buildPoints create the widgets that the translation lambda below uses, so
    // they must run before that lambda is handed to keepTranslated.
    layout->addWidget(buildChoice());
    layout->addWidget(buildPoints());
    layout->addWidget(m_note);
    layout->addWidget(m_standings, 3);
    layout->addLayout(below, 2);
    layout->addLayout(buttons);
    resize(980, 640);

    recordwindows::keepTranslated(this, [this, resultsTitle, breaksTitle] {
        // The column counts are set before the header labels, so each label has a column to go on.
        m_standings->setColumnCount(11);
        m_results->setColumnCount(5);
        m_breaks->setColumnCount(4);
        //: The column of the places in the standings.
        m_standings->setHorizontalHeaderLabels({tr("#"), tr("Player"), tr("Played"), tr("Won"), tr("Drawn"), tr("Lost"),
                                                tr("Frames for"), tr("Frames against"), tr("Difference"), tr("Points"),
                                                tr("Highest break")});
        m_results->setHorizontalHeaderLabels({tr("Played"), tr("Player"), tr("Frames"), tr("Player"), QString()});
        m_breaks->setHorizontalHeaderLabels({tr("Player"), tr("Break"), tr("Played"), tr("Frame")});
        resultsTitle->setText(tr("Results"));
        breaksTitle->setText(tr("Breaks of 50 and over"));
        m_competitionLabel->setText(tr("&Competition"));
        m_competition->setAccessibleName(tr("Competition"));
        m_fromOn->setText(tr("&From"));
        m_from->setAccessibleName(tr("From"));
        m_toOn->setText(tr("&To"));
        m_to->setAccessibleName(tr("To"));
        m_win->setAccessibleName(tr("Points for a win"));
        m_draw->setAccessibleName(tr("Points for a draw"));
        m_loss->setAccessibleName(tr("Points for a loss"));
        m_pointsLabels[0]->setText(tr("Points for a win"));
        //: Follows "Points for a win" and its box: the points for a draw.
        m_pointsLabels[1]->setText(tr("a draw"));
        //: Follows "a draw" and its box: the points for a loss.
        m_pointsLabels[2]->setText(tr("a loss"));
        // The note and the rows' words in the language chosen.
        if (isVisible())
            showTable();
    });

    // Only the end or resumption of a game refreshes the lists; see followTheGameInPlay.
    connect(&m_play, &Game::changed, this, &TLeagueScreen::followTheGameInPlay);
}

QWidget *TLeagueScreen::buildChoice()
{
    auto *choice = new QWidget(this);
    auto *line = new QHBoxLayout(choice);
    line->setContentsMargins(0, 0, 0, 0);
    m_competition = new QComboBox(choice);
    m_competition->setObjectName(QStringLiteral("competitionBox"));
    m_competition->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_competition->setMinimumContentsLength(20);
    m_competitionLabel = new QLabel(choice);
    m_competitionLabel->setBuddy(m_competition);
    m_fromOn = new QCheckBox(choice);
    m_fromOn->setObjectName(QStringLiteral("fromCheck"));
    m_from = dayBox(choice, "fromDate", m_fromOn);
    m_toOn = new QCheckBox(choice);
    m_toOn->setObjectName(QStringLiteral("toCheck"));
    m_to = dayBox(choice, "toDate", m_toOn);
    line->addWidget(m_competitionLabel);
    line->addWidget(m_competition);
    line->addSpacing(16);
    line->addWidget(m_fromOn);
    line->addWidget(m_from);
    line->addWidget(m_toOn);
    line->addWidget(m_to);
    line->addStretch(1);

    // Changing the competition reloads its points and then the table, while ticking a bound or
    // moving its date only redraws the table.
    connect(m_competition, &QComboBox::currentIndexChanged, this, &TLeagueScreen::competitionChosen);
    for (QCheckBox *on : {m_fromOn, m_toOn})
        connect(on, &QCheckBox::toggled, this, &TLeagueScreen::showTable);
    for (QDateEdit *day : {m_from, m_to})
        connect(day, &QDateEdit::dateChanged, this, &TLeagueScreen::showTable);
    return choice;
}

QWidget *TLeagueScreen::buildPoints()
{
    auto *points = new QWidget(this);
    auto *line = new QHBoxLayout(points);
    line->setContentsMargins(0, 0, 0, 0);
    m_win = pointsBox(points, "winPoints");
    m_draw = pointsBox(points, "drawPoints");
    m_loss = pointsBox(points, "lossPoints");
    for (QLabel *&label : m_pointsLabels)
        label = new QLabel(points);
    line->addWidget(m_pointsLabels[0]);
    line->addWidget(m_win);
    line->addWidget(m_pointsLabels[1]);
    line->addWidget(m_draw);
    line->addWidget(m_pointsLabels[2]);
    line->addWidget(m_loss);
    line->addStretch(1);
    for (QSpinBox *box : {m_win, m_draw, m_loss})
        connect(box, &QSpinBox::valueChanged, this, &TLeagueScreen::pointsChanged);
    return points;
}

void TLeagueScreen::open(QWidget *over)
{
    m_over = over;
    // Remembers whether the game in play was over at opening, so followTheGameInPlay reacts only
    // to a change from this state.
    m_gameOver = m_play.board().phase == scoring::Phase::gameover;
    listCompetitions();
    recordwindows::bringToFront(this, over);
    m_competition->setFocus();
}

void TLeagueScreen::listCompetitions()
{
    // The shown competition is kept by name across the refill. If it is gone the first is chosen,
    // and with no competitions the current text is empty.
    const QString chosen = m_competition->currentText();
    QString error;
    const std::vector<QString> competitions = m_play.leagues().competitions(error);
    {
        // Signals are blocked so that clearing and refilling does not call competitionChosen once
        // per item. It is called once, after the refill.
        const QSignalBlocker quiet(m_competition);
        m_competition->clear();
        for (const QString &name : competitions)
            m_competition->addItem(name);
        const int again = m_competition->findText(chosen);
        m_competition->setCurrentIndex(again >= 0 ? again : 0);
    }
    if (!error.isEmpty())
        m_note->setText(tr("The games on record cannot be read: %1").arg(error));
    competitionChosen();
}

void TLeagueScreen::competitionChosen()
{
    // Each competition has its own points for a result.
    const league::Points points = m_play.leagues().pointsOf(m_competition->currentText());
    // m_showingPoints tells pointsChanged that these setValue calls are loading, not editing, so
    // the loaded points are not written back to the competition.
    m_showingPoints = true;
    m_win->setValue(points.win);
    m_draw->setValue(points.draw);
    m_loss->setValue(points.loss);
    m_showingPoints = false;
    showTable();
}

void TLeagueScreen::pointsChanged()
{
    const QString competition = m_competition->currentText();
    // With no competition there is nothing to store the points under.
    if (m_showingPoints || competition.isEmpty())
        return;
    QString error;
    if (!m_play.leagues().setPoints(competition, {m_win->value(), m_draw->value(), m_loss->value()}, error))
        application::reportFailure(this, tr("The points cannot be kept: %1").arg(error));
    // The table is redrawn whether or not the points were stored, since the standings depend on
    // them.
    showTable();
}

void TLeagueScreen::showTable()
{
    const QString competition = m_competition->currentText();
    // Cleared first, so a failed read or an empty competition leaves no table, and the save
    // buttons then do nothing.
    m_table.reset();
    QString error;
    if (!competition.isEmpty())
        m_table = m_play.leagues().table(competition, m_fromOn->isChecked() ? m_from->date() : QDate(),
                                         m_toOn->isChecked() ? m_to->date() : QDate(), error);
    const league::Table none;
    const league::Table &shown = m_table ? *m_table : none;
    if (!error.isEmpty())
        m_note->setText(tr("The table cannot be read: %1").arg(error));
    else if (competition.isEmpty())
        m_note->setText(tr("No game on record is in a competition: give one at the setup, or in Past Games"));
    else
        m_note->setText(shown.results.size() == 1 ? tr("1 game") : tr("%n games", nullptr, int(shown.results.size())));
    recordwindows::fill(m_standings, standingRows(shown), 2);
    recordwindows::fill(m_results, resultRows(shown), 5);
    recordwindows::fill(m_breaks, breakRows(shown), 1);
}

void TLeagueScreen::followTheGameInPlay()
{
    // The table changes as a game of the competition ends, not with each pot.
    const bool over = m_play.board().phase == scoring::Phase::gameover;
    // A pot or a foul leaves the phase as it was and returns here. Only entering or leaving
    // gameover gets past this point.
    if (over == m_gameOver)
        return;
    m_gameOver = over;
    // A hidden window is not refreshed here; open refreshes it when it is next shown.
    if (isVisible())
        listCompetitions();
}

void TLeagueScreen::savePdf()
{
    if (!m_table)
        return;
    // The lambda captures a copy of the table, so the file gets the table as shown when the save
    // began.
    const league::Table table = *m_table;
    recordwindows::save(
        this, recordwindows::pdf, QString::fromStdString(table.competition),
        [table](const QString &file, QString &error) { return report::writeLeaguePdf(table, file, error); });
}

void TLeagueScreen::saveCsv()
{
    if (!m_table)
        return;
    const league::Table table = *m_table;
    recordwindows::save(
        this, recordwindows::csv, QString::fromStdString(table.competition),
        [table](const QString &file, QString &error) { return report::writeLeagueCsv(table, file, error); });
}

void TLeagueScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    // m_over is a QPointer and becomes null once that window is deleted. The keys go back to it
    // only while it still exists and is shown.
    if (m_over && m_over->isVisible())
        m_over->activateWindow();
}

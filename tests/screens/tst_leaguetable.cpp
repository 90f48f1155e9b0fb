// The league table: a competition's standings, ordered by its points for a
// win, a draw and a loss and following a change of them; a span of days;
// the results and the breaks of 50+. The competition given at the setup
// reaches the game, is offered again at the next start, and typed in
// another case is the one on record; Past Games puts a game in a
// competition; a game set up mid-match counts as it ended.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "ApplicationTesting.h"
#include "Play.h"
#include "SeededLeague.h"

using namespace play;

namespace {

const QString league = QStringLiteral("LeagueScreen");
const QString winter = QStringLiteral("Winter League");
const QString summer = QStringLiteral("Summer Cup");

// A table's rows as shown, each row's cells joined by "|", up to the column
// given.
QStringList rows(const char *tableName, int columns)
{
    auto *table = qobject_cast<QTableWidget *>(Scoreboard::control(league, QString::fromLatin1(tableName)));
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << table->item(row, column)->text();
        shown << cells.join(QLatin1Char('|'));
    }
    return shown;
}

QStringList standings()
{
    return rows("standingsTable", 11);
}

template <typename Control>
Control *control(const char *name)
{
    return qobject_cast<Control *>(Scoreboard::control(league, QString::fromLatin1(name)));
}

void openLeagueTable()
{
    fromGameMenu("actionLeagueTable", Qt::Key_T);
    QTRY_VERIFY(Scoreboard::findWindow(league) && shown(league));
}

// The competition chosen as the operator does, by the keys of its box:
// Home, then down the list.
void chooseCompetition(const QString &name)
{
    auto *box = control<QComboBox>("competitionBox");
    QTest::keyClick(box, Qt::Key_Home);
    while (box->currentText() != name && box->currentIndex() + 1 < box->count())
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), name);
}

// A start on fresh games, with the settings kept in the folder given.
Scoreboard::Start settingsIn(const QTemporaryDir &folder)
{
    Scoreboard::Start start;
    start.configFolder = folder.path();
    return start;
}

} // namespace

class TestLeagueTable : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup()
    {
        application::setTextHook({});
        m_board.reset();
    }

    void standingsFollowThePoints();
    void aSpanOfDays();
    void resultsAndBreaks();
    void competitionFromTheSetupIsKept();
    void pastGamesPutsAGameInACompetition();
    void aGameTakenUpCountsAsItEnded();
    void aCompetitionTypedInAnotherCaseIsTheSame();

private:
    void seedTheCompetitions()
    {
        m_board->startGame({{"p1nameeditbox", "Eve"}, {"p2nameeditbox", "Fay"}});
        seeded::inCompetition(seeded::threeFrames(), winter);
        seeded::inCompetition(seeded::beaBeatsCara(), winter);
        seeded::inCompetition(seeded::fiftyBreak(), summer);
    }

    std::optional<Scoreboard> m_board;
};

void TestLeagueTable::standingsFollowThePoints()
{
    seedTheCompetitions();
    openLeagueTable();
    auto *box = control<QComboBox>("competitionBox");
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), summer);
    chooseCompetition(winter);
    // 2 for a win: Ann and Bea level on points, Ann ahead on frames.
    QCOMPARE(standings(), (QStringList{"1|Ann Carter|1|1|0|0|2|1|1|2|40", "2|Bea Lindqvist|2|1|0|1|2|2|0|2|32",
                                       "3|Cara Dunne|1|0|0|1|0|1|-1|0|0"}));

    // A point for a loss: Bea's two games put her first.
    auto *loss = control<QSpinBox>("lossPoints");
    QTest::mouseClick(loss, Qt::LeftButton);
    QTest::keyClick(loss, Qt::Key_Up);
    QCOMPARE(standings(), (QStringList{"1|Bea Lindqvist|2|1|0|1|2|2|0|3|32", "2|Ann Carter|1|1|0|0|2|1|1|2|40",
                                       "3|Cara Dunne|1|0|0|1|0|1|-1|1|0"}));
    QCOMPARE(Scoreboard::game().leagues().pointsOf(winter), (league::Points{2, 1, 1}));
    // The other competition keeps its own.
    chooseCompetition(summer);
    QCOMPARE(loss->value(), 0);
    QVERIFY(m_board->takeFailures().isEmpty());
}

void TestLeagueTable::aSpanOfDays()
{
    seedTheCompetitions();
    openLeagueTable();
    chooseCompetition(winter);
    // To Sunday 6 December: the game of the 9th is left out.
    QTest::mouseClick(control<QCheckBox>("toCheck"), Qt::LeftButton);
    QVERIFY(control<QDateEdit>("toDate")->isEnabled());
    control<QDateEdit>("toDate")->setDate(QDate(2026, 12, 6));
    QCOMPARE(standings(), (QStringList{"1|Ann Carter|1|1|0|0|2|1|1|2|40", "2|Bea Lindqvist|1|0|0|1|1|2|-1|0|32"}));
    // From the 6th: that game alone, Ann's left out.
    QTest::mouseClick(control<QCheckBox>("toCheck"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>("fromCheck"), Qt::LeftButton);
    control<QDateEdit>("fromDate")->setDate(QDate(2026, 12, 6));
    QCOMPARE(standings(), (QStringList{"1|Bea Lindqvist|1|1|0|0|1|0|1|2|8", "2|Cara Dunne|1|0|0|1|0|1|-1|0|0"}));
}

void TestLeagueTable::resultsAndBreaks()
{
    seedTheCompetitions();
    openLeagueTable();
    chooseCompetition(winter);
    QCOMPARE(rows("resultsTable", 5), (QStringList{"12/5/26 19:00|Ann Carter|2–1|Bea Lindqvist|",
                                                   "12/9/26 20:00|Bea Lindqvist|1–0|Cara Dunne|"}));
    QCOMPARE(rows("breaksTable", 2), QStringList());
    chooseCompetition(summer);
    QCOMPARE(rows("resultsTable", 5), QStringList{"12/7/26 18:00|Cara Dunne|0–1|A. Carter|"});
    QCOMPARE(rows("breaksTable", 2), QStringList{"A. Carter|56"});
    QCOMPARE(rows("breaksTable", 4).first().section(QLatin1Char('|'), 3), QStringLiteral("1"));
}

void TestLeagueTable::competitionFromTheSetupIsKept()
{
    QTemporaryDir settings;
    m_board.emplace(settingsIn(settings));
    // It stands behind "More...", beside the boxes there.
    QVERIFY(!shown(setup, QStringLiteral("competitioneditbox")));
    Scoreboard::click(setup, QStringLiteral("Button1"));
    QVERIFY(shown(setup, QStringLiteral("competitioneditbox")));
    QCOMPARE(Scoreboard::window(setup)->size(), QSize(510, 277));
    m_board->startGame(
        {{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"competitioneditbox", "  Winter   League "}});
    QString error;
    const std::int64_t game = Scoreboard::game().onRecord().gameInPlay();
    QCOMPARE(Scoreboard::game().leagues().competitionOf(game, error), winter);

    // Offered again at the next start, in view.
    m_board.reset();
    m_board.emplace(settingsIn(settings));
    QVERIFY(shown(setup, QStringLiteral("competitioneditbox")));
    QCOMPARE(entry(setup, QStringLiteral("competitioneditbox"))->text(), winter);

    // Emptied, the next game is in none, and the window opens as it always did.
    m_board->startGame({{"competitioneditbox", ""}});
    QCOMPARE(Scoreboard::game().leagues().competitionOf(Scoreboard::game().onRecord().gameInPlay(), error), QString());
    m_board.reset();
    m_board.emplace(settingsIn(settings));
    QCOMPARE(Scoreboard::window(setup)->size(), QSize(510, 108));
}

void TestLeagueTable::pastGamesPutsAGameInACompetition()
{
    m_board->startGame({{"p1nameeditbox", "Eve"}, {"p2nameeditbox", "Fay"}});
    const std::int64_t game = seeded::onRecord(seeded::threeFrames());
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(QStringLiteral("PastGamesScreen")));
    auto *list = qobject_cast<QAbstractItemView *>(Scoreboard::control("PastGamesScreen", "pastgameslist"));
    const QModelIndex competition = list->model()->index(1, 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(competition).center());
    QStringList asked;
    application::setTextHook([&asked](const QString &question) -> std::optional<QString> {
        asked << question;
        return QStringLiteral(" Winter League ");
    });
    Scoreboard::click(QStringLiteral("PastGamesScreen"), QStringLiteral("setCompetitionButton"));
    QCOMPARE(asked, QStringList{"The competition the game Ann Carter v Bea Lindqvist counts for (none when empty):"});
    QCOMPARE(competition.data().toString(), winter);
    QString error;
    QCOMPARE(Scoreboard::game().leagues().competitionOf(game, error), winter);
    // The league table has it.
    openLeagueTable();
    chooseCompetition(winter);
    QCOMPARE(standings().size(), 2);
}

void TestLeagueTable::aGameTakenUpCountsAsItEnded()
{
    // Set up behind "More..." at 2-1, first to 3, in a competition.
    Scoreboard::click(setup, QStringLiteral("Button1"));
    m_board->startGame({{"p1nameeditbox", "Ann"},
                        {"p2nameeditbox", "Bea"},
                        {"p1frameswoneditbox", "2"},
                        {"p2frameswoneditbox", "1"},
                        {"competitioneditbox", "Club League"}});
    openLeagueTable();
    QCOMPARE(control<QComboBox>("competitionBox")->currentText(), QStringLiteral("Club League"));
    // Ann wins the frame on a red and the black, and the game 3-1.
    actions({"red", "blackball", "endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(shown(endOfGame));
    QTRY_COMPARE(standings(), (QStringList{"1|Ann|1|1|0|0|3|1|2|2|8", "2|Bea|1|0|0|1|1|3|-2|0|0"}));
    QCOMPARE(rows("resultsTable", 5).value(0).section(QLatin1Char('|'), 1), QStringLiteral("Ann|3–1|Bea|"));
}

void TestLeagueTable::aCompetitionTypedInAnotherCaseIsTheSame()
{
    seeded::inCompetition(seeded::threeFrames(), winter);
    Scoreboard::click(setup, QStringLiteral("Button1"));
    m_board->startGame({{"p1nameeditbox", "Eve"}, {"p2nameeditbox", "Fay"}, {"competitioneditbox", "WINTER  league"}});
    QString error;
    QCOMPARE(Scoreboard::game().leagues().competitionOf(Scoreboard::game().onRecord().gameInPlay(), error), winter);
    openLeagueTable();
    auto *box = control<QComboBox>("competitionBox");
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->currentText(), winter);
    QCOMPARE(rows("resultsTable", 5).size(), 2);
}

QTEST_MAIN(TestLeagueTable)
#include "tst_leaguetable.moc"

// Players: everyone on record with their figures, sorted by any column as
// numbers, filtered as typed; two spellings merged into one player, named
// by one of theirs or any name typed, and split again, no game's record
// changing; the list following a game that
// ends; and a player's page with their games, its chart and its exports.

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include "ApplicationTesting.h"
#include "BreakChart.h"
#include "Play.h"
#include "SeededLeague.h"

using namespace play;

namespace {

const QString players = QStringLiteral("PlayersScreen");
const QString page = QStringLiteral("PlayerPage");
const QString report = QStringLiteral("ReportScreen");
// The players of the games put on record, leaving out the game in play's.
const QStringList seededNames{"Ann Carter", "Bea Lindqvist", "A. Carter", "Cara Dunne"};

QTableView *list()
{
    return qobject_cast<QTableView *>(Scoreboard::control(players, QStringLiteral("playersList")));
}

// A row as shown, its cells joined by "|", up to the points given away per
// frame (the times are left to the tests of the figures).
QString rowText(int row)
{
    QStringList cells;
    for (int column = 0; column <= 11; ++column)
        cells << list()->model()->index(row, column).data().toString();
    return cells.join(QLatin1Char('|'));
}

// The rows of the players of the seeded games, in the order shown.
QStringList seededRows()
{
    QStringList rows;
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        const QString name = list()->model()->index(row, 0).data().toString();
        if (std::any_of(seededNames.cbegin(), seededNames.cend(),
                        [&name](const QString &seeded) { return name.startsWith(seeded); }))
            rows << rowText(row);
    }
    return rows;
}

QStringList seededNamesShown()
{
    QStringList names;
    for (const QString &row : seededRows())
        names << row.section(QLatin1Char('|'), 0, 0);
    return names;
}

int rowOf(const QString &name)
{
    for (int row = 0; row < list()->model()->rowCount(); ++row)
        if (list()->model()->index(row, 0).data().toString() == name)
            return row;
    return -1;
}

void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                      list()->visualRect(list()->model()->index(row, 0)).center());
}

// A double-click on a row of a list: its first click, then the second.
void doubleClickRow(QAbstractItemView *view, int row)
{
    const QPoint middle = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

void clickHeader(int column)
{
    QHeaderView *header = list()->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

void openPlayers()
{
    fromGameMenu("actionPlayers", Qt::Key_L);
    QTRY_VERIFY(Scoreboard::findWindow(players) && shown(players));
}

const QString annRow = QStringLiteral("Ann Carter|1|1|2|1|64|40|0|0|32.0|0.3|1.3");
const QString beaRow = QStringLiteral("Bea Lindqvist|1|0|1|2|49|32|0|0|32.0|0.0|0.0");
const QString aCarterRow = QStringLiteral("A. Carter|1|1|1|0|56|56|1|0|56.0|0.0|0.0");
const QString caraRow = QStringLiteral("Cara Dunne|1|0|0|1|7|7|0|0|0.0|0.0|0.0");

} // namespace

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace();
        m_board->startGame({{"p1nameeditbox", "Eve"}, {"p2nameeditbox", "Fay"}, {"firsttoeditbox", "1"}});
        m_threeFrames = seeded::onRecord(seeded::threeFrames());
        m_fifty = seeded::onRecord(seeded::fiftyBreak());
        // Which spelling to split off, and the name of players merged, as
        // the tests choose them.
        application::setQuestionHook([this](const QString &question) -> std::optional<int> {
            m_questions << question;
            return m_choice;
        });
        application::setTextHook([this](const QString &question) -> std::optional<QString> {
            m_questions << question;
            return m_name;
        });
    }
    void cleanup()
    {
        application::setQuestionHook({});
        application::setTextHook({});
        m_board.reset();
    }

    void everyPlayerWithTheirFigures();
    void sortedByAnyColumnAsNumbers();
    void filteredAsTyped_data();
    void filteredAsTyped();
    void mergedAndSplitWithoutChangingTheRecord();
    void mergedUnderANameTyped();
    void followsAGameThatEnds();
    void aPlayersPage();

private:
    std::optional<Scoreboard> m_board;
    std::int64_t m_threeFrames = 0;
    std::int64_t m_fifty = 0;
    QStringList m_questions;
    std::optional<int> m_choice;
    std::optional<QString> m_name;
};

void TestPlayers::everyPlayerWithTheirFigures()
{
    openPlayers();
    QCOMPARE(seededRows(), (QStringList{aCarterRow, annRow, beaRow, caraRow}));
    // It holds nothing up.
    QVERIFY(enabled(mainScreen));
}

void TestPlayers::sortedByAnyColumnAsNumbers()
{
    openPlayers();
    // Figures first sort highest first; 7 goes under 56 and 40, as a
    // number, not above them as a text would.
    clickHeader(6);
    QCOMPARE(seededNamesShown(), (QStringList{"A. Carter", "Ann Carter", "Bea Lindqvist", "Cara Dunne"}));
    clickHeader(6);
    QCOMPARE(seededNamesShown(), (QStringList{"Cara Dunne", "Bea Lindqvist", "Ann Carter", "A. Carter"}));
    // Points: 64, 56, 49, 7.
    clickHeader(5);
    QCOMPARE(seededNamesShown(), (QStringList{"Ann Carter", "A. Carter", "Bea Lindqvist", "Cara Dunne"}));
    clickHeader(0);
    QCOMPARE(seededNamesShown(), (QStringList{"A. Carter", "Ann Carter", "Bea Lindqvist", "Cara Dunne"}));
}

void TestPlayers::filteredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("part of a name") << "car" << QStringList{"A. Carter", "Ann Carter", "Cara Dunne"};
    QTest::newRow("in another case") << "LIND" << QStringList{"Bea Lindqvist"};
    QTest::newRow("nobody") << "zed" << QStringList{};
    QTest::newRow("cleared") << "" << QStringList{"A. Carter", "Ann Carter", "Bea Lindqvist", "Cara Dunne"};
}

void TestPlayers::filteredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    openPlayers();
    Scoreboard::type(players, QStringLiteral("playersFilter"), typed);
    QCOMPARE(seededNamesShown(), names);
}

void TestPlayers::mergedAndSplitWithoutChangingTheRecord()
{
    const std::vector<history::Event> before = m_board->stepsOnRecord(m_fifty);
    openPlayers();
    QCOMPARE(Scoreboard::control(players, "mergePlayersButton")->isEnabled(), false);
    clickRow(rowOf("A. Carter"));
    clickRow(rowOf("Ann Carter"), Qt::ControlModifier);
    QVERIFY(Scoreboard::control(players, "mergePlayersButton")->isEnabled());
    // Named by one of the names listed.
    m_name = QStringLiteral("Ann Carter");
    Scoreboard::click(players, QStringLiteral("mergePlayersButton"));
    QCOMPARE(m_questions, QStringList{"Count A. Carter, Ann Carter as one player, named:"});
    QCOMPARE(seededRows(),
             (QStringList{"Ann Carter (also A. Carter)|2|2|3|1|120|56|1|0|40.0|0.3|1.0", beaRow, caraRow}));
    // The game's own record still names A. Carter.
    QCOMPARE(m_board->stepsOnRecord(m_fifty), before);

    // Split off again, the spelling has its own row back.
    m_questions.clear();
    m_choice = 0;
    clickRow(rowOf("Ann Carter (also A. Carter)"));
    QVERIFY(Scoreboard::control(players, "splitPlayerButton")->isEnabled());
    Scoreboard::click(players, QStringLiteral("splitPlayerButton"));
    QCOMPARE(m_questions, QStringList{"Count as a player of its own the spelling of Ann Carter:"});
    QCOMPARE(seededRows(), (QStringList{aCarterRow, annRow, beaRow, caraRow}));
    QVERIFY(!Scoreboard::control(players, "splitPlayerButton")->isEnabled());
    QVERIFY(m_board->takeFailures().isEmpty());
}

void TestPlayers::mergedUnderANameTyped()
{
    const std::vector<history::Event> before = m_board->stepsOnRecord(m_fifty);
    openPlayers();
    clickRow(rowOf("A. Carter"));
    clickRow(rowOf("Ann Carter"), Qt::ControlModifier);
    // Another player's name is refused, and both rows stay as they were.
    m_name = QStringLiteral("bea lindqvist");
    Scoreboard::click(players, QStringLiteral("mergePlayersButton"));
    QCOMPARE(m_board->takeFailures(),
             QStringList{"The players cannot be merged: “bea lindqvist” is the name of another player, Bea "
                         "Lindqvist: choose them too to count them all as one."});
    QCOMPARE(seededRows(), (QStringList{aCarterRow, annRow, beaRow, caraRow}));

    // A name neither has: theirs from then on, wherever they are shown.
    m_name = QStringLiteral(" Carter,  Ann ");
    Scoreboard::click(players, QStringLiteral("mergePlayersButton"));
    const int merged = rowOf(QStringLiteral("Carter, Ann (also A. Carter, Ann Carter)"));
    QVERIFY(merged >= 0);
    QCOMPARE(rowText(merged).section(QLatin1Char('|'), 1), QStringLiteral("2|2|3|1|120|56|1|0|40.0|0.3|1.0"));
    Scoreboard::click(players, QStringLiteral("openPlayerButton"));
    QTRY_VERIFY(Scoreboard::findWindow(page) && shown(page));
    QCOMPARE(Scoreboard::text(page, "playername"), QStringLiteral("Carter, Ann (also A. Carter, Ann Carter)"));
    // The games' records still name them as typed.
    QCOMPARE(m_board->stepsOnRecord(m_fifty), before);
    QVERIFY(m_board->takeFailures().isEmpty());
}

void TestPlayers::followsAGameThatEnds()
{
    openPlayers();
    // Unfinished, the game counts for no one yet.
    QVERIFY(rowOf("Eve") < 0 || rowText(rowOf("Eve")).startsWith(QStringLiteral("Eve|0|0|")));
    actions({"red", "blackball", "endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(shown(endOfGame));
    QTRY_COMPARE(rowOf("Eve") >= 0 ? rowText(rowOf("Eve")) : QString(),
                 QStringLiteral("Eve|1|1|1|0|8|8|0|0|0.0|0.0|0.0"));
}

void TestPlayers::aPlayersPage()
{
    openPlayers();
    doubleClickRow(list(), rowOf("Ann Carter"));
    QTRY_VERIFY(Scoreboard::findWindow(page) && shown(page));
    QCOMPARE(Scoreboard::text(page, "playername"), QStringLiteral("Ann Carter"));
    QVERIFY(Scoreboard::text(page, "playerfigures").startsWith("Played 1, won 1 · frames won 2, lost 1 · 64 points"));
    auto *games = qobject_cast<QTableWidget *>(Scoreboard::control(page, "playergames"));
    QCOMPARE(games->rowCount(), 1);
    QCOMPARE(games->item(0, 1)->text(), QStringLiteral("Bea Lindqvist"));
    QCOMPARE(games->item(0, 2)->text(), QStringLiteral("Won 2–1"));
    QCOMPARE(games->item(0, 3)->text(), QStringLiteral("40"));
    auto *chart = qobject_cast<BreakChart *>(Scoreboard::control(page, "breakchart"));
    QCOMPARE(chart->points(),
             (std::vector<BreakChart::Point>{{QDateTime(QDate(2026, 12, 5), QTime(19, 0)).toMSecsSinceEpoch(), 40}}));

    // Merged, the page has both games, last played first, and a point each,
    // the later one to the right and higher.
    clickRow(rowOf("A. Carter"));
    clickRow(rowOf("Ann Carter"), Qt::ControlModifier);
    m_name = QStringLiteral("Ann Carter");
    Scoreboard::click(players, QStringLiteral("mergePlayersButton"));
    Scoreboard::click(players, QStringLiteral("openPlayerButton"));
    QTRY_COMPARE(games->rowCount(), 2);
    QCOMPARE(games->item(0, 1)->text(), QStringLiteral("Cara Dunne"));
    QCOMPARE(games->item(1, 1)->text(), QStringLiteral("Bea Lindqvist"));
    const std::vector<QPointF> dots = chart->placed();
    QCOMPARE(dots.size(), std::size_t(2));
    QVERIFY(dots[1].x() > dots[0].x() && dots[1].y() < dots[0].y());

    // A game's report opens from it.
    doubleClickRow(games, 0);
    QTRY_VERIFY(shown(report));
    QCOMPARE(Scoreboard::text(report, "reportnames"), QStringLiteral("Cara Dunne v A. Carter"));

    // Saved as a PDF and a CSV where the file dialog says.
    for (const char *button : {"savePdfButton", "saveCsvButton"}) {
        const QString file = m_board->dataFolder() + QStringLiteral("/ann.") + QString::fromLatin1(button).mid(4, 3);
        application::setFileHook([file](const QString &) { return file; });
        Scoreboard::click(page, QString::fromLatin1(button));
        application::setFileHook({});
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    }
    QVERIFY(m_board->takeFailures().isEmpty());
}

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"

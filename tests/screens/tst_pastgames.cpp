// Past Games: every game on record listed newest first, with what can be
// done to each; an unfinished game taken up, the one in play staying on
// record; a game deleted only once the confirmation naming it is answered
// yes; the row of the game in play following it; games another program
// keeps left alone; a game collected from a venue's table showing where it
// was played; and no record at all, in English and in another language.

#include <QAbstractItemView>
#include <QScopeGuard>
#include <QTableView>

#include "Languages.h"
#include "PastGamesModel.h"
#include "Play.h"
#include "SeededGames.h"
#include "journal.h"

using namespace play;

namespace {

const QString pastGames = QStringLiteral("PastGamesScreen");
const QString report = QStringLiteral("ReportScreen");
const QList<QPair<QString, QString>> annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

QAbstractItemView *list()
{
    return qobject_cast<QAbstractItemView *>(Scoreboard::control(pastGames, QStringLiteral("pastgameslist")));
}

// The rows as listed, up to the state (the competition has its own test,
// with the league table's).
QStringList listed()
{
    QStringList rows;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column <= PastGamesModel::stateColumn; ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void openPastGames()
{
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
}

void choose(int row)
{
    const QRect place = list()->visualRect(list()->model()->index(row, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

// Which of Report..., Resume and Delete... can be pressed, as "RSD" or "R--".
QString offered()
{
    QString letters;
    for (const char *name : {"reportbutton", "resumebutton", "deletebutton"})
        letters += Scoreboard::control(pastGames, QString::fromLatin1(name))->isEnabled() ? QChar(name[0]).toUpper()
                                                                                          : QChar('-');
    return letters;
}

const QString inPlayRow = QStringLiteral("12/12/26 12:00|Ann v Bea|0–0, frame 1 at 0–0 (best of 5)|In play");
const QString unfinishedRow =
    QStringLiteral("12/8/26 18:06|Cara Dunne v Dee Moss|1–0, frame 2 at 0–8 (best of 3)|Unfinished");
const QString finishedRow =
    QStringLiteral("12/5/26 20:21|Ann Carter v Bea Lindqvist|Ann Carter won 2–1 (best of 3)|Finished");

} // namespace

class TestPastGames : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board.emplace();
        m_board->startGame(annAndBea);
        seeded::onRecord(seeded::threeFrames());
        m_unfinished = seeded::onRecord(seeded::unfinished());
    }
    void cleanup() { m_board.reset(); }

    void everyGameNewestFirst();
    void resumeTakesUpTheGameAndKeepsTheOneInPlay();
    void resumeWaitsForAWindowThatAsks();
    void deleteAfterAConfirmation_data();
    void deleteAfterAConfirmation();
    void theRowOfTheGameInPlayFollowsIt();
    void aGameKeptByAnotherProgram();
    void aGameCollectedShowsWhereItWasPlayed();
    void withNoRecord();

private:
    std::optional<Scoreboard> m_board;
    std::int64_t m_unfinished = 0;
};

void TestPastGames::everyGameNewestFirst()
{
    openPastGames();
    QCOMPARE(Scoreboard::text(pastGames, "pastgamesnote"), QStringLiteral("3 games on record"));
    QCOMPARE(listed(), (QStringList{inPlayRow, unfinishedRow, finishedRow}));
    // The game in play is neither taken up again nor deleted; a finished
    // game is not taken up.
    QCOMPARE(offered(), QStringLiteral("R--"));
    choose(1);
    QCOMPARE(offered(), QStringLiteral("RRD"));
    choose(2);
    QCOMPARE(offered(), QStringLiteral("R-D"));
    // In another language the same games are listed, the same one chosen.
    {
        const auto backToEnglish = qScopeGuard([] { languages::use(languages::english()); });
        QVERIFY(languages::use(QStringLiteral("de")));
        QTRY_COMPARE(Scoreboard::text(pastGames, "pastgamesnote"), QStringLiteral("3 Spiele gespeichert"));
        QCOMPARE(list()->model()->rowCount(), 3);
        QCOMPARE(list()->currentIndex().row(), 2);
        QCOMPARE(offered(), QStringLiteral("R-D"));
    }
    QTRY_COMPARE(Scoreboard::text(pastGames, "pastgamesnote"), QStringLiteral("3 games on record"));
    QCOMPARE(listed(), (QStringList{inPlayRow, unfinishedRow, finishedRow}));
    // A double-click on a game opens its report.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list()->visualRect(list()->model()->index(2, 0)).center());
    QTRY_VERIFY(shown(report));
    QCOMPARE(Scoreboard::text(report, "reportnames"), QStringLiteral("Ann Carter v Bea Lindqvist"));
    // It holds nothing up.
    QVERIFY(enabled(mainScreen));
}

void TestPastGames::resumeTakesUpTheGameAndKeepsTheOneInPlay()
{
    actions({"red"});
    openPastGames();
    choose(1);
    Scoreboard::click(pastGames, QStringLiteral("resumebutton"));
    QTRY_VERIFY(!shown(pastGames));
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Dee Moss - 8"));
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("1 (3) 0"));
    QTRY_VERIFY(enabled(mainScreen));
    QVERIFY(m_board->takeFailures().isEmpty());

    // The game left is on record, unfinished, under the one taken up.
    openPastGames();
    QCOMPARE(
        listed().mid(0, 2),
        (QStringList{QStringLiteral("12/12/26 12:00|Ann v Bea|0–0, frame 1 at 1–0 (best of 5)|Unfinished"),
                     QStringLiteral("12/8/26 18:06|Cara Dunne v Dee Moss|1–0, frame 2 at 0–8 (best of 3)|In play")}));
}

void TestPastGames::resumeWaitsForAWindowThatAsks()
{
    openPastGames();
    actions({"red"});
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QVERIFY(shown(foul));
    choose(1);
    Scoreboard::click(pastGames, QStringLiteral("resumebutton"));
    QCOMPARE(m_board->takeFailures(),
             QStringList{"The scoreboard is waiting for an answer in another window: answer it, "
                         "then take up the game."});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    QVERIFY(shown(foul));
    QVERIFY(shown(pastGames));
}

void TestPastGames::deleteAfterAConfirmation_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Delete..., answered no") << false << false;
    QTest::newRow("Delete..., answered yes") << true << false;
    QTest::newRow("the Delete key, answered yes") << true << true;
}

void TestPastGames::deleteAfterAConfirmation()
{
    QFETCH(bool, yes);
    QFETCH(bool, byKey);
    openPastGames();
    choose(1);
    Scoreboard::click(pastGames, QStringLiteral("reportbutton"));
    QTRY_VERIFY(shown(report));
    m_board->answerConfirmations(yes);
    if (byKey) {
        Scoreboard::activateByWindowSystem(pastGames);
        Scoreboard::key(pastGames, Qt::Key_Delete);
    } else {
        Scoreboard::click(pastGames, QStringLiteral("deletebutton"));
    }
    QCOMPARE(m_board->takeConfirmations(),
             QStringList{"Delete the game Cara Dunne v Dee Moss, last played 12/8/26 18:06 (1–0, frame 2 at 0–8)? "
                         "It cannot be brought back."});
    if (yes) {
        // Gone from the list and from the record; its report goes with it.
        QCOMPARE(listed(), (QStringList{inPlayRow, finishedRow}));
        QCOMPARE(Scoreboard::text(pastGames, "pastgamesnote"), QStringLiteral("2 games on record"));
        QVERIFY(!shown(report));
        QString error;
        QVERIFY(!Scoreboard::game().onRecord().read(m_unfinished, error));
        QCOMPARE(list()->currentIndex().row(), 1);
    } else {
        QCOMPARE(listed(), (QStringList{inPlayRow, unfinishedRow, finishedRow}));
        QVERIFY(shown(report));
    }
    QVERIFY(m_board->takeFailures().isEmpty());
}

void TestPastGames::theRowOfTheGameInPlayFollowsIt()
{
    openPastGames();
    actions({"red", "blackball"});
    QCOMPARE(listed().first(), QStringLiteral("12/12/26 12:00|Ann v Bea|0–0, frame 1 at 8–0 (best of 5)|In play"));
    // A new game: the one left is listed as unfinished under it.
    fromGameMenu("actionNewGame", Qt::Key_N);
    QTRY_VERIFY(shown(setup));
    m_board->startGame({{"p1nameeditbox", "Eve"}, {"p2nameeditbox", "Fay"}});
    QTRY_COMPARE(listed().size(), 4);
    QCOMPARE(listed().mid(0, 2),
             (QStringList{QStringLiteral("12/12/26 12:00|Eve v Fay|0–0, frame 1 at 0–0 (best of 5)|In play"),
                          QStringLiteral("12/12/26 12:00|Ann v Bea|0–0, frame 1 at 8–0 (best of 5)|Unfinished")}));
}

void TestPastGames::aGameKeptByAnotherProgram()
{
    std::string error;
    auto elsewhere = journal::Journal::open(m_board->dataFolder().toStdString(), error);
    QVERIFY2(elsewhere, error.c_str());
    std::vector<history::Event> events;
    QVERIFY2(elsewhere->takeUp(m_unfinished, events, error), error.c_str());

    openPastGames();
    QCOMPARE(listed().at(1), QStringLiteral("12/8/26 18:06|Cara Dunne v Dee Moss|1–0, frame 2 at 0–8 (best of 3)|"
                                            "In play elsewhere"));
    choose(1);
    QCOMPARE(offered(), QStringLiteral("R--"));
    // Its report can still be read.
    Scoreboard::click(pastGames, QStringLiteral("reportbutton"));
    QTRY_VERIFY(shown(report));
    QCOMPARE(Scoreboard::text(report, "reportnames"), QStringLiteral("Cara Dunne v Dee Moss"));
    QCOMPARE(Scoreboard::text(report, "reportresult"), QStringLiteral("Unfinished: 1–0, frame 2 at 0–8 · best of 3"));
}

void TestPastGames::aGameCollectedShowsWhereItWasPlayed()
{
    openPastGames();
    const auto table = qobject_cast<QTableView *>(list());
    // Where games are all played here, nothing says so.
    QVERIFY(table->isColumnHidden(PastGamesModel::placeColumn));
    Scoreboard::click(pastGames, QStringLiteral("closebutton"));
    QTRY_VERIFY(!shown(pastGames));

    // A game a venue's table filed, collected beside this program.
    std::string error;
    auto collector = journal::Journal::open(m_board->dataFolder().toStdString(), error);
    QVERIFY2(collector, error.c_str());
    const journal::CollectedGame collected =
        collector->collect(seeded::threeFrames().events(), {"0123456789abcdef0123456789abcdef", "Hall", "3"}, error);
    QVERIFY2(collected.how == journal::Collected::added, error.c_str());
    collector.reset();

    openPastGames();
    QVERIFY(!table->isColumnHidden(PastGamesModel::placeColumn));
    // Its row says where, the others nothing.
    QStringList places;
    for (int row = 0; row < list()->model()->rowCount(); ++row)
        places << list()->model()->index(row, PastGamesModel::placeColumn).data().toString();
    QCOMPARE(places.size(), 4);
    QCOMPARE(places.count(QString()), 3);
    const int row = int(places.indexOf(QStringLiteral("Hall, table 3")));
    QVERIFY2(row >= 0, qPrintable(places.join(QLatin1Char('|'))));
    choose(row);
    Scoreboard::click(pastGames, QStringLiteral("reportbutton"));
    QTRY_VERIFY(shown(report));
    QVERIFY2(Scoreboard::text(report, "reportwhen").endsWith(QStringLiteral(" · Hall, table 3")),
             qPrintable(Scoreboard::text(report, "reportwhen")));
}

void TestPastGames::withNoRecord()
{
    m_board.reset();
    m_board.emplace(Scoreboard::Start{{}, false, {}, false});
    m_board->takeNotices();
    m_board->startGame();
    openPastGames();
    QCOMPARE(Scoreboard::text(pastGames, "pastgamesnote"),
             QStringLiteral("Games are not being saved: the journal is switched off"));
    QVERIFY(listed().isEmpty());
    QCOMPARE(offered(), QStringLiteral("---"));

    // Another language words the same reason.
    const auto backToEnglish = qScopeGuard([] { languages::use(languages::english()); });
    QVERIFY(languages::use(QStringLiteral("de")));
    QTRY_COMPARE(Scoreboard::text(pastGames, "pastgamesnote"),
                 QStringLiteral("Die Spiele werden nicht gespeichert: the journal is switched off"));
    QVERIFY(listed().isEmpty());
}

QTEST_MAIN(TestPastGames)
#include "tst_pastgames.moc"

// The report window: a game on record shown in full (header, frames,
// breaks of 20 and over, the chart of the frame chosen), a game under the
// referee's rules with its misses, Play Again and frames won otherwise than
// on the scores, a game with a handicap, the game in play followed step by step, the report opened from the End of Game window
// behind it, and a game of 1 or 35 frames read at a glance.

#include <QGuiApplication>
#include <QScrollBar>
#include <QTableWidget>

#include "FrameChart.h"
#include "Play.h"
#include "SeededGames.h"

using namespace play;

namespace {

const QString report = QStringLiteral("ReportScreen");
const QString pastGames = QStringLiteral("PastGamesScreen");

QTableWidget *tableOf(const char *name)
{
    return qobject_cast<QTableWidget *>(Scoreboard::control(report, QString::fromLatin1(name)));
}

// The cells of a row the reader sees, the columns hidden left out.
QStringList row(const char *table, int row)
{
    QStringList cells;
    QTableWidget *shown = tableOf(table);
    for (int column = 0; column < shown->columnCount(); ++column)
        if (!shown->isColumnHidden(column))
            cells << (shown->item(row, column) ? shown->item(row, column)->text() : QString());
    return cells;
}

QStringList rows(const char *table)
{
    QStringList all;
    for (int at = 0; at < tableOf(table)->rowCount(); ++at)
        all << row(table, at).join(QLatin1Char('|'));
    return all;
}

QStringList headers(const char *table)
{
    QStringList texts;
    QTableWidget *shown = tableOf(table);
    for (int column = 0; column < shown->columnCount(); ++column)
        if (!shown->isColumnHidden(column))
            texts << shown->horizontalHeaderItem(column)->text();
    return texts;
}

// A click on a row of a table, as the operator chooses it.
void clickRow(QAbstractItemView *table, int row)
{
    const QRect place = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

int chartFrame()
{
    return qobject_cast<FrameChart *>(Scoreboard::control(report, QStringLiteral("reportchart")))->frame().number;
}

QString reportText(const char *label)
{
    return Scoreboard::text(report, QString::fromLatin1(label));
}

// Game > Past Games..., then "Report..." on the game in the given row.
void reportFromPastGames(int listRow)
{
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    clickRow(qobject_cast<QAbstractItemView *>(Scoreboard::control(pastGames, QStringLiteral("pastgameslist"))),
             listRow);
    Scoreboard::click(pastGames, QStringLiteral("reportbutton"));
    QTRY_VERIFY(shown(report));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void aGameOnRecordInFull();
    void aGameUnderTheRefereesRules();
    void aGameWithAHandicap();
    void theGameInPlayIsFollowed();
    void fromTheEndOfGameWindow();
    void oneToThirtyFiveFrames_data();
    void oneToThirtyFiveFrames();

private:
    std::optional<Scoreboard> m_board;
};

void TestReport::aGameOnRecordInFull()
{
    m_board->startGame();
    seeded::onRecord(seeded::threeFrames());
    reportFromPastGames(1); // under the game in play

    QCOMPARE(reportText("reportnames"), QStringLiteral("Ann Carter v Bea Lindqvist"));
    QCOMPARE(reportText("reportresult"), QStringLiteral("Ann Carter won 2–1 · best of 3"));
    QCOMPARE(reportText("reportwhen"),
             QStringLiteral("Saturday, 5 December 2026, 19:00–20:21 · 1 h 21 min · average frame 25 min"));
    QCOMPARE(reportText("reporttotals"),
             QStringLiteral("Points 64–49 · highest breaks 40–32 · fouls 1–0 (4–0 points)"));

    QCOMPARE(headers("reportframes"), (QStringList{"Frame", "Ann Carter", "Bea Lindqvist", "Winner", "Highest breaks",
                                                   "Fouls", "Started", "Length"}));
    // Who broke off each frame is marked on their score; a game with no
    // misses and no Play Again has no columns for them.
    QCOMPARE(rows("reportframes"), (QStringList{
                                       "1|• 24|7|Ann Carter|24–7|0–0|19:00|11 min",
                                       "2|0|• 36|Bea Lindqvist|0–32|1–0|19:12|22 min",
                                       "3|• 40|6|Ann Carter|40–6|0–0|19:36|42 min",
                                   }));
    QCOMPARE(reportText("reportlegend"), QStringLiteral("• broke off"));
    // Bea's 7 and 6 are under 20.
    QCOMPARE(reportText("reportbreakstitle"), QStringLiteral("Breaks of 20 and over"));
    QCOMPARE(rows("reportbreaks"), (QStringList{
                                       "1|Ann Carter|24|19:01",
                                       "2|Bea Lindqvist|32|19:14",
                                       "3|Ann Carter|40|19:39",
                                   }));

    // The last frame is charted first; a frame clicked, or a break, is
    // charted instead.
    QCOMPARE(chartFrame(), 3);
    QCOMPARE(reportText("reportcharttitle"), QStringLiteral("Frame 3: won by Ann Carter in 42 min"));
    clickRow(tableOf("reportframes"), 0);
    QCOMPARE(chartFrame(), 1);
    QCOMPARE(reportText("reportcharttitle"), QStringLiteral("Frame 1: won by Ann Carter in 11 min"));
    clickRow(tableOf("reportbreaks"), 1);
    QCOMPARE(chartFrame(), 2);
    QCOMPARE(tableOf("reportframes")->currentRow(), 1);
    const record::Frame charted =
        qobject_cast<FrameChart *>(Scoreboard::control(report, QStringLiteral("reportchart")))->frame();
    QCOMPARE(charted.breaks.size(), std::size_t(1));
    QCOMPARE(int(charted.breaks.front().points), 32);
    QVERIFY(charted.course.size() > 2);

    // It holds nothing up: the main screen scores meanwhile.
    QVERIFY(enabled(mainScreen));
    actions({"red"});
    QCOMPARE(match().p1score, std::int16_t(1));
}

void TestReport::aGameUnderTheRefereesRules()
{
    m_board->startGame();
    seeded::onRecord(seeded::refereed());
    reportFromPastGames(1);

    QCOMPARE(reportText("reportresult"), QStringLiteral("Ann Carter won 2–1 · best of 3"));
    QCOMPARE(reportText("reporttotals"), QStringLiteral("Points 48–30 · highest breaks 16–12 · fouls 1–4 (4–16 "
                                                        "points) · misses 1–4 · Play Again 0–3"));
    // Frame 1 is Bea's on the re-spotted black, its 7 in her score; frame 2
    // is awarded to Ann after Bea's three misses.
    QCOMPARE(headers("reportframes"), (QStringList{"Frame", "Ann Carter", "Bea Lindqvist", "Winner", "Highest breaks",
                                                   "Fouls", "Misses", "Play Again", "Started", "Length"}));
    QCOMPARE(rows("reportframes"), (QStringList{
                                       "1|• 12|19 †|Bea Lindqvist|8–12|0–1|0–1|0–1|19:30|11 min",
                                       "2|12 *|• 0|Ann Carter|0–0|0–3|0–3|0–2|19:41|6 min",
                                       "3|• 24|11|Ann Carter|16–7|1–0|1–0|0–0|19:48|12 min",
                                   }));
    QCOMPARE(reportText("reportlegend"),
             QStringLiteral("• broke off · * conceded or awarded · † on the re-spotted black"));
    // Every column in view at the window's first size.
    QTableWidget *frames = tableOf("reportframes");
    QCOMPARE(frames->horizontalScrollBar()->maximum(), 0);
    // The marks in words, for a screen reader and under the mouse.
    QCOMPARE(frames->item(0, 2)->toolTip(), QStringLiteral("19, on the re-spotted black"));
    QCOMPARE(frames->item(1, 1)->toolTip(), QStringLiteral("12, conceded or awarded"));
    QCOMPARE(frames->item(1, 2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("0, broke off"));

    QCOMPARE(reportText("reportcharttitle"), QStringLiteral("Frame 3: won by Ann Carter in 12 min"));
    clickRow(frames, 0);
    QCOMPARE(reportText("reportcharttitle"),
             QStringLiteral("Frame 1: won by Bea Lindqvist in 11 min, on the re-spotted black"));
    clickRow(frames, 1);
    QCOMPARE(reportText("reportcharttitle"),
             QStringLiteral("Frame 2: won by Ann Carter in 6 min, conceded or awarded"));
}

void TestReport::aGameWithAHandicap()
{
    m_board->startGame();
    // Played later in the day than the game in play: first in the list.
    seeded::onRecord(seeded::handicapped());
    reportFromPastGames(0);
    // The starts first; the points are the frames' scores added up.
    QCOMPARE(reportText("reporttotals"), QStringLiteral("Starts 0–21 · Points 72–78 · highest breaks 32–8 · fouls "
                                                        "0–0 (0–0 points)"));
    // Di broke off the first frame, and each frame began at her 21.
    QCOMPARE(rows("reportframes"), (QStringList{
                                       "1|32|• 29|Cy Dunn|32–8|0–0|20:00|12 min",
                                       "2|• 8|28|Di Evans|8–7|0–0|20:13|7 min",
                                       "3|32|• 21|Cy Dunn|32–0|0–0|20:21|10 min",
                                   }));
}

void TestReport::theGameInPlayIsFollowed()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    actions({"red", "blackball"});
    Scoreboard::key(mainScreen, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(shown(report));
    QCOMPARE(reportText("reportresult"), QStringLiteral("In play: 0–0, frame 1 at 8–0 · best of 5"));
    QCOMPARE(row("reportframes", 0).mid(0, 4), (QStringList{"1", "• 8", "0", "in play"}));

    // Each step shows in the header at once, in the tables right after it
    // has been painted; a new frame is charted as it starts.
    actions({"red", "pinkball"});
    QCOMPARE(reportText("reportresult"), QStringLiteral("In play: 0–0, frame 1 at 15–0 · best of 5"));
    actions({"endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_COMPARE(tableOf("reportframes")->rowCount(), 2);
    QCOMPARE(row("reportframes", 0).mid(0, 4), (QStringList{"1", "• 15", "0", "Ann"}));
    QCOMPARE(chartFrame(), 2);
    QCOMPARE(reportText("reportcharttitle"), QStringLiteral("Frame 2: in play"));

    // A frame chosen stays chosen as play goes on.
    clickRow(tableOf("reportframes"), 0);
    actions({"red"});
    QTRY_COMPARE(row("reportframes", 1).mid(0, 3), (QStringList{"2", "0", "• 1"}));
    QCOMPARE(chartFrame(), 1);

    // Taken back to the end of frame 1: the report goes back with it.
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown(endOfFrame));
    QTRY_COMPARE(tableOf("reportframes")->rowCount(), 1);
    QCOMPARE(row("reportframes", 0).mid(0, 4), (QStringList{"1", "• 15", "0", "Ann"}));
}

void TestReport::fromTheEndOfGameWindow()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}, {"firsttoeditbox", "1"}});
    actions({"red", "blackball", "endframebutton"});
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(shown(endOfGame));

    // "Report..." stands between the caption's text and "Exit", moving
    // neither and covering neither, in the window's own size.
    QWidget *window = Scoreboard::window(endOfGame);
    QWidget *caption = Scoreboard::control(endOfGame, QStringLiteral("Label1"));
    QWidget *exit = Scoreboard::control(endOfGame, QStringLiteral("Button1"));
    QWidget *button = Scoreboard::control(endOfGame, QStringLiteral("reportbutton"));
    QCOMPARE(window->size(), QSize(473, 44));
    QCOMPARE(caption->geometry(), QRect(119, 5, 154, 33));
    QCOMPARE(exit->geometry(), QRect(380, 5, 89, 33));
    const int captionEnd =
        caption->x() + caption->fontMetrics().horizontalAdvance(Scoreboard::text(endOfGame, "Label1"));
    QVERIFY2(button->x() > std::max(captionEnd, caption->geometry().right()), qPrintable(QString::number(captionEnd)));
    QVERIFY(!button->geometry().intersects(exit->geometry()));
    QVERIFY(window->rect().contains(button->geometry()));
    QCOMPARE(Scoreboard::text(endOfGame, "reportbutton"), QStringLiteral("Report..."));
    QCOMPARE(focused(endOfGame), QStringLiteral("Button1"));

    Scoreboard::click(endOfGame, QStringLiteral("reportbutton"));
    QTRY_VERIFY(shown(report));
    QVERIFY(shown(endOfGame));
    QCOMPARE(reportText("reportresult"), QStringLiteral("Ann won 1–0 · best of 1"));
    QTRY_COMPARE(QGuiApplication::focusWindow(), Scoreboard::window(report)->windowHandle());

    // Closed, the report hands the keys back to End of Game, still open.
    Scoreboard::window(report)->close();
    QVERIFY(!shown(report));
    QVERIFY(shown(endOfGame));
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QVERIFY(!m_board->exitCode());
}

void TestReport::oneToThirtyFiveFrames_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("one frame") << 1;
    QTest::newRow("35 frames") << 35;
}

void TestReport::oneToThirtyFiveFrames()
{
    QFETCH(int, frames);
    m_board->startGame();
    seeded::onRecord(seeded::framesOf(frames));
    reportFromPastGames(1);

    QTableWidget *table = tableOf("reportframes");
    QCOMPARE(table->rowCount(), frames);
    QCOMPARE(row("reportframes", frames - 1).mid(0, 4),
             (QStringList{QString::number(frames), "• 8", "0", "Ann Carter"}));
    // The last frame is charted and in view; a long game scrolls.
    QCOMPARE(chartFrame(), frames);
    QTRY_VERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(frames - 1, 0))));
    QCOMPARE(table->verticalScrollBar()->maximum() > 0, frames > 20);
    clickRow(table, frames - 1 > 0 ? frames - 2 : 0);
    QCOMPARE(chartFrame(), std::max(frames - 1, 1));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"

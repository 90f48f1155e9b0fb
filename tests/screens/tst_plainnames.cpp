// Names that look like markup are shown as they were typed, in every window
// that shows one, in every tooltip and for screen readers: an image named in
// one is never read (a name of "<img src="/dev/zero">" once filled the memory
// as the report opened), a name never draws a heading of its own, and an
// entity is its letters. So are a path and an address in the menu bar's
// notes and in Past Games.

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "ApplicationTesting.h"
#include "Audience.h"
#include "Boxes.h"
#include "Button.h"
#include "ColourLabel.h"
#include "FitLabel.h"
#include "JsonRecord.h"
#include "Main.h"
#include "Play.h"
#include "Report.h"
#include "SeededGames.h"
#include "Seen.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

// The report window, once the program has made it.
TReportScreen *reportScreen()
{
    return Scoreboard::findWindow<TReportScreen>(QStringLiteral("ReportScreen"));
}

const QString bea = QStringLiteral("Bea");
const QString pastGames = QStringLiteral("PastGamesScreen");
const QString ellipsis(QChar(0x2026));
const BoxAnswers::Keys enter{Qt::Key_Return};

QString accessibleText(QWidget *control, QAccessible::Text which)
{
    return QAccessible::queryAccessibleInterface(control)->text(which);
}

// A text shown whole, or cut short with "…" where it has no room.
bool wholeOrCut(const QString &shown, const QString &whole)
{
    return shown == whole || (shown.endsWith(ellipsis) && whole.startsWith(shown.chopped(1)));
}

// A control that shows a text, cut short or not: its tooltip, when it was
// cut short, reads whole and as typed, and so does what screen readers hear
// of it; when it was not, there is none.
void expectWholeWhenCut(QWidget *control, const QString &whole, bool cutShort)
{
    const QString tip = seen::toolTipOf(control);
    QCOMPARE(tip, cutShort ? whole : QString());
    QCOMPARE(accessibleText(control, QAccessible::Description), tip);
}

void expectLabelShowsWhole(ColourLabel *label, const QString &text)
{
    QCOMPARE(label->text(), text);
    expectWholeWhenCut(label, text, label->shownText() != text);
}

ColourLabel *colourLabel(const QString &window, const char *name)
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(window, QString::fromLatin1(name)));
}

QLabel *label(const QString &window, const char *name)
{
    return qobject_cast<QLabel *>(Scoreboard::control(window, QString::fromLatin1(name)));
}

// A game of Cy and the name, played elsewhere and kept as a record's file.
QString recordFile(const QTemporaryDir &folder, const QString &name)
{
    scoring::GameSetup setup = seeded::setup("Cy", "", 2);
    setup.player2name = name.toStdString();
    seeded::Steps steps(setup, QDateTime(QDate(2026, 12, 5), QTime(19, 0)));
    steps.then(1, {seeded::red, seeded::black, seeded::endFrame, seeded::closeFrame});
    QString error;
    const QString file = folder.filePath(QStringLiteral("record.json"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(report::toJson(steps.events(), error)) <= 0)
        qWarning("%s cannot be written: %s", qPrintable(file), qPrintable(error));
    return file;
}

} // namespace

class TestPlainNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_board.reset(); }

    void theMainScreenAndItsWindows_data() { hostileNames(); }
    void theMainScreenAndItsWindows();
    void theReport_data() { hostileNames(); }
    void theReport();
    void pastGamesAndItsQuestion_data() { hostileNames(); }
    void pastGamesAndItsQuestion();
    void aPathInTheNotes_data();
    void aPathInTheNotes();

private:
    static void hostileNames();
    void startWith(const QString &name);

    std::optional<Scoreboard> m_board;
};

void TestPlainNames::hostileNames()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("an image of /dev/zero") << R"(<img src="/dev/zero">)";
    QTest::newRow("a red heading, the rest a comment") << "<font color=red size=7>FAKE RESULT</font><!--";
    QTest::newRow("bold") << "<b>x</b>";
    QTest::newRow("an entity") << "&amp;";
    QTest::newRow("an entity Qt takes for markup") << "Ann &lt;Ace&gt; Lee";
    // Markup with a blank in it: blanks doubled in a name are made one as
    // the game keeps it (tst_setupwindow).
    QTest::newRow("markup and a blank") << "<i>Ann</i> Lee";
}

void TestPlainNames::startWith(const QString &name)
{
    m_board.emplace();
    m_board->startGame({{"p1nameeditbox", name}, {"p2nameeditbox", bea}});
    QCOMPARE(QString::fromStdString(match().player1name), name);
}

void TestPlainNames::theMainScreenAndItsWindows()
{
    QFETCH(QString, name);
    startWith(name);
    expectLabelShowsWhole(colourLabel(mainScreen, "p1name"), QStringLiteral("0 - ") + name);
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen() && QTest::qWaitForWindowExposed(audienceScreen()));
    QCOMPARE(audienceScreen()->findChild<FitLabel *>(QStringLiteral("audiencep1name"))->text(), name);

    // Level at 0-0: the names are the buttons that settle the frame.
    actions({"endframebutton"});
    auto *button = qobject_cast<Button *>(Scoreboard::control(endOfFrame, QStringLiteral("Button1")));
    QVERIFY(wholeOrCut(button->shownName(), name));
    QCOMPARE(seen::withoutShortcut(button->text()), name);
    QCOMPARE(accessibleText(button, QAccessible::Name), name);
    expectWholeWhenCut(button, name, button->shownName() != name);
    Scoreboard::click(endOfFrame, QStringLiteral("Button1"));
    QTRY_VERIFY(!shown(endOfFrame));

    // Bea breaks off and misses: the foul of the player named.
    actions({"endofbreakbutton"});
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    expectLabelShowsWhole(colourLabel(foul, "Label1"),
                          name + QStringLiteral(" has fouled. How many points is this foul worth?"));
    Scoreboard::type(foul, QStringLiteral("Edit1"), QStringLiteral("4"));
    Scoreboard::click(foul, QStringLiteral("missbox"));
    Scoreboard::key(foul, Qt::Key_Return);
    actions({"again", "miss 4"});

    // The menu bar's warning, and the Frame menu's items.
    auto *warning = Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("missnote"));
    const QString warned = QStringLiteral(": 2 misses \u2014 a third loses the frame");
    QVERIFY2(warning->text().endsWith(warned), qPrintable(warning->text()));
    QCOMPARE(seen::label(warning), warning->text());
    QCOMPARE(seen::toolTipOf(warning), name + warned);
    for (const auto &[item, player] : {std::pair{"actionAwardFrame1", name}, std::pair{"actionAwardFrame2", bea}}) {
        const QString drawn = seen::withoutShortcut(Scoreboard::window(mainScreen)->findChild<QAction *>(item)->text());
        QVERIFY2(wholeOrCut(drawn, QStringLiteral("Award Frame to ") + player), qPrintable(drawn));
    }

    // The scores changed to put the player named ahead, and the frame ended.
    Scoreboard::click(mainScreen, QStringLiteral("changescoresbutton"));
    expectLabelShowsWhole(colourLabel(changeScores, "Label2"), name);
    Scoreboard::type(changeScores, QStringLiteral("Edit1"), QStringLiteral("20"));
    Scoreboard::key(changeScores, Qt::Key_Return);
    QTRY_VERIFY(!shown(changeScores));
    actions({"endframebutton"});
    expectLabelShowsWhole(colourLabel(endOfFrame, "Label1"), name + QStringLiteral(" wins the frame."));
    QCOMPARE(accessibleText(Scoreboard::window(endOfFrame), QAccessible::Description),
             name + QStringLiteral(" wins the frame."));
}

void TestPlainNames::theReport()
{
    QFETCH(QString, name);
    startWith(name);
    actions({"endframebutton"});
    Scoreboard::click(endOfFrame, QStringLiteral("Button1"));
    QTRY_VERIFY(!shown(endOfFrame));
    Scoreboard::key(mainScreen, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(reportScreen() && QTest::qWaitForWindowExposed(reportScreen()));

    // Every line reads as it was written, the names in it as typed.
    for (const QLabel *line : reportScreen()->findChildren<QLabel *>())
        QCOMPARE(seen::label(line), line->text());
    const QString report = QStringLiteral("ReportScreen");
    QCOMPARE(label(report, "reportnames")->text(), name + QStringLiteral(" v Bea"));
    auto *frames = qobject_cast<QTableWidget *>(Scoreboard::control(report, QStringLiteral("reportframes")));
    QCOMPARE(frames->horizontalHeaderItem(1)->text(), name);
    QCOMPARE(frames->item(0, 3)->text(), name);
    // The tooltips of the scores say how they were won, in words.
    QCOMPARE(seen::toolTipOf(frames, frames->model()->index(0, 1)),
             QStringLiteral("7, broke off, on the re-spotted black"));
    const QModelIndex first = frames->model()->index(0, 0);
    QTest::mouseClick(frames->viewport(), Qt::LeftButton, {}, frames->visualRect(first).center());
    QVERIFY2(label(report, "reportcharttitle")->text().startsWith(QStringLiteral("Frame 1: won by ") + name),
             qPrintable(label(report, "reportcharttitle")->text()));
    // Painted whole, the chart with its key included.
    QVERIFY(!reportScreen()->grab().isNull());
}

void TestPlainNames::pastGamesAndItsQuestion()
{
    QFETCH(QString, name);
    QTemporaryDir files;
    const QString record = recordFile(files, name);
    Scoreboard::Start start;
    start.realBoxes = true;
    m_board.emplace(start);
    m_board->startGame({{"p1nameeditbox", QStringLiteral("Ann")}, {"p2nameeditbox", bea}});

    // Put on record from a file, as Game > Open Record... does.
    application::setFileHook([record](const QString &) { return record; });
    BoxAnswers notice({enter});
    fromGameMenu("actionOpenRecord", Qt::Key_O);
    application::setFileHook({});
    QTRY_VERIFY(notice.allAnswered());
    const QString players = QStringLiteral("Cy v ") + name;
    QCOMPARE(notice.answered().front().shown, players + QStringLiteral(" is on record as game 2."));

    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    auto *list = qobject_cast<QTableView *>(Scoreboard::control(pastGames, QStringLiteral("pastgameslist")));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    const QModelIndex played = list->model()->index(1, 1);
    QCOMPARE(played.data().toString(), players);
    QCOMPARE(seen::toolTipOf(list, played), players);
    const QModelIndex result = list->model()->index(1, 2);
    QCOMPARE(seen::toolTipOf(list, result), result.data().toString());

    // Its report, then the question before it is deleted, answered No.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(played).center());
    Scoreboard::key(pastGames, Qt::Key_Return);
    QVERIFY(reportScreen() && QTest::qWaitForWindowExposed(reportScreen()));
    QCOMPARE(seen::label(label(QStringLiteral("ReportScreen"), "reportnames")), players);
    reportScreen()->close();
    BoxAnswers question({enter});
    Scoreboard::click(pastGames, QStringLiteral("deletebutton"));
    QTRY_VERIFY(question.allAnswered());
    const BoxAnswers::Box &asked = question.answered().front();
    QCOMPARE(asked.name, QStringLiteral("ConfirmMessage"));
    QVERIFY2(asked.shown.startsWith(QStringLiteral("Delete the game ") + players + u','), qPrintable(asked.shown));
    QCOMPARE(asked.shown, asked.text);
    QCOMPARE(list->model()->rowCount(), 2);
}

void TestPlainNames::aPathInTheNotes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("bold") << "<b>games</b>";
    QTest::newRow("an entity Qt takes for markup") << "&lt;games&gt;";
}

void TestPlainNames::aPathInTheNotes()
{
    // A games file that cannot be used, in a folder of that name: the
    // reason names the file.
    QFETCH(QString, folder);
    QTemporaryDir root;
    const QString games = root.filePath(folder);
    QVERIFY(QDir().mkpath(games));
    QFile damaged(QDir(games).filePath(QStringLiteral("games.db")));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("not a database, whatever its name") > 0);
    damaged.close();
    Scoreboard::Start start;
    start.dataFolder = games;
    m_board.emplace(start);
    const QStringList notices = m_board->takeNotices();
    QVERIFY2(notices.size() == 1 && notices.front().contains(games), qPrintable(notices.join(u'\n')));

    auto *saving = Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("savingnote"));
    QTRY_COMPARE(saving->text(), QStringLiteral("Not saved"));
    const QString why = seen::toolTipOf(saving);
    QVERIFY2(why.startsWith(QStringLiteral("Games are not being saved: ")) && why.contains(games), qPrintable(why));
    QCOMPARE(accessibleText(saving, QAccessible::Description), why);

    m_board->startGame();
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    QLabel *note = label(pastGames, "pastgamesnote");
    QVERIFY2(note->text().contains(games), qPrintable(note->text()));
    QCOMPARE(seen::label(note), note->text());
}

QTEST_MAIN(TestPlainNames)
#include "tst_plainnames.moc"

// Names of 200 characters in every window that shows one: the name gives way
// with "…" and the words around it stay whole; the audience display sets it
// no smaller than 40 % of its usual size; tooltips and screen readers keep
// the whole name. And the rule itself: which part of a text gives way, and
// how far.

#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QTableView>

#include "Audience.h"
#include "Button.h"
#include "ColourLabel.h"
#include "FitLabel.h"
#include "GiveWay.h"
#include "Play.h"
#include "SeededGames.h"

using namespace play;

namespace {

// The audience display, once the program has made it.
TAudienceScreen *audienceScreen()
{
    return Scoreboard::findWindow<TAudienceScreen>(QStringLiteral("AudienceScreen"));
}

const QString ellipsis = QString(giveway::ellipsis);

// A name of 200 characters, in words, as a long name is typed.
QString nameOf200(const QString &word)
{
    QString name;
    while (name.size() < 200)
        name += word + QLatin1Char(' ');
    name.truncate(200);
    return name.trimmed().leftJustified(200, QLatin1Char('x'));
}

const QString longAnn = nameOf200(QStringLiteral("Annabel"));
const QString longBea = nameOf200(QStringLiteral("Beatrix"));

ColourLabel *label(const QString &window, const QString &name)
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(window, name));
}

QString accessibleText(QWidget *control, QAccessible::Text which)
{
    return QAccessible::queryAccessibleInterface(control)->text(which);
}

// A label whose name gave way: the start of the name, "…", and the words
// after it whole; the whole text in its tooltip and for screen readers.
void expectGivenWay(ColourLabel *shown, const QString &name, const QString &after)
{
    const QString text = shown->shownText();
    QCOMPARE(shown->text(), name + after);
    QVERIFY2(text.endsWith(ellipsis + after), qPrintable(text));
    QVERIFY2(text.size() > after.size() + 1 && name.startsWith(text.chopped(after.size() + 1)), qPrintable(text));
    QCOMPARE(shown->toolTip(), shown->text());
    QCOMPARE(accessibleText(shown, QAccessible::Name), shown->text());
}

// The texts in the table below mark the parts that give way in brackets.
QString unmarked(const QString &marked)
{
    return QString(marked).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

QList<giveway::Span> partsOf(const QString &marked)
{
    QList<giveway::Span> parts;
    qsizetype removed = 0;
    for (qsizetype at = marked.indexOf(QLatin1Char('[')); at >= 0; at = marked.indexOf(QLatin1Char('['), at + 1)) {
        const qsizetype end = marked.indexOf(QLatin1Char(']'), at);
        parts.append({at - removed, end - at - 1});
        removed += 2;
    }
    return parts;
}

} // namespace

class TestLongNames : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void theNamesGiveWayEvenly_data();
    void theNamesGiveWayEvenly();
    void endOfFrameKeepsItsWords();
    void foulKeepsItsQuestion();
    void foulCutsOnlyANameThatCannotFit_data();
    void foulCutsOnlyANameThatCannotFit();
    void changeScoresKeepsItsEntriesClear();
    void pastGamesKeepsTheResultInView();
    void theAudienceDisplaySetsANameLargeEnough_data();
    void theAudienceDisplaySetsANameLargeEnough();

private:
    void startWithLongNames();

    std::optional<Scoreboard> m_board;
};

void TestLongNames::startWithLongNames()
{
    m_board->startGame({{"p1nameeditbox", longAnn}, {"p2nameeditbox", longBea}});
}

void TestLongNames::theNamesGiveWayEvenly_data()
{
    // The room is counted in characters here; the windows measure pixels.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    QTest::newRow("it fits") << "[Ann] v [Bea]" << 9 << "Ann v Bea";
    QTest::newRow("the name gives way, the words stay")
        << "[Alexandra] wins the frame." << 20 << "Ale… wins the frame.";
    QTest::newRow("the longer name gives way first") << "[Ann] v [Konstantina]" << 12 << "Ann v Konst…";
    QTest::newRow("both names give way alike") << "[Alexandra] v [Konstantina]" << 11 << "Ale… v Kon…";
    QTest::newRow("no blank before the ellipsis") << "[Ann Bea] won" << 9 << "Ann… won";
    QTest::newRow("a letter and its mark stay together") << "[C\u0327elik] won" << 6 << "… won";
    QTest::newRow("nothing fits: the words stay") << "[Ann] v [Bea]" << 2 << "… v …";
    QTest::newRow("no name: nothing gives way") << "Best of 5" << 4 << "Best of 5";
}

void TestLongNames::theNamesGiveWayEvenly()
{
    QFETCH(QString, marked);
    QFETCH(int, room);
    QFETCH(QString, shown);
    const auto fits = [room](const QString &text) { return text.size() <= room; };
    QCOMPARE(giveway::fitted(unmarked(marked), partsOf(marked), fits), shown);
}

void TestLongNames::endOfFrameKeepsItsWords()
{
    startWithLongNames();
    // Level at 0-0: the names are the buttons that settle the frame.
    actions({"endframebutton"});
    for (const char *name : {"Button1", "Button2"}) {
        auto *button = qobject_cast<Button *>(Scoreboard::control(endOfFrame, QString::fromLatin1(name)));
        const QString whole = button == Scoreboard::control(endOfFrame, "Button1") ? longAnn : longBea;
        QVERIFY(button->isVisible());
        QVERIFY2(button->shownName().endsWith(ellipsis) && whole.startsWith(button->shownName().chopped(1)),
                 qPrintable(button->shownName()));
        QVERIFY(button->fontMetrics().horizontalAdvance(button->shownName()) < button->width());
        QCOMPARE(button->toolTip(), whole);
        QCOMPARE(accessibleText(button, QAccessible::Name), whole);
    }
    Scoreboard::click(endOfFrame, "Button1");
    QTRY_VERIFY(!shown(endOfFrame));

    // Won on the scores by Bea, who breaks off the second frame: the message
    // keeps "wins the frame."
    actions({"red", "endframebutton"});
    QVERIFY(shown(endOfFrame));
    ColourLabel *message = label(endOfFrame, "Label1");
    expectGivenWay(message, longBea, QStringLiteral(" wins the frame."));
    QCOMPARE(accessibleText(Scoreboard::window(endOfFrame), QAccessible::Description), message->text());
}

void TestLongNames::foulCutsOnlyANameThatCannotFit_data()
{
    QTest::addColumn<QString>("name");
    // Each wraps the question to two lines, the blank after its first line
    // hanging past the label's edge, or comes from a face standing in.
    QTest::newRow("two short words") << QStringLiteral("Ann Carter");
    QTest::newRow("Chinese") << QStringLiteral("\u9648\u660e");
    QTest::newRow("one long word") << QStringLiteral("Annabel-Carter-Smithson");
}

void TestLongNames::foulCutsOnlyANameThatCannotFit()
{
    QFETCH(QString, name);
    m_board->startGame({{"p1nameeditbox", name}});
    Scoreboard::click(mainScreen, "foulbutton");
    const ColourLabel *question = label(foul, "Label1");
    QCOMPARE(question->shownText(), name + QStringLiteral(" has fouled. How many points is this foul worth?"));
    QCOMPARE(question->toolTip(), QString());
}

void TestLongNames::foulKeepsItsQuestion()
{
    startWithLongNames();
    Scoreboard::click(mainScreen, "foulbutton");
    QVERIFY(shown(foul));
    expectGivenWay(label(foul, "Label1"), longAnn, QStringLiteral(" has fouled. How many points is this foul worth?"));
}

void TestLongNames::changeScoresKeepsItsEntriesClear()
{
    startWithLongNames();
    Scoreboard::click(mainScreen, "changescoresbutton");
    QVERIFY(shown(changeScores));
    const int entriesLeft = Scoreboard::control(changeScores, "Edit1")->x();
    for (const auto &[labelName, name] : {std::pair{"Label2", longAnn}, std::pair{"Label3", longBea}}) {
        ColourLabel *shownName = label(changeScores, QString::fromLatin1(labelName));
        expectGivenWay(shownName, name, QString());
        QVERIFY2(shownName->geometry().right() < entriesLeft, labelName);
    }
    QCOMPARE(label(changeScores, "Label4")->shownText(), QStringLiteral("Reds on Table"));
}

void TestLongNames::pastGamesKeepsTheResultInView()
{
    startWithLongNames();
    scoring::GameSetup longNames;
    longNames.player1name = longAnn.toStdString();
    longNames.player2name = longBea.toStdString();
    longNames.firstto = 1;
    seeded::Steps won(longNames, QDateTime(QDate(2026, 12, 5), QTime(19, 0)));
    won.then(1, {seeded::red, seeded::black, seeded::endFrame, seeded::closeFrame});
    seeded::onRecord(won);
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(QStringLiteral("PastGamesScreen")));

    auto *list = qobject_cast<QTableView *>(Scoreboard::control(QStringLiteral("PastGamesScreen"), "pastgameslist"));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    // Every column in view, the result and the state included.
    const QHeaderView *columns = list->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column)
        QVERIFY2(columns->sectionViewportPosition(column) + columns->sectionSize(column) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                                .arg(column)
                                .arg(columns->sectionViewportPosition(column) + columns->sectionSize(column))
                                .arg(list->viewport()->width())));
    // The cells keep the whole names for their tooltips and screen readers;
    // the game won is listed under the game in play.
    const QModelIndex result = list->model()->index(1, 2);
    QCOMPARE(result.data(Qt::ToolTipRole).toString(), longAnn + QStringLiteral(" won 1–0 (best of 1)"));
    QCOMPARE(list->model()->index(1, 1).data(Qt::ToolTipRole).toString(), longAnn + QStringLiteral(" v ") + longBea);
}

void TestLongNames::theAudienceDisplaySetsANameLargeEnough_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 by 360") << QSize(640, 360);
    QTest::newRow("1024 by 768") << QSize(1024, 768);
    QTest::newRow("1920 by 1080") << QSize(1920, 1080);
}

void TestLongNames::theAudienceDisplaySetsANameLargeEnough()
{
    QFETCH(QSize, size);
    m_board->startGame({{"p1nameeditbox", longAnn}, {"p2nameeditbox", QStringLiteral("Bea")}});
    Scoreboard::key(mainScreen, Qt::Key_F2);
    QVERIFY(audienceScreen() && QTest::qWaitForWindowExposed(audienceScreen()));
    audienceScreen()->resize(size);
    const auto *name = audienceScreen()->findChild<FitLabel *>(QStringLiteral("audiencep1name"));
    const auto *usual = audienceScreen()->findChild<FitLabel *>(QStringLiteral("audiencep2name"));
    QVERIFY2(name->fittedFont().pixelSize() * 10 >= usual->fittedFont().pixelSize() * 4,
             qPrintable(QStringLiteral("%1 px beside %2 px")
                            .arg(name->fittedFont().pixelSize())
                            .arg(usual->fittedFont().pixelSize())));
    QVERIFY2(name->shownText().endsWith(ellipsis) && longAnn.startsWith(name->shownText().chopped(1)),
             qPrintable(name->shownText()));
    QVERIFY(name->neededSize().width() <= name->width());
    QCOMPARE(name->text(), longAnn);
    QCOMPARE(accessibleText(const_cast<FitLabel *>(name), QAccessible::Name), QStringLiteral("Player 1 name"));
    QCOMPARE(accessibleText(const_cast<FitLabel *>(name), QAccessible::Value), longAnn);
}

QTEST_MAIN(TestLongNames)
#include "tst_longnames.moc"

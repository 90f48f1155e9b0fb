// The players' names on the main screen: in any script every letter shows,
// whole and on the line of the other texts.

#include <QRawFont>
#include <QTest>

#include "ColourLabel.h"
#include "Play.h"
#include "Scoreboard.h"

namespace {

using namespace play;

ColourLabel *label(const QString &name)
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(mainScreen, name));
}

// Where the painted letters leave ink, in the label's coordinates.
QRectF inkOf(const ColourLabel *shown)
{
    QRectF ink;
    for (const QGlyphRun &run : shown->glyphRuns())
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            ink |= run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
    return ink;
}

// The baselines the letters stand on, in the container's coordinates.
QSet<qreal> baselinesOf(const ColourLabel *shown)
{
    QSet<qreal> baselines;
    for (const QGlyphRun &run : shown->glyphRuns())
        for (const QPointF &place : run.positions())
            baselines << shown->y() + place.y();
    return baselines;
}

// Every letter drawn by some face, none by the box of a missing one, and all
// of it inside the label.
void expectWholeLetters(const ColourLabel *shown)
{
    for (const QGlyphRun &run : shown->glyphRuns())
        QVERIFY2(!run.glyphIndexes().contains(0),
                 qPrintable(shown->objectName() + ": a letter missing from " + run.rawFont().familyName()));
    const QRectF ink = inkOf(shown);
    QVERIFY2(QRectF(shown->rect()).contains(ink),
             qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6x%7")
                            .arg(shown->objectName())
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(shown->width()).arg(shown->height())));
}

} // namespace

class TestNames : public QObject {
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void namesInAnyScriptShowWhole_data();
    void namesInAnyScriptShowWhole();

private:
    std::optional<Scoreboard> m_board;
};

void TestNames::namesInAnyScriptShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("accented Latin") << QStringLiteral("Åsa Çelik-Ørn");
    QTest::newRow("a cedilla typed as a mark of its own") << QStringLiteral("C\u0327elik");
    QTest::newRow("Greek") << QStringLiteral("Ἀθηνᾶ Νίκου");
    QTest::newRow("Cyrillic") << QStringLiteral("Ёлкин Йордан");
    QTest::newRow("Chinese") << QStringLiteral("王小明");
    QTest::newRow("Korean") << QStringLiteral("김민준");
}

void TestNames::namesInAnyScriptShowWhole()
{
    QFETCH(QString, name);
    ColourLabel *one = label("p1name");
    ColourLabel *two = label("p2name");
    // The designed names are plain Latin: their baselines are those of the
    // top bar.
    const QSet<qreal> designedOne = baselinesOf(one);
    const QSet<qreal> designedTwo = baselinesOf(two);
    QCOMPARE(designedOne.size(), 1);
    QCOMPARE(designedOne, designedTwo);

    m_board->startGame({{"p1nameeditbox", name}, {"p2nameeditbox", name}});
    QCOMPARE(one->text(), "0 - " + name);
    QCOMPARE(two->text(), name + " - 0");
    const QRect topBar = Scoreboard::control(mainScreen, "TopPanel")->rect();
    for (ColourLabel *shown : {one, two}) {
        expectWholeLetters(shown);
        QCOMPARE(baselinesOf(shown), designedOne);
        QVERIFY2(topBar.contains(shown->geometry()), qPrintable(shown->objectName()));
    }
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"

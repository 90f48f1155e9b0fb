// The players' names on the main screen: in any script every letter shows,
// whole and on the line of the other texts, and a long name gives way before
// the frames won and the lead's margin, while everything that reads the
// labels still gets the whole name.

#include <QAccessible>
#include <QRawFont>
#include <QTest>

#include "ColourLabel.h"
#include "Panel.h"
#include "Play.h"
#include "Scoreboard.h"

namespace {

using namespace play;

// qobject_cast gives null when the control found under that name is not a ColourLabel, so a
// renamed or retyped control fails at its first use.
ColourLabel *label(const QString &name)
{
    return qobject_cast<ColourLabel *>(Scoreboard::control(mainScreen, name));
}

// Where the painted letters leave ink, in the label's coordinates.
QRectF inkOf(const ColourLabel *shown)
{
    // Starts as a null rectangle, which the union drops, so the first glyph sets the box and a
    // label with no glyphs gives a null rectangle. Each glyph's bounding rectangle is relative to
    // its pen position on the baseline, hence the translation by that glyph's position.
    QRectF ink;
    for (const QGlyphRun &run : shown->glyphRuns())
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            ink |= run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
    return ink;
}

// The baselines the letters stand on, in the container's coordinates.
QSet<qreal> baselinesOf(const ColourLabel *shown)
{
    // The label's y is added so that baselines from both labels are in one frame and can be
    // compared; as a set, a line of letters on one baseline counts once.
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
    // Glyph index 0 is a font's missing-glyph box, so any 0 means no face had that letter.
    for (const QGlyphRun &run : shown->glyphRuns())
        QVERIFY2(!run.glyphIndexes().contains(0),
                 qPrintable(shown->objectName() + ": a letter missing from " + run.rawFont().familyName()));
    const QRectF ink = inkOf(shown);
    QVERIFY2(QRectF(shown->rect()).contains(ink), qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6x%7")
                                                                 .arg(shown->objectName())
                                                                 .arg(ink.x())
                                                                 .arg(ink.y())
                                                                 .arg(ink.width())
                                                                 .arg(ink.height())
                                                                 .arg(shown->width())
                                                                 .arg(shown->height())));
}

QString readOut(const ColourLabel *shown)
{
    // queryAccessibleInterface takes a non-const object, hence the cast; the Value text is what a
    // screen reader gets.
    return QAccessible::queryAccessibleInterface(const_cast<ColourLabel *>(shown))->text(QAccessible::Value);
}

const QString ellipsis(QChar(0x2026));
const QString longName1 = QStringLiteral("Alexandra Montgomery-Ray");     // 24 letters
const QString longName2 = QStringLiteral("Konstantina Papadopoulou-Ray"); // 28 letters

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    // A fresh Scoreboard for each test function and data row keeps one row's game from reaching
    // the next.
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void namesInAnyScriptShowWhole_data();
    void namesInAnyScriptShowWhole();
    void longNamesGiveWayToTheFrames_data();
    void longNamesGiveWayToTheFrames();
    void theLeadKeepsItsMargin_data();
    void theLeadKeepsItsMargin();

private:
    std::optional<Scoreboard> m_board;
};

void TestNames::namesInAnyScriptShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("accented Latin") << QStringLiteral("Åsa Çelik-Ørn");
    // The cedilla is a separate combining character here, so it must be drawn onto the C by the
    // same face rather than show as a box.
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
    // The designed texts must stand on exactly one shared baseline, or comparing the new names
    // against them below would prove nothing.
    QCOMPARE(designedOne.size(), 1);
    QCOMPARE(designedOne, designedTwo);

    m_board->startGame({{"p1nameeditbox", name}, {"p2nameeditbox", name}});
    QCOMPARE(one->text(), "0 - " + name);
    QCOMPARE(two->text(), name + " - 0");
    const QRect topBar = Scoreboard::control(mainScreen, "TopPanel")->rect();
    for (ColourLabel *shown : {one, two}) {
        // The name must be shown unshortened, so the ink check below covers every letter.
        QCOMPARE(shown->shownText(), shown->text());
        expectWholeLetters(shown);
        QCOMPARE(baselinesOf(shown), designedOne);
        QVERIFY2(topBar.contains(shown->geometry()), qPrintable(shown->objectName()));
    }
}

// clang-format off
void TestNames::longNamesGiveWayToTheFrames_data()
{
    QTest::addColumn<QString>("firstTo");
    QTest::addColumn<QString>("wonBy1");
    QTest::addColumn<QString>("wonBy2");
    QTest::addColumn<QString>("frames");
    // The bracketed figure is the frames the match can last, 2 × firstTo − 1: first to 3 gives 5,
    // first to 60 gives 119, the widest caption the names must clear.
    QTest::newRow("a fresh match") << "3" << "0" << "0" << "0 (5) 0";
    QTest::newRow("far into a long match") << "60" << "58" << "57" << "58 (119) 57";
}
// clang-format on

void TestNames::longNamesGiveWayToTheFrames()
{
    QFETCH(QString, firstTo);
    QFETCH(QString, wonBy1);
    QFETCH(QString, wonBy2);
    QFETCH(QString, frames);
    Scoreboard::click(setup, "Button1"); // "More..."
    m_board->startGame({{"p1nameeditbox", longName1},
                        {"p2nameeditbox", longName2},
                        {"firsttoeditbox", firstTo},
                        {"p1frameswoneditbox", wonBy1},
                        {"p2frameswoneditbox", wonBy2}});
    auto *topBar = qobject_cast<Panel *>(Scoreboard::control(mainScreen, "TopPanel"));
    QCOMPARE(topBar->text(), frames);
    // captionRect is where the frames caption is drawn; the strict comparisons below let neither
    // name touch it.
    const QRect framesWonShown = topBar->captionRect();

    ColourLabel *one = label("p1name");
    ColourLabel *two = label("p2name");
    QCOMPARE(one->text(), "0 - " + longName1);
    QCOMPARE(two->text(), longName2 + " - 0");
    QVERIFY2(one->geometry().right() < framesWonShown.left(), qPrintable(one->shownText()));
    QVERIFY2(two->geometry().left() > framesWonShown.right(), qPrintable(two->shownText()));
    // The names give way; the scores beside them stay.
    QVERIFY(one->shownText().startsWith("0 - Alex") && one->shownText().endsWith(ellipsis));
    QVERIFY(two->shownText().startsWith("Konst") && two->shownText().endsWith(ellipsis + " - 0"));
    for (ColourLabel *shown : {one, two}) {
        expectWholeLetters(shown);
        // The tooltip and the accessible value both keep the whole text, however short the shown
        // one is.
        QCOMPARE(shown->toolTip(), shown->text());
        QCOMPARE(readOut(shown), shown->text());
    }
}

void TestNames::theLeadKeepsItsMargin_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    // Swapping the two names gives each side of the bar the longer one; the single long word has
    // no space to break at.
    QTest::newRow("24 and 28 letters") << longName1 << longName2;
    QTest::newRow("28 and 24 letters") << longName2 << longName1;
    QTest::newRow("one long word") << QStringLiteral("Wolfeschlegelsteinhausenberger") << longName1;
}

void TestNames::theLeadKeepsItsMargin()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    m_board->startGame({{"p1nameeditbox", name1}, {"p2nameeditbox", name2}});
    // Red 1, black 7, red 1, pink 6 give player one 15 points to player two's 0, the margin the
    // labels below must show.
    actions({"red", "blackball", "red", "pinkball"});
    const auto expectTheMarginShown = [](ColourLabel *lead, const QString &name, const QString &margin) {
        QCOMPARE(lead->text(), name + margin);
        QVERIFY2(lead->shownText().endsWith(margin), qPrintable(lead->shownText()));
        expectWholeLetters(lead);
        QCOMPARE(readOut(lead), lead->text());
        // The tooltip is checked only when the text was shortened.
        if (lead->shownText() != lead->text())
            QCOMPARE(lead->toolTip(), lead->text());
    };
    expectTheMarginShown(label("Label15"), name1, " leading by 15");
    // Ending the break hands the table to player two, whose label then states the same margin of
    // 15 from the trailing side.
    actions({"endofbreakbutton"});
    expectTheMarginShown(label("Label18"), name2, " trailing by 15");
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"

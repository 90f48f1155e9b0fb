// Thai and Chinese texts cut short by the script's own rules in every control
// that cuts a text too long for it with "…": narrowed a pixel at a time,
// each control shows the text whole, or its beginning up to a point where a
// reader's letter ends (a Thai consonant keeps the vowels and tone marks
// above and below it; Chinese is cut between characters) followed by "…",
// the whole text in its tooltip. A cut inside a cluster would show a bare
// consonant, or a mark floating over a dotted circle.

#include <QTextBoundaryFinder>
#include <QtTest>

#include <functional>

#include "Button.h"
#include "ColourLabel.h"
#include "FitLabel.h"
#include "GiveWay.h"
#include "GroupBox.h"
#include "fonts.h"

namespace {

constexpr QChar ellipsis = giveway::ellipsis;

// What is wrong with the text as shown in place of the whole: nothing when it
// is whole, or its beginning cut between two of a reader's letters, with
// "…" after it.
QString faultOfCut(const QString &whole, const QString &shown)
{
    if (shown == whole)
        return {};
    if (!shown.endsWith(ellipsis))
        return QStringLiteral("cut with no \"…\"");
    const QString head = shown.chopped(1);
    if (!whole.startsWith(head))
        return QStringLiteral("not the text's beginning");
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, whole);
    letters.setPosition(head.size());
    if (!letters.isAtBoundary())
        return QStringLiteral("cut inside a letter, before \"%1\"").arg(whole.mid(head.size(), 1));
    return {};
}

// A control narrowed to a width: the text it shows there, and its tooltip.
struct Shown
{
    QString text;
    QString toolTip;
};
using Narrowed = std::function<Shown(int width)>;

} // namespace

class TestScriptCuts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void cutBetweenLetters_data();
    void cutBetweenLetters();

private:
    // Narrows the control from `widest` a pixel at a time until nothing but
    // "…" is left, checking each text shown; `tipped`: whether the tooltip
    // must hold the whole text.
    static void narrow(const QString &control, const QString &whole, int widest, const Narrowed &at,
                       bool tipped = true);
    std::unique_ptr<QWidget> m_window;
};

void TestScriptCuts::init()
{
    // Shown, so that each control hears of its new size at once.
    m_window = std::make_unique<QWidget>();
    m_window->resize(700, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestScriptCuts::narrow(const QString &control, const QString &whole, int widest, const Narrowed &at, bool tipped)
{
    int cuts = 0;
    for (int width = widest; width > 0; --width) {
        const Shown shown = at(width);
        const QString where = QStringLiteral("%1 %2 px wide shows \"%3\": ").arg(control).arg(width).arg(shown.text);
        const QString fault = faultOfCut(whole, shown.text);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        if (shown.text == whole)
            continue;
        ++cuts;
        QVERIFY2(!tipped || shown.toolTip.contains(whole), qPrintable(where + "the tooltip is " + shown.toolTip));
        if (shown.text.size() == 1) // "…" alone
            break;
    }
    QVERIFY2(cuts > 0, qPrintable(control + QStringLiteral(" never cut ") + whole));
}

void TestScriptCuts::cutBetweenLetters_data()
{
    QTest::addColumn<QString>("text");
    // Captions of the program in Thai: vowels above and below their
    // consonants, tone marks stacked over them, SARA AM (ำ).
    QTest::newRow("Thai: the possible break") << QStringLiteral("เบรกที่เป็นไปได้");
    QTest::newRow("Thai: the scoring information") << QStringLiteral("ข้อมูลคะแนน");
    QTest::newRow("Thai: redo") << QStringLiteral("ทำขั้นตอนที่ย้อนไปกลับมาอีกครั้ง");
    QTest::newRow("Thai: snookers required") << QStringLiteral("สนุ้กเกอร์ที่ต้องการ");
    QTest::newRow("Thai: play again after a foul") << QStringLiteral("ให้แทงใหม่ หลังฟาวล์");
    QTest::newRow("Thai: the report of the game in play") << QStringLiteral("เปิดรายงานของเกมที่กำลังเล่น");
    QTest::newRow("Thai name") << QStringLiteral("สมศักดิ์ ใจดีกว่าทุกคน");
    QTest::newRow("Chinese: freeball potted") << QStringLiteral("自由球进袋");
    QTest::newRow("Chinese: the game's state") << QStringLiteral("未完成，局数 0–0，第 1 局进行中");
    QTest::newRow("Chinese with a Latin name") << QStringLiteral("Ann Carter 领先 16 分");
}

void TestScriptCuts::cutBetweenLetters()
{
    QFETCH(QString, text);
    QWidget *window = m_window.get();

    auto *caption = new Button(window, QStringLiteral("caption"), QRect(0, 0, 300, 26), text);
    caption->show();
    const int captionWidest = QFontMetrics(caption->font()).horizontalAdvance(text) + 40;
    narrow(QStringLiteral("a button"), text, captionWidest, [caption](int width) {
        caption->resize(width, 26);
        caption->grab(); // painted, which sets its tooltip once it cuts
        return Shown{caption->shownCaption(), caption->toolTip()};
    });

    auto *named = new Button(window, QStringLiteral("named"), QRect(0, 30, 300, 26), QString());
    named->setNameCaption(text);
    named->show();
    narrow(QStringLiteral("a button showing a name"), text, captionWidest, [named](int width) {
        named->resize(width, 26);
        return Shown{named->shownName(), named->toolTip()};
    });

    const QFont face = fonts::tahoma(15);
    auto *group =
        new GroupBox(window, QStringLiteral("group"), QRect(0, 60, 300, 60), {QColor(), face, Qt::black}, text);
    group->show();
    narrow(QStringLiteral("a group box"), text, QFontMetrics(face).horizontalAdvance(text) + 40, [group](int width) {
        group->resize(width, 60);
        group->grab();
        return Shown{group->shownTitle(), group->toolTip()};
    });

    const int labelWidest = QFontMetrics(face).horizontalAdvance(text) + 10;
    auto *boxed = new ColourLabel(window, QStringLiteral("boxed"), QRect(0, 130, 300, 24),
                                  {face, Qt::black, QColor(), Qt::AlignLeft, false, false}, QString());
    boxed->setText(text, {0, text.size()});
    boxed->show();
    narrow(QStringLiteral("a label of a fixed size"), text, labelWidest, [boxed](int width) {
        boxed->resize(width, 24);
        return Shown{boxed->shownText(), boxed->toolTip()};
    });

    auto *growing = new ColourLabel(window, QStringLiteral("growing"), QRect(0, 160, 30, 24),
                                    {face, Qt::black, QColor(), Qt::AlignLeft, false, true}, QString());
    growing->setText(text, {0, text.size()});
    growing->show();
    narrow(QStringLiteral("a label that sizes itself"), text, labelWidest, [growing](int width) {
        growing->setWidthLimit(width);
        return Shown{growing->shownText(), growing->toolTip()};
    });

    // The audience display's, read from afar: set smaller first, and then
    // cut. It takes no pointer, so has no tooltip; screen readers read the
    // whole text.
    auto *afar = new FitLabel(window, QStringLiteral("afar"), Qt::AlignLeft);
    afar->setSmallestShare(0.5);
    afar->setText(text);
    afar->show();
    narrow(
        QStringLiteral("a label read from afar"), text, 1000,
        [afar](int width) {
            afar->place(QRect(0, 190, width, 60), 48);
            return Shown{afar->shownText(), QString()};
        },
        false);
}

QTEST_MAIN(TestScriptCuts)
#include "tst_scriptcuts.moc"

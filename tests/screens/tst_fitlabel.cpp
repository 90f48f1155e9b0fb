// A label for reading from afar repaints only what a new text changes: what
// is on the screen after each change is what the label paints afresh, and a
// digit that changes repaints that digit, not the label.

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "FitLabel.h"

namespace {

// The part of the widget its paints since the last look covered.
class PaintedArea : public QObject
{
public:
    // Watches the widget from the moment it is made, through an event filter.
    explicit PaintedArea(QWidget *widget) { widget->installEventFilter(this); }
    QRegion area() const { return m_area; }
    void clear() { m_area = {}; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds each paint's region, so the area grows until clear().
        if (event->type() == QEvent::Paint)
            m_area += static_cast<QPaintEvent *>(event)->region();
        // Returns false so the label still gets and handles its own paint.
        return false;
    }

private:
    QRegion m_area;
};

QImage onScreen(QWidget *window)
{
    // What the window system shows for the window, as against what the widget would draw now.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage paintedAfresh(QWidget *window)
{
    // grab renders the whole widget afresh; both images are converted to RGB32 so they compare by
    // pixels, not by format.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int areaOf(const QRegion &region)
{
    int area = 0;
    // A QRegion's rectangles do not overlap, so their areas add up to the region's.
    for (const QRect &rect : region)
        area += rect.width() * rect.height();
    return area;
}

} // namespace

class TestFitLabel : public QObject
{
    Q_OBJECT

private slots:
    void theScreenShowsEveryTextWhole_data();
    void theScreenShowsEveryTextWhole();
    void aDigitThatChangesRepaintsThatDigit();
};

void TestFitLabel::theScreenShowsEveryTextWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("texts");

    const int centred = Qt::AlignHCenter;
    // Each text follows the last, so each step repaints only what changed, from 0 to 1 and from 99
    // to empty among them.
    QTest::newRow("a score") << QSize(402, 280) << 219 << centred
                             << QStringList{"0", "1", "8", "9", "10", "17", "18", "26", "27", "100", "99", "", "7"};
    QTest::newRow("a break in words") << QSize(402, 93) << 64 << centred
                                      << QStringList{"Break 0", "Break 1", "Break 8", "Break 15", "Break 9"};
    QTest::newRow("the ball on, at the left")
        << QSize(301, 93) << 57 << int(Qt::AlignLeft) << QStringList{"Red", "Black", "Colour", "Red", "Pink"};
    QTest::newRow("a name, at the right, set smaller and cut short")
        << QSize(300, 86) << 61 << int(Qt::AlignRight)
        << QStringList{"Ann", "Bea", "Annabel Montgomery-Featherstonehaugh", "Ann", "\u674e\u5c0f\u9f99", "Bea"};
    QTest::newRow("words in a face the painter caches")
        << QSize(1236, 57) << 43 << centred
        << QStringList{"147 remaining", "146 remaining", "139 remaining", "7 remaining", "", "27 remaining"};
}

void TestFitLabel::theScreenShowsEveryTextWhole()
{
    QFETCH(QSize, size);
    QFETCH(int, largest);
    QFETCH(int, alignment);
    QFETCH(QStringList, texts);

    // No parent, so the label has its own window to grab.
    FitLabel label(nullptr, QStringLiteral("figure"), Qt::Alignment(alignment));
    label.place(QRect(QPoint(0, 0), size), largest);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    for (const QString &text : texts) {
        label.setText(text);
        // QTRY_COMPARE retries until the repaint has reached the screen.
        QTRY_COMPARE(onScreen(&label), paintedAfresh(&label));
    }
    // A new colour repaints every letter in it.
    label.setColour(Qt::yellow);
    // Every letter takes the new colour on the screen too.
    QTRY_COMPARE(onScreen(&label), paintedAfresh(&label));
}

void TestFitLabel::aDigitThatChangesRepaintsThatDigit()
{
    FitLabel label(nullptr, QStringLiteral("score"), Qt::AlignHCenter);
    label.place({0, 0, 402, 280}, 219);
    label.setText(QStringLiteral("26"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_COMPARE(onScreen(&label), paintedAfresh(&label));
    // Made once the first paint is on the screen, so it sees only the paints of the change.
    PaintedArea painted(&label);

    label.setText(QStringLiteral("27"));
    // Waits for the change's paint.
    QTRY_VERIFY(!painted.area().isEmpty());
    const QRegion repainted = painted.area();
    // The 2, the left of the two digits, is left as it was.
    const qreal digit = QFontMetricsF(label.fittedFont()).horizontalAdvance(QLatin1Char('2'));
    // Two centred digits, each taken as wide as a 2: the 2 starts at (width - 2 x digit) / 2, and
    // its middle is half a digit on.
    const QPoint twosMiddle(qRound((label.width() - 2 * digit) / 2 + digit / 2), label.height() / 2);
    QVERIFY(!repainted.contains(twosMiddle));
    // Less than a third of the label is repainted.
    QVERIFY2(areaOf(repainted) < label.width() * label.height() / 3, qPrintable(QString::number(areaOf(repainted))));
    // What is repainted leaves the screen as a fresh paint would.
    QTRY_COMPARE(onScreen(&label), paintedAfresh(&label));
}

QTEST_MAIN(TestFitLabel)
#include "tst_fitlabel.moc"

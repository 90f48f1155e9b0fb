// The chart of a frame, drawn on a surface that writes down every text and
// where it went: the key names both players with their scores, the grid is
// labelled in points and in time from the frame's start, the breaks are
// labelled biggest first with no label over another, nothing is drawn
// outside the area, and the sizes follow the surface's resolution.

#include <QtTest>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "Chart.h"

using namespace scoring;
using namespace scoring::action;

namespace {

constexpr std::int64_t start = 1'765'540'800'000;

// A text drawn, and the box it takes.
struct Drawn
{
    QString text;
    QRectF box;
    int pixelSize = 0;
};

// Writes down the texts drawn and the furthest any drawing reached.
class Recorder : public QPaintEngine
{
public:
    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QFontMetricsF metrics(item.font());
        const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()), metrics.height());
        texts.push_back({item.text(), box, item.font().pixelSize()});
    }
    void drawPath(const QPainterPath &path) override { reach(path.boundingRect()); }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            reach(rects[i]);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            reach(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawEllipse(const QRectF &rect) override { reach(rect); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        for (int i = 0; i < count; ++i)
            reach(QRectF(points[i], QSizeF(0, 0)));
    }

    std::vector<Drawn> texts;
    QRectF reached;

private:
    void reach(const QRectF &rect) { reached = reached.isNull() ? rect : reached.united(rect); }
};

class Surface : public QPaintDevice
{
public:
    Surface(QSize size, int dotsPerInch) : m_size(size), m_dpi(dotsPerInch) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    Recorder &recorded() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    int m_dpi;
    mutable Recorder m_engine;
};

// The first frame of a game of these actions, a minute apart.
record::Frame frameOf(const std::vector<Action> &actions)
{
    GameSetup setup;
    setup.player1name = "Ann Carter";
    setup.player2name = "Bea Lindqvist";
    std::vector<history::Step> steps{{StartGame{setup}, start}};
    std::int64_t time = start;
    for (const Action &action : actions)
        steps.push_back({action, time += 60'000});
    return record::read(steps).frames.front();
}

const std::array<std::string, 2> names{"Ann Carter", "Bea Lindqvist"};

// Ann: a break of 24 (three reds and blacks). Bea: 8. Ann: 1, then a foul
// of 4 to Bea, who makes 16.
std::vector<Action> aFrame()
{
    const Action red = PotRed{}, black = PotColour{Colour::black}, miss = EndOfBreak{};
    return {red, black, red, black, red, black, miss, red, black, miss, red, Foul{4}, red, black, red, black, miss};
}

std::vector<Drawn> draw(Surface &surface, const QRectF &area, const record::Frame &frame)
{
    QPainter painter(&surface);
    report::drawFrameChart(painter, area, frame, names);
    painter.end();
    return surface.recorded().texts;
}

QStringList textsOf(const std::vector<Drawn> &drawn)
{
    QStringList texts;
    for (const Drawn &each : drawn)
        texts << each.text;
    return texts;
}

bool anyOverlap(const std::vector<Drawn> &drawn)
{
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            if (drawn[a].box.intersected(drawn[b].box).width() > 0.5
                && drawn[a].box.intersected(drawn[b].box).height() > 0.5)
                return true;
    return false;
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void keyGridAndBreaks_data();
    void keyGridAndBreaks();
    void crowdedBreaksAreLabelledBiggestFirst();
    void aFrameWithNoScoreAndATinyArea();
};

void TestChart::keyGridAndBreaks_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("screen") << 96;
    QTest::newRow("paper at 1200 dpi") << 1200;
}

void TestChart::keyGridAndBreaks()
{
    QFETCH(int, dotsPerInch);
    const qreal scale = dotsPerInch / 96.0;
    const QRectF area(20 * scale, 10 * scale, 600 * scale, 320 * scale);
    Surface surface(QSize(660 * scale, 360 * scale), dotsPerInch);
    const std::vector<Drawn> drawn = draw(surface, area, frameOf(aFrame()));
    const QStringList texts = textsOf(drawn);

    // Ann 24 + 1 = 25; Bea 8 + 4 + 16 = 28.
    QVERIFY2(texts.contains(QStringLiteral("Ann Carter  25")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("Bea Lindqvist  28")));
    // Points from 0; the time from the frame's start, 17 minutes in all.
    QVERIFY(texts.contains(QStringLiteral("0")));
    QVERIFY(texts.contains(QStringLiteral("0 s")));
    QVERIFY(texts.contains(QStringLiteral("10 min")));
    // Every break labelled with its points, here where there is room.
    for (const char *points : {"24", "8", "1", "16"})
        QVERIFY2(texts.count(QString::fromLatin1(points)) >= 1, points);

    QVERIFY(!anyOverlap(drawn));
    for (const Drawn &each : drawn) {
        QVERIFY2(area.contains(each.box), qPrintable(each.text));
        QCOMPARE(each.pixelSize, qRound(11 * scale));
    }
    QVERIFY(area.adjusted(-1, -1, 1, 1).contains(surface.recorded().reached));
}

void TestChart::crowdedBreaksAreLabelledBiggestFirst()
{
    // Ten visits of a red each, then Ann's break of 40, five reds and
    // blacks: in a small chart most labels cannot fit, and the biggest is
    // never left out.
    std::vector<Action> actions;
    for (int visit = 0; visit < 10; ++visit) {
        actions.push_back(PotRed{});
        actions.push_back(EndOfBreak{});
    }
    for (int pot = 0; pot < 5; ++pot) {
        actions.push_back(PotRed{});
        actions.push_back(PotColour{Colour::black});
    }
    const record::Frame frame = frameOf(actions);
    QCOMPARE(frame.breaks.size(), std::size_t(11));

    const QRectF area(0, 0, 360, 200);
    Surface surface(QSize(360, 200), 96);
    const std::vector<Drawn> drawn = draw(surface, area, frame);
    const QStringList texts = textsOf(drawn);
    QVERIFY2(texts.contains(QStringLiteral("40")), qPrintable(texts.join('|')));
    QVERIFY(!anyOverlap(drawn));
    for (const Drawn &each : drawn)
        QVERIFY2(area.contains(each.box), qPrintable(each.text));
}

void TestChart::aFrameWithNoScoreAndATinyArea()
{
    // A frame just started: both at 0, a minute of time.
    Surface fresh(QSize(400, 300), 96);
    const QStringList texts = textsOf(draw(fresh, QRectF(0, 0, 400, 300), frameOf({})));
    QVERIFY(texts.contains(QStringLiteral("Ann Carter  0")));
    QVERIFY(texts.contains(QStringLiteral("1 min")));

    // Too small for a grid: the key alone, and nothing outside the area.
    const QRectF tiny(10, 10, 120, 40);
    Surface small(QSize(200, 100), 96);
    for (const Drawn &each : draw(small, tiny, frameOf(aFrame())))
        QVERIFY2(tiny.contains(each.box), qPrintable(each.text));
    QVERIFY(tiny.adjusted(-1, -1, 1, 1).contains(small.recorded().reached));

    // Nothing known of the frame: the ground alone.
    Surface empty(QSize(200, 100), 96);
    QVERIFY(draw(empty, QRectF(0, 0, 200, 100), record::Frame{}).empty());
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"

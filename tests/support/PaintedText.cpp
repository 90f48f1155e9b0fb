/*
 * Records the text a widget or a painting function draws. It paints onto a surface whose engine
 * keeps each text item, with its place mapped through the painter's transform, and draws nothing
 * else. The surface reports 96 dpi and a pixel ratio of 1, so runs are measured in logical pixels.
 * lines() then groups the kept runs by baseline and orders each group left to right.
 */
#include "PaintedText.h"

#include <algorithm>
#include <map>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

namespace {

// A paint engine that keeps the runs of text it is handed and draws nothing.
class RunsKept : public QPaintEngine
{
public:
    explicit RunsKept(QList<PaintedRun> &runs) : QPaintEngine(QPaintEngine::AllFeatures), m_runs(runs) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Text items arrive with untransformed positions, so the latest transform is kept to map each
    // run into the painted area.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        m_runs.append({item.text(), m_transform.map(at), item.width(),
                       item.renderFlags().testFlag(QTextItem::RightToLeft), item.font()});
    }

    // Everything but text is discarded.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}

private:
    QList<PaintedRun> &m_runs;
    QTransform m_transform;
};

// A surface of a size at the screen's resolution, painted by RunsKept.
class Surface : public QPaintDevice
{
public:
    Surface(QSize size, QList<PaintedRun> &runs) : m_size(size), m_engine(runs) {}
    ~Surface() override = default;

    QPaintEngine *paintEngine() const override { return const_cast<RunsKept *>(&m_engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // At 96 dpi a pixel is 25.4/96 mm, so 960 pixels give 254 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    RunsKept m_engine;
};

bool onlySteers(QChar letter)
{
    switch (letter.unicode()) {
    case 0x200e: // left-to-right and right-to-left marks
    case 0x200f:
    case 0x202a: // embeddings and overrides
    case 0x202b:
    case 0x202c:
    case 0x202d:
    case 0x202e:
    case 0x2066: // isolates
    case 0x2067:
    case 0x2068:
    case 0x2069:
        return true;
    default:
        return false;
    }
}

} // namespace

PaintedText::PaintedText(QWidget *widget)
{
    // The surface and its engine live only for this call; render finishes before the call returns,
    // leaving the runs in m_runs.
    Surface surface(widget->size(), m_runs);
    widget->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren);
}

PaintedText::PaintedText(QSize size, const std::function<void(QPainter &)> &paint)
{
    Surface surface(size, m_runs);
    QPainter painter(&surface);
    paint(painter);
}

QStringList PaintedText::lines() const
{
    // Runs whose baselines lie within a pixel of one another share a line.
    std::map<int, QList<PaintedRun>> byLine;
    for (const PaintedRun &run : m_runs) {
        auto line = byLine.lower_bound(qRound(run.start.y()) - 1);
        if (line == byLine.end() || line->first > qRound(run.start.y()) + 1)
            line = byLine.emplace(qRound(run.start.y()), QList<PaintedRun>{}).first;
        line->second.append(run);
    }
    QStringList lines;
    for (auto &[baseline, runs] : byLine) {
        // The sort is stable, so runs at the same x keep the order they were painted in.
        std::stable_sort(runs.begin(), runs.end(), [](const PaintedRun &one, const PaintedRun &other) {
            return one.start.x() < other.start.x();
        });
        QString line;
        for (const PaintedRun &run : runs) {
            QString letters;
            for (QChar letter : run.text)
                if (!onlySteers(letter))
                    letters += letter;
            // Steering marks are dropped before the letters are reversed, since they show nothing.
            line += run.rightToLeft ? asSeen(letters) : letters;
        }
        lines << line;
    }
    return lines;
}

QString asSeen(const QString &rightToLeftName)
{
    QString seen = rightToLeftName;
    std::reverse(seen.begin(), seen.end());
    return seen;
}

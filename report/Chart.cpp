#include "Chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "Isolated.h"
#include "Times.h"

namespace report {

namespace {

constexpr std::int64_t second = 1000;
constexpr std::int64_t minute = 60 * second;

const QColor groundColour = Qt::white;
const QColor gridColour{226, 226, 226};
const QColor axisColour{140, 140, 140};
const QColor textColour{40, 40, 40};

// A length of so many pixels of a screen at 96 dots an inch, on the
// painter's surface: the same on the screen, on an image and on paper.
qreal unitOf(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    const qreal dotsPerInch = device ? device->logicalDpiY() : 96;
    const qreal scaled = std::sqrt(std::abs(painter.worldTransform().determinant()));
    return dotsPerInch / 96.0 / (scaled > 0 ? scaled : 1);
}

// The step between grid lines: 1, 2 or 5 times a power of ten, the smallest
// that draws no more than `most` steps over the span.
int scoreStep(int span, int most)
{
    most = std::max(most, 1);
    for (int power = 1;; power *= 10)
        for (int times : {1, 2, 5})
            if (span <= times * power * most || power > 100000)
                return times * power;
}

// The step between the time's grid lines, in whole seconds, minutes or hours.
std::int64_t timeStep(std::int64_t span, int most)
{
    const std::int64_t steps[] = {5 * second,  10 * second,  15 * second, 30 * second, minute,
                                  2 * minute,  5 * minute,   10 * minute, 15 * minute, 30 * minute,
                                  60 * minute, 120 * minute, 240 * minute};
    most = std::max(most, 1);
    for (std::int64_t step : steps)
        if (span <= step * most)
            return step;
    return steps[std::size(steps) - 1] * ((span / most) / steps[std::size(steps) - 1] + 1);
}

// As wide as the widest label of the time's grid.
QString widestTimeLabel()
{
    return duration(59 * minute + 59 * second);
}

int scoreOf(const record::ScoreAt &at, int player)
{
    return player == 1 ? at.p1score : at.p2score;
}

// The player's score as it stood at the time: after the last step up to it.
int scoreAt(const std::vector<record::ScoreAt> &course, int player, std::int64_t time)
{
    int score = course.empty() ? 0 : scoreOf(course.front(), player);
    for (const record::ScoreAt &at : course) {
        if (at.time > time)
            break;
        score = scoreOf(at, player);
    }
    return score;
}

// Where the chart's scores and times lie on the surface.
class Plot
{
public:
    Plot(const QRectF &area, std::int64_t from, std::int64_t to, int low, int high)
        : m_area(area), m_from(from), m_to(std::max(to, from + 1)), m_low(low), m_high(std::max(high, low + 1))
    {
    }

    qreal x(std::int64_t time) const
    {
        return m_area.left() + m_area.width() * double(time - m_from) / double(m_to - m_from);
    }
    qreal y(int score) const
    {
        return m_area.bottom() - m_area.height() * double(score - m_low) / double(m_high - m_low);
    }
    const QRectF &area() const { return m_area; }

private:
    QRectF m_area;
    std::int64_t m_from;
    std::int64_t m_to;
    int m_low;
    int m_high;
};

// A score line steps: it stays level until the step that changes it.
QPainterPath scoreLine(const Plot &plot, const std::vector<record::ScoreAt> &course, int player, std::int64_t to)
{
    QPainterPath line;
    int score = scoreOf(course.front(), player);
    line.moveTo(plot.x(course.front().time), plot.y(score));
    for (const record::ScoreAt &at : course) {
        line.lineTo(plot.x(at.time), plot.y(score));
        score = scoreOf(at, player);
        line.lineTo(plot.x(at.time), plot.y(score));
    }
    line.lineTo(plot.x(to), plot.y(score));
    return line;
}

class ChartPainter
{
public:
    ChartPainter(QPainter &painter, const QRectF &area, const record::Frame &frame,
                 const std::array<std::string, 2> &names)
        : m_painter(painter), m_area(area), m_frame(frame), m_names(names), m_unit(unitOf(painter))
    {
        m_font = painter.font();
        m_font.setPixelSize(std::max(1, int(std::lround(11 * m_unit))));
        m_painter.setFont(m_font);
    }

    void draw()
    {
        m_painter.fillRect(m_area, groundColour);
        if (m_frame.course.empty())
            return;
        const QFontMetricsF metrics(m_font, m_painter.device());
        const qreal keyHeight = metrics.height() + 10 * m_unit;
        drawKey(QRectF(m_area.left(), m_area.top(), m_area.width(), keyHeight), metrics);

        // The scores run from 0 (or the lowest, should a changed score be
        // below it) to the highest, in steps some 24 pixels apart at least.
        int low = 0;
        int high = 1;
        for (const record::ScoreAt &at : m_frame.course) {
            low = std::min({low, int(at.p1score), int(at.p2score)});
            high = std::max({high, int(at.p1score), int(at.p2score)});
        }
        const qreal bottomRoom = metrics.height() + 8 * m_unit;
        const qreal plotHeight = m_area.height() - keyHeight - bottomRoom;
        const int step = scoreStep(high - low, int(plotHeight / (24 * m_unit)));
        // A step above the highest score, for the labels of the breaks
        // that reach it.
        low = int(std::floor(double(low) / step)) * step;
        high = (int(std::floor(double(high) / step)) + 1) * step;
        const qreal leftRoom =
            std::max(metrics.horizontalAdvance(QString::number(low)), metrics.horizontalAdvance(QString::number(high)))
            + 10 * m_unit;
        // Room on the right for half the last time's label.
        const qreal rightRoom = metrics.horizontalAdvance(widestTimeLabel()) / 2 + 4 * m_unit;
        const QRectF plotArea(m_area.left() + leftRoom, m_area.top() + keyHeight, m_area.width() - leftRoom - rightRoom,
                              plotHeight);
        if (plotArea.width() < 40 * m_unit || plotArea.height() < 30 * m_unit)
            return;

        // The time runs from the frame's start to its end, or while it is
        // in play to its last step that shows (a score, or a break's end):
        // a minute at least.
        const std::int64_t from = m_frame.started;
        std::int64_t to = std::max({m_frame.ended, m_frame.course.back().time, from + minute});
        for (const record::Break &made : m_frame.breaks)
            to = std::max(to, made.ended);
        const Plot plot(plotArea, from, to, low, high);

        drawScoreGrid(plot, metrics, low, high, step);
        drawTimeGrid(plot, metrics, from, to);
        m_painter.save();
        m_painter.setClipRect(plotArea.adjusted(-4 * m_unit, -4 * m_unit, 4 * m_unit, 4 * m_unit));
        drawBreakBands(plot);
        drawLines(plot, to);
        drawBreakMarks(plot, metrics);
        m_painter.restore();
        m_painter.setPen(QPen(axisColour, m_unit));
        m_painter.drawLine(plotArea.bottomLeft(), plotArea.bottomRight());
        m_painter.drawLine(plotArea.bottomLeft(), plotArea.topLeft());
    }

private:
    QColor colour(int player) const { return player == 1 ? QColor(200, 40, 40) : QColor(40, 80, 200); }

    // Each player's colour, name and score in the frame, side by side.
    void drawKey(const QRectF &room, const QFontMetricsF &metrics)
    {
        const qreal swatch = 18 * m_unit;
        const qreal half = room.width() / 2;
        for (int player : {1, 2}) {
            const QRectF place(room.left() + (player - 1) * half + 8 * m_unit, room.top(), half - 16 * m_unit,
                               room.height());
            m_painter.setPen(QPen(colour(player), 3 * m_unit));
            const qreal middle = place.center().y();
            m_painter.drawLine(QPointF(place.left(), middle), QPointF(place.left() + swatch, middle));
            const QString score = QStringLiteral("  %1").arg(scoreOf(m_frame.course.back(), player));
            const qreal nameRoom = place.width() - swatch - 6 * m_unit - metrics.horizontalAdvance(score);
            const QString name = metrics.elidedText(QString::fromStdString(m_names[std::size_t(player - 1)]),
                                                    Qt::ElideRight, std::max<qreal>(nameRoom, 0));
            m_painter.setPen(textColour);
            // The score stays the name's, whichever way the name is written.
            m_painter.drawText(place.adjusted(swatch + 6 * m_unit, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               names::isolated(name) + score);
        }
    }

    void drawScoreGrid(const Plot &plot, const QFontMetricsF &metrics, int low, int high, int step)
    {
        const QRectF &area = plot.area();
        for (int score = low; score <= high; score += step) {
            const qreal y = plot.y(score);
            m_painter.setPen(QPen(gridColour, m_unit));
            m_painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            m_painter.setPen(textColour);
            const QRectF label(m_area.left(), y - metrics.height() / 2, area.left() - m_area.left() - 5 * m_unit,
                               metrics.height());
            m_painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
        }
    }

    void drawTimeGrid(const Plot &plot, const QFontMetricsF &metrics, std::int64_t from, std::int64_t to)
    {
        const QRectF &area = plot.area();
        const qreal labelWidth = metrics.horizontalAdvance(widestTimeLabel()) + 16 * m_unit;
        const std::int64_t step = timeStep(to - from, int(area.width() / labelWidth));
        for (std::int64_t since = 0; from + since <= to; since += step) {
            const qreal x = plot.x(from + since);
            m_painter.setPen(QPen(gridColour, m_unit));
            m_painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            m_painter.setPen(textColour);
            // Under its line; the first starts at the axis, clear of the
            // lowest score's label.
            const QRectF label(since == 0 ? x : x - labelWidth / 2, area.bottom() + 3 * m_unit, labelWidth,
                               metrics.height());
            m_painter.drawText(label, (since == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop, duration(since));
        }
    }

    // A light band of the player's colour over the time of each break.
    void drawBreakBands(const Plot &plot)
    {
        const QRectF &area = plot.area();
        for (const record::Break &made : m_frame.breaks) {
            QColor shade = colour(made.player);
            shade.setAlpha(38);
            const qreal left = plot.x(made.started);
            const qreal right = std::max(plot.x(made.ended), left + 3 * m_unit);
            m_painter.fillRect(QRectF(QPointF(left, area.top()), QPointF(right, area.bottom())), shade);
        }
    }

    void drawLines(const Plot &plot, std::int64_t to)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setBrush(Qt::NoBrush);
        for (int player : {1, 2}) {
            m_painter.setPen(QPen(colour(player), 2 * m_unit, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            m_painter.drawPath(scoreLine(plot, m_frame.course, player, to));
        }
    }

    // A dot where each break ended, on its maker's line, with its points
    // beside it where there is room: the biggest breaks are labelled first,
    // and a label that would cover a dot or another label is left out.
    void drawBreakMarks(const Plot &plot, const QFontMetricsF &metrics)
    {
        const qreal radius = 3.5 * m_unit;
        std::vector<QPointF> ends;
        std::vector<QRectF> taken;
        for (const record::Break &made : m_frame.breaks) {
            const QPointF end(plot.x(made.ended), plot.y(scoreAt(m_frame.course, made.player, made.ended)));
            m_painter.setPen(QPen(groundColour, m_unit));
            m_painter.setBrush(colour(made.player));
            m_painter.drawEllipse(end, radius, radius);
            ends.push_back(end);
            taken.emplace_back(end.x() - radius, end.y() - radius, 2 * radius, 2 * radius);
        }

        std::vector<std::size_t> biggestFirst(m_frame.breaks.size());
        for (std::size_t index = 0; index < biggestFirst.size(); ++index)
            biggestFirst[index] = index;
        std::stable_sort(biggestFirst.begin(), biggestFirst.end(), [this](std::size_t a, std::size_t b) {
            return m_frame.breaks[a].points > m_frame.breaks[b].points;
        });
        // Clear of the labels of the axes, below and to the left.
        const QRectF room = plot.area().adjusted(0, -4 * m_unit, 4 * m_unit, 0);
        QColor behind = groundColour;
        behind.setAlpha(210);
        for (std::size_t index : biggestFirst) {
            const record::Break &made = m_frame.breaks[index];
            const QPointF end = ends[index];
            const QString points = QString::number(made.points);
            const QSizeF size(metrics.horizontalAdvance(points) + 4 * m_unit, metrics.height());
            // Above the dot, below it, to its left or to its right: the
            // first place inside the chart that covers nothing.
            const qreal gap = radius + m_unit;
            const QPointF places[] = {{end.x() - size.width() / 2, end.y() - gap - size.height()},
                                      {end.x() - size.width() / 2, end.y() + gap},
                                      {end.x() - gap - size.width(), end.y() - size.height() / 2},
                                      {end.x() + gap, end.y() - size.height() / 2}};
            QRectF label;
            for (const QPointF &place : places) {
                // Kept inside the chart, a dot in a corner included.
                QRectF candidate(place, size);
                candidate.moveLeft(std::clamp(candidate.left(), room.left(), room.right() - size.width()));
                candidate.moveTop(std::clamp(candidate.top(), room.top(), room.bottom() - size.height()));
                const bool covers = std::any_of(taken.begin(), taken.end(),
                                                [&](const QRectF &other) { return other.intersects(candidate); });
                if (!covers && room.contains(candidate)) {
                    label = candidate;
                    break;
                }
            }
            if (label.isNull())
                continue;
            taken.push_back(label);
            m_painter.fillRect(label, behind);
            m_painter.setPen(colour(made.player).darker(130));
            m_painter.drawText(label, Qt::AlignCenter, points);
        }
    }

    QPainter &m_painter;
    const QRectF m_area;
    const record::Frame &m_frame;
    const std::array<std::string, 2> &m_names;
    const qreal m_unit;
    QFont m_font;
};

} // namespace

void drawFrameChart(QPainter &painter, const QRectF &area, const record::Frame &frame,
                    const std::array<std::string, 2> &names)
{
    painter.save();
    ChartPainter(painter, area, frame, names).draw();
    painter.restore();
}

} // namespace report

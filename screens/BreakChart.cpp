#include "BreakChart.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "GameTexts.h"
#include "RecordWindows.h"

namespace {

constexpr double margin = 8;
// Room on the left for the points of the scale, and under for the days.
constexpr double scaleWidth = 36;
constexpr double daysHeight = 20;

} // namespace

BreakChart::BreakChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("breakchart"));
    recordwindows::keepTranslated(this, [this] {
        setAccessibleName(tr("Highest break per game"));
        update();
    });
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BreakChart::setPoints(std::vector<Point> points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const Point &one, const Point &other) { return one.time < other.time; });
    if (points == m_points)
        return;
    m_points = std::move(points);
    update();
}

QRectF BreakChart::plotArea() const
{
    return QRectF(rect()).adjusted(margin + scaleWidth, margin, -margin, -(margin + daysHeight));
}

int BreakChart::topOfScale() const
{
    // A round figure over the highest break: a multiple of 20, and at least
    // 40 so that a handful of small breaks do not fill the height.
    int highest = 0;
    for (const Point &point : m_points)
        highest = std::max(highest, point.highestBreak);
    return std::max(40, (highest + 19) / 20 * 20);
}

std::vector<QPointF> BreakChart::placed() const
{
    std::vector<QPointF> placed;
    if (m_points.empty())
        return placed;
    const QRectF area = plotArea();
    const double first = double(m_points.front().time);
    const double span = double(m_points.back().time) - first;
    const double top = topOfScale();
    for (std::size_t at = 0; at < m_points.size(); ++at) {
        // One game alone, or games at one moment, stand spread evenly.
        const double along = span > 0 ? (double(m_points[at].time) - first) / span
                                      : (m_points.size() == 1 ? 0.5 : double(at) / double(m_points.size() - 1));
        placed.emplace_back(area.left() + along * area.width(),
                            area.bottom() - m_points[at].highestBreak / top * area.height());
    }
    return placed;
}

void BreakChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const int top = topOfScale();
    const QFontMetricsF metrics(font());

    // The grid: a line every 20 points, labelled on the left.
    painter.setPen(QPen(palette().mid().color(), 0));
    for (int points = 0; points <= top; points += 20) {
        const double y = area.bottom() - points / double(top) * area.height();
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(margin, y - metrics.height() / 2, scaleWidth - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(points));
        painter.setPen(QPen(palette().mid().color(), 0));
    }
    if (m_points.empty()) {
        painter.setPen(palette().text().color());
        painter.drawText(area, Qt::AlignCenter, tr("No games"));
        return;
    }

    // The first and last day under the plot.
    painter.setPen(palette().text().color());
    const QRectF days(area.left(), area.bottom() + 2, area.width(), daysHeight);
    painter.drawText(days, Qt::AlignLeft | Qt::AlignTop, gametexts::dateAndTime(m_points.front().time));
    if (m_points.size() > 1)
        painter.drawText(days, Qt::AlignRight | Qt::AlignTop, gametexts::dateAndTime(m_points.back().time));

    const std::vector<QPointF> dots = placed();
    const QColor line(0, 96, 160);
    // Each stretch of the line on its own: one long line that turns back on
    // itself hundreds of times costs the painter a long while to outline.
    std::vector<QLineF> stretches;
    for (std::size_t at = 1; at < dots.size(); ++at)
        stretches.emplace_back(dots[at - 1], dots[at]);
    painter.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(stretches.data(), int(stretches.size()));
    // A dot drawn once and copied to each game's place.
    const qreal ratio = devicePixelRatioF();
    QPixmap dot(QSize(8, 8) * ratio);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    QPainter dotPainter(&dot);
    dotPainter.setRenderHint(QPainter::Antialiasing);
    dotPainter.setPen(Qt::NoPen);
    dotPainter.setBrush(line);
    dotPainter.drawEllipse(QPointF(4, 4), 3.75, 3.75);
    dotPainter.end();
    for (const QPointF &place : dots)
        painter.drawPixmap(place - QPointF(4, 4), dot);
}

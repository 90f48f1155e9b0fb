#include "Chart.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

namespace report {

void drawFrameChart(QPainter &painter, const QRectF &area, const record::Frame &frame,
                    const std::array<std::string, 2> &names)
{
    // A first, plain chart: both lines on a white ground.
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(area);
    if (frame.course.size() < 2) {
        painter.restore();
        return;
    }
    const qint64 from = frame.course.front().time;
    const qint64 to = std::max<qint64>(frame.course.back().time, from + 1);
    int top = 1;
    for (const record::ScoreAt &at : frame.course)
        top = std::max({top, int(at.p1score), int(at.p2score)});
    const auto point = [&](qint64 time, int score) {
        return QPointF(area.left() + area.width() * double(time - from) / double(to - from),
                       area.bottom() - area.height() * double(score) / double(top));
    };
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 80, 200)};
    for (int player = 0; player < 2; ++player) {
        QPainterPath line;
        bool first = true;
        for (const record::ScoreAt &at : frame.course) {
            const QPointF here = point(at.time, player == 0 ? at.p1score : at.p2score);
            first ? line.moveTo(here) : line.lineTo(here);
            first = false;
        }
        painter.setPen(QPen(colours[player], 2));
        painter.drawPath(line);
        painter.drawText(area.adjusted(6, 6 + 16 * player, -6, -6), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(names[std::size_t(player)]));
    }
    painter.restore();
}

} // namespace report

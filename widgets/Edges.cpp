#include "Edges.h"

#include <QPainter>

namespace edges {

QRect draw(QPainter &painter, const QRect &area, const QColor &topLeft, const QColor &bottomRight)
{
    // The top-right and bottom-left corners go to the bottom and right edges.
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    return area.adjusted(1, 1, -1, -1);
}

} // namespace edges

#pragma once
// The one-pixel lines along the inside of a rectangle that frame the panels
// and the drawn table. They are filled rather than stroked: at any scale they
// cover the rectangle's edge exactly, and nothing painted beneath shows
// beside them.

#include <QColor>
#include <QRect>

class QPainter;

namespace edges {

// The top and left edges in one colour, the bottom and right edges in the
// other; returns the rectangle inside them.
QRect draw(QPainter &painter, const QRect &area, const QColor &topLeft, const QColor &bottomRight);

} // namespace edges

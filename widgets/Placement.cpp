#include "Placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace placement {

namespace {

// The wanted size, shrunk to fit the room if it must, keeping its proportions.
QSize largestWithin(const QSize &room, const QSize &wanted)
{
    const double scale =
        std::min({1.0, double(room.width()) / wanted.width(), double(room.height()) / wanted.height()});
    return {int(wanted.width() * scale), int(wanted.height() * scale)};
}

// Where along one edge a window of the given length covers least of the
// stretch taken: at one end of the free stretch or the other, the far end
// when both cover as much.
int leastCovering(int freeFrom, int freeTo, int takenFrom, int takenTo, int length)
{
    const int first = freeFrom;
    const int last = std::max(freeFrom, freeTo - length + 1);
    const auto covered = [&](int from) {
        return std::max(0, std::min(from + length - 1, takenTo) - std::max(from, takenFrom) + 1);
    };
    return covered(first) < covered(last) ? first : last;
}

// The place moved as little as can be to lie within the area.
QRect within(QRect place, const QRect &area)
{
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - place.width() + 1)));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() - place.height() + 1)));
    return place;
}

} // namespace

QRect beside(const QRect &free, const QRect &taken, const QSize &wanted, const QSize &smallest)
{
    enum Side { right, left, below, above };
    struct Room
    {
        Side side;
        QRect area;
    };
    // In the order they are preferred when they hold a window as large.
    const Room rooms[] = {
        {right, QRect(QPoint(taken.right() + 1, free.top()), free.bottomRight())},
        {left, QRect(free.topLeft(), QPoint(taken.left() - 1, free.bottom()))},
        {below, QRect(QPoint(free.left(), taken.bottom() + 1), free.bottomRight())},
        {above, QRect(free.topLeft(), QPoint(free.right(), taken.top() - 1))},
    };
    const Room *best = nullptr;
    QSize bestSize;
    for (const Room &room : rooms) {
        if (room.area.width() <= 0 || room.area.height() <= 0)
            continue;
        const QSize size = largestWithin(room.area.size(), wanted);
        if (size.width() < smallest.width() || size.height() < smallest.height())
            continue;
        if (!best || size.width() > bestSize.width()) {
            best = &room;
            bestSize = size;
        }
    }
    if (!best) {
        const int x = leastCovering(free.left(), free.right(), taken.left(), taken.right(), smallest.width());
        const int y = leastCovering(free.top(), free.bottom(), taken.top(), taken.bottom(), smallest.height());
        return {QPoint(x, y), smallest};
    }
    QRect place(QPoint(), bestSize);
    place.moveCenter(taken.center());
    switch (best->side) {
    case right:
        place.moveLeft(best->area.left());
        break;
    case left:
        place.moveRight(best->area.right());
        break;
    case below:
        place.moveTop(best->area.top());
        break;
    case above:
        place.moveBottom(best->area.bottom());
        break;
    }
    return within(place, best->area);
}

bool onTheScreens(const QRect &place)
{
    QRegion off(place);
    for (const QScreen *screen : QGuiApplication::screens())
        off -= screen->geometry();
    return !place.isEmpty() && off.isEmpty();
}

} // namespace placement

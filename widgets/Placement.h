#pragma once
// Where a window goes on the desktop: beside a window already there, within
// a screen's free area; and whether a place kept from an earlier run still
// lies on the screens. Places are of whole windows, their frames included.

#include <QRect>
#include <QSize>

namespace placement {

// A window of the wanted size beside the window taken, within the free area:
// right of it, left of it, below or above, wherever it can be largest, shrunk
// (keeping its proportions) as far as its smallest size if it must, and
// centred on the window taken as far as the free area allows. Where there is
// no room beside it even at its smallest, it takes its smallest size where it
// covers as little of the window taken as can be.
QRect beside(const QRect &free, const QRect &taken, const QSize &wanted, const QSize &smallest);

// Whether a window placed so lies wholly on the screens there are now (on
// one, or across screens side by side).
bool onTheScreens(const QRect &place);

} // namespace placement

#pragma once
// The chart of a frame: both players' scores against the time, one line
// each, with the breaks of the frame marked where they were made. Drawn with
// a painter on any surface: the report window, and each page of the PDF.

#include <array>
#include <string>

#include <QRectF>

#include "record.h"

class QPainter;

namespace report {

// Draws the chart of the frame into the area, with the players' names and
// scores in its key: each score line steps at the time of each step that
// changed it, over a grid of points and of the time into the frame; each
// break is a light band of its maker's colour over its time, with a dot
// where it ended, labelled with its points where the label fits. Lines and
// texts keep their size on any surface (a point is a point on the screen
// and on paper); an area too small for a grid shows the key alone.
void drawFrameChart(QPainter &painter, const QRectF &area, const record::Frame &frame,
                    const std::array<std::string, 2> &names);

} // namespace report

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

// Draws the chart of the frame into the area, with the players' names in
// its key.
void drawFrameChart(QPainter &painter, const QRectF &area, const record::Frame &frame,
                    const std::array<std::string, 2> &names);

} // namespace report

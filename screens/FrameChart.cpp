/*
 * Keeps a copy of one frame and both names and paints them through report::drawFrameChart.
 */
#include "FrameChart.h"

#include <QPainter>

#include "Chart.h"

FrameChart::FrameChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportchart"));
    setMinimumSize(320, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The widget undertakes to paint every pixel, so Qt does not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameChart::setFrame(const record::Frame &frame, const std::array<std::string, 2> &names)
{
    if (frame == m_frame && names == m_names)
        return;
    m_frame = frame;
    m_names = names;
    update();
}

void FrameChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    report::drawFrameChart(painter, QRectF(rect()), m_frame, m_names);
}

/*
 * Records each child control's designed rectangle and font size once, then on every new factor
 * recomputes fonts and rectangles from those records, never from current values, so repeated
 * rescaling cannot pile up rounding. Controls deleted since are skipped; ColourLabel children
 * place themselves from the scaled box and font, others are given both directly.
 */
#include "Scaler.h"

#include <algorithm>
#include <cmath>

#include "ColourLabel.h"

Scaler::Scaler(QWidget *container) : m_designSize(container->size())
{
    const QList<QWidget *> controls = container->findChildren<QWidget *>();
    m_controls.reserve(std::size_t(controls.size()));
    for (QWidget *control : controls) {
        const QFont font = control->font();
        // Qt reports -1 as the pixel size of a font set in points, so the sign says which unit to
        // record.
        const bool inPixels = font.pixelSize() > 0;
        m_controls.push_back({control, control->geometry(), inPixels ? font.pixelSize() : font.pointSizeF(), inPixels});
    }
}

QSize Scaler::scaledSize() const
{
    return {scaled(m_designSize.width(), m_factor), scaled(m_designSize.height(), m_factor)};
}

bool Scaler::setFactor(qreal factor)
{
    if (factor == m_factor)
        return false;
    m_factor = factor;
    for (const Designed &designed : m_controls) {
        QWidget *control = designed.control;
        if (!control)
            continue;
        QFont font = control->font();
        // Kept at 1 pixel or more: 9 pixels at a factor of 0.05 would round to 0.
        if (designed.inPixels)
            font.setPixelSize(std::max(1, int(std::lround(designed.fontSize * factor))));
        else
            font.setPointSizeF(designed.fontSize * factor);
        const QRect place = scaled(designed.place, factor);
        // A label that sizes itself to its text is placed by the edges and
        // the baseline its designed box gives it.
        if (auto *label = qobject_cast<ColourLabel *>(control)) {
            label->placeAnew(place, font);
            continue;
        }
        control->setFont(font);
        control->setGeometry(place);
    }
    return true;
}

qreal Scaler::fitting(const QSize &design, const QSize &area)
{
    return std::min(qreal(area.width()) / design.width(), qreal(area.height()) / design.height());
}

int Scaler::scaled(int length, qreal factor)
{
    return int(std::lround(length * factor));
}

QRect Scaler::scaled(const QRect &place, qreal factor)
{
    const QPoint topLeft(scaled(place.left(), factor), scaled(place.top(), factor));
    // Right and bottom come from the scaled left plus width, so neighbours still meet: lefts 0 and
    // 10 with width 10, at 1.5, give 0 to 14 and 15 onwards.
    const QPoint bottomRight(scaled(place.left() + place.width(), factor),
                             scaled(place.top() + place.height(), factor));
    return {topLeft, bottomRight - QPoint(1, 1)};
}

#pragma once
// Scales the controls of a container in proportion, as a board drawn at one
// size is shown larger or smaller: each control's designed place and font
// size are recorded once, and a factor places every control, hidden ones
// too, at its designed edges times the factor (each edge rounded on its own,
// so that controls side by side stay side by side) in its font at the
// designed size times the factor. Texts are laid out again at the new size;
// nothing is stretched as a picture. At a factor of 1 every place and font is
// the designed one exactly. The work is done only when the factor changes.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class Scaler
{
public:
    // Records the controls in the container as they stand now, at the
    // container's size now, as the design.
    explicit Scaler(QWidget *container);

    QSize designSize() const { return m_designSize; }
    qreal factor() const { return m_factor; }
    // The design's size times the factor.
    QSize scaledSize() const;

    // Places every control at the factor; false when it was already there.
    bool setFactor(qreal factor);

    // The largest factor at which the design fits in the area.
    static qreal fitting(const QSize &design, const QSize &area);
    // A designed length or edge times the factor, rounded.
    static int scaled(int length, qreal factor);
    static QRect scaled(const QRect &place, qreal factor);

private:
    struct Designed
    {
        QPointer<QWidget> control;
        QRect place;
        qreal fontSize; // in pixels, or in points when the font has no pixel size
        bool inPixels;
    };

    QSize m_designSize;
    std::vector<Designed> m_controls;
    qreal m_factor = 1;
};

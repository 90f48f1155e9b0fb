/*
 * Paints one of three shape kinds and turns mouse presses into the mouseDown signal, only while
 * the shape is visible, enabled and has a connected listener. Presses it does not take are
 * ignored, so Qt passes them to the parent widget. Single presses and double-clicks go through the
 * same handler, and releases clear a tap's hover state.
 */
#include "Shape.h"

#include "Accessibility.h"
#include "Edges.h"
#include "Touch.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget *parent, const QString &name, const QRect &geometry, Kind kind, QColor fill, QColor outline)
    : QWidget(parent), m_kind(kind), m_fill(fill), m_outline(outline)
{
    setObjectName(name);
    setGeometry(geometry);
    accessibility::install();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_kind == Kind::rectangle) {
        // Filled to its edges, so that at any scale it covers all it stands
        // on, as the rectangle hiding the lower part of the D does.
        if (m_fill.isValid())
            painter.fillRect(rect(), m_fill);
        if (m_outline.isValid())
            edges::draw(painter, rect(), m_outline, m_outline);
        return;
    }

    painter.setPen(m_outline.isValid() ? QPen(m_outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));

    QRectF bounds = rect();
    if (m_kind == Kind::circle) {
        const qreal side = qMin(bounds.width(), bounds.height());
        bounds = QRectF(0, 0, side, side);
        bounds.moveCenter(QRectF(rect()).center());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased one-pixel outline falls wholly inside the widget
    // instead of being clipped at its edges.
    painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}

bool Shape::isPressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Shape::mouseDown));
}

bool Shape::takesPresses() const
{
    return isVisible() && isEnabled() && isPressable();
}

void Shape::press()
{
    if (takesPresses())
        emit mouseDown();
}

void Shape::mousePress(QMouseEvent *event)
{
    if (!takesPresses()) {
        event->ignore();
        return;
    }
    event->accept();
    emit mouseDown();
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    mousePress(event);
}

void Shape::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePress(event);
}

void Shape::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first; the hover state is cleared only afterwards.
    QWidget::mouseReleaseEvent(event);
    touch::liftFinger(this, event);
}

#include "Shape.h"

#include "Accessibility.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget *parent, const QString &name, const QRect &geometry, Kind kind, QColor fill,
             QColor outline)
    : QWidget(parent), m_kind(kind), m_fill(fill), m_outline(outline)
{
    setObjectName(name);
    setGeometry(geometry);
    accessibility::install();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_outline.isValid() ? QPen(m_outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));

    if (m_kind == Kind::rectangle) {
        if (m_outline.isValid())
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        else
            painter.fillRect(rect(), painter.brush());
        return;
    }

    QRectF bounds = rect();
    if (m_kind == Kind::circle) {
        const qreal side = qMin(bounds.width(), bounds.height());
        bounds = QRectF(0, 0, side, side);
        bounds.moveCenter(QRectF(rect()).center());
    }
    painter.setRenderHint(QPainter::Antialiasing);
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

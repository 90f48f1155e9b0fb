#include "Panel.h"

#include <utility>

#include <QEvent>
#include <QPainter>

#include "Accessibility.h"
#include "Edges.h"

namespace {

// One pixel of light and dark edge round the rectangle; raised is light on the
// top and left, lowered the other way round.
QRect drawBevel(QPainter &painter, const QRect &area, Panel::Bevel bevel)
{
    if (bevel == Panel::Bevel::none)
        return area;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    return bevel == Panel::Bevel::raised ? edges::draw(painter, area, light, dark)
                                         : edges::draw(painter, area, dark, light);
}

} // namespace

Panel::Panel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look, const QString &text)
    : QWidget(parent), m_look(look), m_text(text)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(m_look.font);
    markOpaqueIfSolid();
    accessibility::install();
}

void Panel::markOpaqueIfSolid()
{
    // A panel of a solid colour covers what is behind it, which then need
    // not be painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent, m_look.colour.isValid() && m_look.colour.alpha() == 255);
}

void Panel::setText(const QString &text)
{
    if (text == m_text)
        return;
    const QRect was = captionRect();
    const QString before = std::exchange(m_text, text);
    m_measuredAt = QSize();
    // Only the caption is painted again, so that the controls the panel
    // holds beside it (the credits beside the clock) are left alone. A
    // letter's ink may reach a little beyond its box.
    const int reach = QFontMetrics(m_look.font).height() / 2;
    update((was | captionRect()).adjusted(-reach, -reach, reach, reach) & rect());
    accessibility::textChanged(this, before, m_text);
}

void Panel::setColour(const QColor &colour)
{
    if (colour == m_look.colour)
        return;
    m_look.colour = colour;
    markOpaqueIfSolid();
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, m_look.colour);
    if (m_look.singleBorder)
        area = edges::draw(painter, area, Qt::black, Qt::black);
    area = drawBevel(painter, area, m_look.outer);
    drawBevel(painter, area, m_look.inner);
    if (m_text.isEmpty())
        return;
    painter.setFont(m_look.font);
    painter.setPen(m_look.fontColour);
    painter.drawText(captionArea(), Qt::AlignCenter, m_text);
}

QRect Panel::captionRect() const
{
    if (m_measuredAt != size()) {
        m_captionRect = measureCaption();
        m_measuredAt = size();
    }
    return m_captionRect;
}

void Panel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A panel set in another font (a larger one, on a larger board) lays its
    // caption out again in it.
    if (event->type() == QEvent::FontChange && font() != m_look.font) {
        m_look.font = font();
        m_measuredAt = QSize();
        update();
    }
}

QRect Panel::captionArea() const
{
    const int border = m_look.singleBorder ? 1 : 0;
    const int bevels = (m_look.outer != Bevel::none ? 1 : 0) + (m_look.inner != Bevel::none ? 1 : 0);
    const int inset = border + bevels;
    return rect().adjusted(inset, inset, -inset, -inset);
}

QRect Panel::measureCaption() const
{
    return QFontMetrics(m_look.font).boundingRect(captionArea(), Qt::AlignCenter, m_text);
}

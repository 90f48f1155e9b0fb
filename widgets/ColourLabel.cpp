#include "ColourLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include "Accessibility.h"

ColourLabel::ColourLabel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look,
                         const QString &text)
    : QWidget(parent), m_look(look), m_text(text)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(m_look.font);
    accessibility::install();
    // The label keeps its designed size until its text first changes.
}

void ColourLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    fitToText();
    update();
}

void ColourLabel::setColour(const QColor &colour)
{
    if (colour == m_look.colour)
        return;
    m_look.colour = colour;
    update();
}

void ColourLabel::setBold(bool bold)
{
    if (bold == m_look.font.bold())
        return;
    m_look.font.setBold(bold);
    setFont(m_look.font);
    fitToText();
    update();
}

QSize ColourLabel::sizeHint() const
{
    const QFontMetrics metrics(m_look.font);
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

void ColourLabel::fitToText()
{
    if (!m_look.autoSize)
        return;
    QRect area = geometry();
    const QSize fitted = sizeHint();
    if (m_look.alignment & Qt::AlignRight) {
        const int right = area.right();
        area.setWidth(fitted.width());
        area.moveRight(right);
    } else {
        area.setWidth(fitted.width());
    }
    area.setHeight(fitted.height());
    setGeometry(area);
}

void ColourLabel::paintEvent(QPaintEvent *)
{
    ++m_paints;
    QPainter painter(this);
    if (m_look.background.isValid())
        painter.fillRect(rect(), m_look.background);
    painter.setFont(m_look.font);
    painter.setPen(m_look.colour);
    int flags = static_cast<int>(m_look.alignment | Qt::AlignTop);
    if (m_look.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(rect(), flags, m_text);
}

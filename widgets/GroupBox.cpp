#include "GroupBox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

GroupBox::GroupBox(QWidget *parent, const QString &name, const QRect &geometry, const Look &look, const QString &title)
    : QGroupBox(title, parent), m_look(look)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(look.font);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Text, look.fontColour);
    setPalette(colours);
}

void GroupBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_look.colour.isValid())
        painter.fillRect(rect(), m_look.colour);

    const QFontMetrics metrics(m_look.font);
    const int captionTop = 0;
    const int frameTop = captionTop + metrics.height() / 2;
    const QRect frame = rect().adjusted(0, frameTop, -1, -1);
    // An etched frame: a dark line with a light one beside it.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    // The caption is set only where it is to be painted: a figure inside
    // the box that changes paints the box behind it, not its caption.
    if (title().isEmpty())
        return;
    const int captionLeft = 8;
    if (title() != m_captionTitle) {
        // A title longer than the box, as a longer language's may be, is
        // cut short with "…", the tooltip holding it whole.
        m_captionTitle = title();
        m_shownTitle = metrics.elidedText(m_captionTitle, Qt::ElideRight, width() - 2 * captionLeft - 4);
        m_captionWidth = metrics.horizontalAdvance(m_shownTitle);
        setToolTip(m_shownTitle == m_captionTitle ? QString() : m_captionTitle);
    }
    const QRect caption(captionLeft, captionTop, m_captionWidth + 4, metrics.height());
    if (!event->region().intersects(caption))
        return;
    const QColor behindCaption = m_look.colour.isValid() ? m_look.colour : palette().color(QPalette::Window);
    painter.fillRect(caption, behindCaption);
    painter.setFont(m_look.font);
    painter.setPen(m_look.fontColour);
    painter.drawText(caption, Qt::AlignCenter, m_shownTitle);
}

void GroupBox::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // Wider or narrower, more or less of a long title fits.
    m_captionTitle.clear();
}

void GroupBox::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // Set in another font (a larger one, on a larger board), the caption is
    // measured again in it.
    if (event->type() == QEvent::FontChange && font() != m_look.font) {
        m_look.font = font();
        m_captionTitle.clear();
        update();
    }
}

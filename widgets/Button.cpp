#include "Button.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "GiveWay.h"
#include "PlainText.h"
#include "Touch.h"

namespace {

// A name's "&" is a letter of it, not the mark of a shortcut.
QString literally(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

Button::Button(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Button::setFontColour(const QColor &colour)
{
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::ButtonText, colour);
    setPalette(colours);
}

void Button::setNameCaption(const QString &name)
{
    m_name = name;
    setText(literally(name));
    showWholeNameAsTip();
}

QString Button::shownName() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return giveway::fitted(m_name,
                           [&](const QString &shown) { return fontMetrics().horizontalAdvance(shown) <= room; });
}

namespace {

// The smallest a caption's font is made to fit its button: smaller than
// this it is hard to read from the operator's seat.
constexpr qreal smallestScale = 0.7;

// The caption as drawn: "&&" an ampersand, a single "&" the mark of the
// shortcut's letter.
QString drawn(const QString &caption)
{
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

} // namespace

int Button::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    if (!icon().isNull())
        room -= iconSize().width() + 4;
    return room;
}

QFont Button::captionFont() const
{
    QFont shrunk = font();
    if (!m_name.isEmpty() || text().isEmpty())
        return shrunk;
    const QString caption = drawn(text());
    const int room = captionRoom();
    const qreal size = font().pointSizeF() > 0 ? font().pointSizeF() : font().pixelSize();
    for (qreal scale = 1.0; scale >= smallestScale - 0.001; scale -= 0.05) {
        if (font().pointSizeF() > 0)
            shrunk.setPointSizeF(size * scale);
        else
            shrunk.setPixelSize(qRound(size * scale));
        // Measured to the fraction of a pixel, as the caption is cut: rounded,
        // a caption a part of a pixel too wide would pass for whole here yet
        // be cut short when shown, with no tooltip to hold it.
        if (QFontMetricsF(shrunk).horizontalAdvance(caption) <= room)
            return shrunk;
    }
    return shrunk;
}

QString Button::shownCaption() const
{
    if (!m_name.isEmpty())
        return shownName();
    const QString caption = drawn(text());
    return QFontMetrics(captionFont()).elidedText(caption, Qt::ElideRight, captionRoom());
}

void Button::showWholeNameAsTip()
{
    // Other buttons keep the tooltips they are given.
    if (!m_name.isEmpty())
        plaintext::setToolTip(this, shownName() != m_name ? m_name : QString());
}

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_name.isEmpty()) {
        option.text = literally(shownName());
    } else if (const QFont caption = captionFont(); caption != font()) {
        // Too long for the button in its own font: smaller, and cut short
        // if it must be, the tooltip then holding it whole.
        painter.setFont(caption);
        option.fontMetrics = QFontMetrics(caption);
        const QString shown = shownCaption();
        if (shown != drawn(text())) {
            option.text = literally(shown);
            if (!toolTip().contains(drawn(text())))
                plaintext::setToolTip(this, drawn(text()));
        }
    }
    if (!isEnabled() && isVisibleTo(window())) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

void Button::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    showWholeNameAsTip();
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    touch::liftFinger(this, event);
}

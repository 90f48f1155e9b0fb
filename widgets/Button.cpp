#include "Button.h"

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
    if (!m_name.isEmpty())
        option.text = literally(shownName());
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

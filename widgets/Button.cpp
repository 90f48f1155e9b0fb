#include "Button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!isEnabled() && isVisibleTo(window())) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

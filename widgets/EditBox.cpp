#include "EditBox.h"

#include <QFocusEvent>

#include "numbers.h"

EditBox::EditBox(QWidget *parent, const QString &name, const QRect &geometry, const QString &text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    setGeometry(geometry);
}

std::string EditBox::typed() const
{
    return scoring::cut255(text().toStdString());
}

void EditBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

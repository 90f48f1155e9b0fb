#include "AccessibleControls.h"

#include "Accessibility.h"

#include <algorithm>
#include <limits>

namespace accessibility {

Caption::Caption(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

QString Caption::caption() const
{
    return widget()->property("text").toString();
}

QAccessible::Role Caption::role() const
{
    return isReadAsPicture(widget()) ? QAccessible::Graphic : QAccessible::StaticText;
}

void *Caption::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && !isReadAsPicture(widget()))
        return static_cast<QAccessibleTextInterface *>(this);
    // Whether a figure has a value is settled before it is first read, and
    // stays: readers ask once which interfaces a control has.
    if (type == QAccessible::ValueInterface && numberOf(widget()))
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString Caption::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return caption();
    // A label's own text names it; the title of the group round it names
    // the group, not each label in it.
    if (kind == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? caption() : name;
    }
    return QAccessibleWidget::text(kind);
}

QString Caption::text(int startOffset, int endOffset) const
{
    const QString whole = caption();
    if (endOffset < 0 || endOffset > whole.size())
        endOffset = int(whole.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}

int Caption::characterCount() const
{
    return int(caption().size());
}

QRect Caption::characterRect(int offset) const
{
    // Each letter is placed by the control's own layout, which may cut the
    // text short or set it in several faces; a reader is given the
    // control's place for every letter.
    if (offset < 0 || offset >= characterCount())
        return {};
    return rect();
}

int Caption::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString Caption::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void Caption::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QVariant Caption::currentValue() const
{
    return numberOf(widget()).value_or(0);
}

QVariant Caption::maximumValue() const
{
    return std::numeric_limits<int>::max();
}

QVariant Caption::minimumValue() const
{
    return std::numeric_limits<int>::min();
}

} // namespace accessibility

/*
 * Exposes an EditBox to assistive technology as editable text with a single selection.
 * interface_cast hands out the text and editable-text interfaces. Every read and write goes
 * through box() to the widget. Deletions and insertions all pass through replaceText, which
 * rebuilds the whole text and sets it back on the box.
 */
#include "AccessibleControls.h"

#include <algorithm>

#include "EditBox.h"

namespace accessibility {

Entry::Entry(EditBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

EditBox *Entry::box() const
{
    // The cast relies on the constructor having been given an EditBox.
    return static_cast<EditBox *>(widget());
}

void *Entry::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString Entry::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->text();
    // The label's "text" property stands in for the name only when the box has no accessible name
    // of its own.
    if (kind == QAccessible::Name && box()->accessibleName().isEmpty() && box()->label())
        return box()->label()->property("text").toString();
    return QAccessibleWidget::text(kind);
}

void Entry::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State Entry::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> Entry::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && box()->label())
        found.prepend({QAccessible::queryAccessibleInterface(box()->label()), QAccessible::Label});
    return found;
}

QString Entry::text(int startOffset, int endOffset) const
{
    const QString whole = box()->text();
    // A negative or too-large end means the end of the text: for "abc", text(1, -1) takes end 3
    // and returns "bc".
    if (endOffset < 0 || endOffset > whole.size())
        endOffset = int(whole.size());
    // A start past the end is pulled back to it, which yields an empty string rather than a
    // negative length.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}

int Entry::characterCount() const
{
    return int(box()->text().size());
}

QRect Entry::characterRect(int offset) const
{
    const QRect letter = box()->characterRect(offset);
    // The box's rect is in its own coordinates, so it is shifted to the screen; an invalid rect
    // stays empty.
    return letter.isValid() ? letter.translated(box()->mapToGlobal(QPoint(0, 0))) : QRect();
}

int Entry::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = box()->mapFromGlobal(point);
    // A point outside the box gives -1 rather than the nearest cursor position.
    return box()->rect().contains(inside) ? box()->cursorPositionAt(inside) : -1;
}

QString Entry::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void Entry::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // Only index 0 exists; any other index, or no selection, reports the empty span 0..0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int Entry::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void Entry::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void Entry::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void Entry::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int Entry::cursorPosition() const
{
    return box()->cursorPosition();
}

void Entry::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

void Entry::scrollToSubstring(int, int endIndex)
{
    // A line edit scrolls to show its cursor.
    box()->setCursorPosition(endIndex);
}

void Entry::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void Entry::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void Entry::replaceText(int startOffset, int endOffset, const QString &text)
{
    QString whole = box()->text();
    // Offsets are clamped so that end is never before start: for "hello", replaceText(3, 10, "p")
    // replaces 3..5 and gives "help".
    startOffset = std::clamp<int>(startOffset, 0, int(whole.size()));
    endOffset = std::clamp<int>(endOffset, startOffset, int(whole.size()));
    box()->setText(whole.replace(startOffset, endOffset - startOffset, text));
}

} // namespace accessibility

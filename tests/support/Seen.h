#pragma once
// What a person reads of a text that Qt shows: a label's, a message box's or
// a tooltip's. A plain text reads as it is; one Qt takes for rich text, as
// it does in a tooltip or a label left to guess when the text looks like
// markup, reads as the words its markup comes to.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace seen {

inline QString asRead(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString label(const QLabel *shown)
{
    return asRead(shown->text(), shown->textFormat());
}

// The tooltip that comes up as the pointer rests on a point of a control,
// as read; empty when none does.
inline QString toolTipAt(QWidget *control, QPoint at)
{
    // A tip of the test's own first, which a control with no tooltip of its
    // own leaves standing.
    const QString none = QStringLiteral("(no tooltip)");
    QToolTip::showText(control->mapToGlobal(at), none, control);
    QHelpEvent rest(QEvent::ToolTip, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &rest);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip == none ? QString() : asRead(tip);
}

inline QString toolTipOf(QWidget *control)
{
    return toolTipAt(control, control->rect().center());
}

// The tooltip of a cell of a list or table.
inline QString toolTipOf(QAbstractItemView *view, const QModelIndex &cell)
{
    return toolTipAt(view->viewport(), view->visualRect(cell).center());
}

// A menu item's or a button's text as drawn: "&&" is an ampersand, and a
// single "&" marks the letter of its shortcut.
inline QString withoutShortcut(const QString &text)
{
    QString drawn;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        drawn += text[at];
    }
    return drawn;
}

} // namespace seen

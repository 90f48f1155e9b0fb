/*
 * Paints list cells with the names in their texts cut to fit the cell, and gives a size hint in
 * which no name counts wider than the set width.
 */
#include "NamesDelegate.h"

#include <QApplication>
#include <QPainter>

NamesDelegate::NamesDelegate(Names names, QObject *parent) : QStyledItemDelegate(parent), m_names(std::move(names)) {}

void NamesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *view = cell.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    // The style keeps a margin on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // The width the text may take, with the style's margin taken off both sides.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    const auto fits = [&](const QString &shown) { return cell.fontMetrics.horizontalAdvance(shown) <= room; };
    cell.text = giveway::fitted(cell.text, m_names(index), fits);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
}

QSize NamesDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    for (const giveway::Span &name : m_names(index)) {
        const int width = option.fontMetrics.horizontalAdvance(text.mid(name.from, name.length));
        // Only a name's excess over the widest is taken off: a 180-pixel name with the widest at
        // 120 narrows the hint by 60.
        size.rwidth() -= std::max(0, width - m_widestName);
    }
    return size;
}

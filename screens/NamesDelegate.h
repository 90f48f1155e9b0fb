#pragma once
// The cells of a list whose texts hold players' names. Sized to their
// contents, the columns give a name no more than a set width; painted, the
// names of a text too wide for its cell give way with "…", so that the
// words and figures around them always show. The model's texts, and so its
// tooltips and what screen readers read, keep the whole names.

#include <functional>

#include <QStyledItemDelegate>

#include "GiveWay.h"

class NamesDelegate : public QStyledItemDelegate
{
public:
    // Where the names lie in a cell's text.
    using Names = std::function<QList<giveway::Span>(const QModelIndex &index)>;

    NamesDelegate(Names names, QObject *parent);

    // The most width a name takes in a column sized to its contents.
    void setWidestName(int pixels) { m_widestName = pixels; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Names m_names;
    int m_widestName = QWIDGETSIZE_MAX;
};

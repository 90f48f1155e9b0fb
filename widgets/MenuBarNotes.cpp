#include "MenuBarNotes.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>

MenuBarNotes::MenuBarNotes(QMenuBar *bar) : QWidget(bar), m_bar(bar)
{
    m_lines = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    m_bar->setCornerWidget(this);
    m_menusHeight = m_bar->sizeHint().height();
    m_barHeight = m_menusHeight;
}

QLabel *MenuBarNotes::addNote(const QString &objectName, const QString &styleSheet)
{
    auto *note = new QLabel(this);
    note->setObjectName(objectName);
    note->setStyleSheet(styleSheet);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note->hide();
    m_lines->addWidget(note, 0, Qt::AlignRight);
    m_notes.append(note);
    return note;
}

bool MenuBarNotes::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A note's text changed (its size with it), or one came or went.
    if (event->type() == QEvent::LayoutRequest)
        fit();
    return handled;
}

void MenuBarNotes::fit()
{
    int line = 0;
    for (QLabel *note : m_notes) {
        note->setVisible(!note->text().isEmpty());
        if (note->isVisibleTo(this))
            line += note->sizeHint().width();
    }
    const int room = m_bar->width() - menusWidth();
    m_lines->setDirection(line <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_lines->activate();
    const int height = std::max(m_menusHeight, sizeHint().height());
    if (height != m_barHeight) {
        m_barHeight = height;
        emit barHeightChanged(height);
    }
    // The bar places its menus and its corner again on a resize only.
    QResizeEvent resized(m_bar->size(), m_bar->size());
    QCoreApplication::sendEvent(m_bar, &resized);
}

int MenuBarNotes::menusWidth() const
{
    // As the bar measures its menus: each title, less its mnemonic's "&",
    // in the room the style gives a menu, and the bar's own margins.
    const QStyle *style = m_bar->style();
    const int margin = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, m_bar)
                     + style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, m_bar);
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, m_bar);
    int width = 2 * margin;
    for (QAction *menu : m_bar->actions()) {
        if (!menu->isVisible())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(m_bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = menu->text();
        option.font = m_bar->font();
        const QSize title = m_bar->fontMetrics().size(Qt::TextShowMnemonic, menu->text());
        width += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, title, m_bar).width() + spacing;
    }
    return width;
}

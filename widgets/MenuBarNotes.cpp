#include "MenuBarNotes.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

// A note with no text takes no room, yet stays shown: its next text then
// asks for room, and the notes are fitted again.
class Note : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return text().isEmpty() ? QSize(0, 0) : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return text().isEmpty() ? QSize(0, 0) : QLabel::minimumSizeHint(); }
};

} // namespace

MenuBarNotes::MenuBarNotes(QMenuBar *bar) : QWidget(bar), m_bar(bar)
{
    m_lines = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    m_menusHeight = m_bar->sizeHint().height();
    m_barHeight = m_menusHeight;
    // The bar's width decides whether the notes fit beside the menus.
    m_bar->installEventFilter(this);
}

QLabel *MenuBarNotes::addNote(const QString &objectName, const QString &styleSheet)
{
    auto *note = new Note(this);
    note->setObjectName(objectName);
    // A note may hold a name or a path: it shows it as it is.
    note->setTextFormat(Qt::PlainText);
    note->setStyleSheet(styleSheet);
    m_lines->addWidget(note, 0, Qt::AlignRight | Qt::AlignVCenter);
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

bool MenuBarNotes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // Menus retitled in another language may need a taller line (Thai's
        // marks above and below, Chinese): a bar kept at the old height
        // would hide every menu behind its "»". Measured as the bar measures
        // them, once it has taken the change in.
        if (!m_measureDue) {
            m_measureDue = true;
            QMetaObject::invokeMethod(this, &MenuBarNotes::measureMenus, Qt::QueuedConnection);
        }
        break;
    case QEvent::Resize:
        fit();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MenuBarNotes::measureMenus()
{
    m_measureDue = false;
    m_menusHeight = m_bar->sizeHint().height();
    fit();
}

void MenuBarNotes::fit()
{
    int line = 0;
    for (const QLabel *note : m_notes)
        line += note->sizeHint().width();
    const bool besideTheMenus = line <= m_bar->width() - menusWidth();
    m_lines->setDirection(besideTheMenus ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_lines->activate();
    const QSize size = sizeHint();
    if (besideTheMenus)
        setGeometry(m_bar->width() - size.width(), 0, size.width(), m_menusHeight);
    else
        setGeometry(m_bar->width() - size.width(), m_menusHeight, size.width(), size.height());
    const int height = besideTheMenus ? m_menusHeight : m_menusHeight + size.height();
    if (height != m_barHeight) {
        m_barHeight = height;
        emit barHeightChanged(height);
    }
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

/*
 * Counts paint events per widget through one application-wide event filter, created once and owned
 * by the application.
 */
#include "Paints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
Paints *counter = nullptr;
}

void Paints::startCounting()
{
    if (counter)
        return;
    counter = new Paints;
    counter->setParent(qApp);
    qApp->installEventFilter(counter);
}

int Paints::of(const QWidget *widget)
{
    // Zero for a widget never painted, or when counting has not started.
    return counter ? counter->m_counts.value(widget) : 0;
}

bool Paints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto counted = m_counts.find(watched);
        if (counted == m_counts.end()) {
            // A widget made later at the same address starts from nothing.
            connect(watched, &QObject::destroyed, this, [this](QObject *gone) { m_counts.remove(gone); });
            counted = m_counts.insert(watched, 0);
        }
        ++*counted;
    }
    // The filter only counts, and passing on the base result lets the paint still reach the
    // widget.
    return QObject::eventFilter(watched, event);
}

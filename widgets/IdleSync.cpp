#include "IdleSync.h"

#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "WhenIdle.h"

namespace idlesync {

namespace {

class Settler : public QObject
{
public:
    explicit Settler(QWidget *window) : QObject(window), m_window(window), m_idle([this] { settle(); })
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest)
            m_idle.request();
        return false;
    }

private:
    void settle()
    {
        // A backing store not yet sized for a first paint has no image to
        // wait on.
        QBackingStore *store = m_window->backingStore();
        if (!store || store->size().isEmpty() || !m_window->isVisible() || !drawsOpaque())
            return;
        // Beginning a paint of the window waits for the server to have read
        // what it was handed; nothing is painted, so nothing changes.
        store->beginPaint(QRegion(QRect(QPoint(), m_window->size())));
        store->endPaint();
    }

    bool drawsOpaque() const
    {
        const QWindow *handle = m_window->windowHandle();
        return handle && !handle->format().hasAlpha() && !m_window->testAttribute(Qt::WA_TranslucentBackground);
    }

    QWidget *m_window;
    WhenIdle m_idle;
};

} // namespace

void install(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (window->findChild<QAbstractScrollArea *>())
        return;
    new Settler(window);
}

} // namespace idlesync

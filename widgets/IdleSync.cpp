#include "IdleSync.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace idlesync {

namespace {

class Settler : public QObject
{
public:
    explicit Settler(QWidget *window) : QObject(window), m_window(window)
    {
        // The wait is made as the event loop is about to sleep: after every
        // window a change touched has painted, and after whatever else that
        // pass of the loop had to do. A loop that only polls never sleeps,
        // so a timer makes the wait a little later in that case.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Settler::settle);
        m_fallback.setSingleShot(true);
        m_fallback.setInterval(5);
        connect(&m_fallback, &QTimer::timeout, this, &Settler::settle);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            m_painted = true;
            m_fallback.start();
        }
        return false;
    }

private:
    void settle()
    {
        if (!m_painted)
            return;
        m_painted = false;
        m_fallback.stop();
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
    bool m_painted = false;
    QTimer m_fallback;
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

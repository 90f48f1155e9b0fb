#include "WhenIdle.h"

#include <utility>

#include <QAbstractEventDispatcher>

namespace {

// Long enough to be past the pass that asked, short enough to be done
// before the next press.
constexpr int fallbackMs = 5;

} // namespace

WhenIdle::WhenIdle(std::function<void()> work, QObject *parent) : QObject(parent), m_work(std::move(work))
{
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &WhenIdle::run);
    m_fallback.setSingleShot(true);
    m_fallback.setInterval(fallbackMs);
    connect(&m_fallback, &QTimer::timeout, this, &WhenIdle::run);
}

void WhenIdle::request()
{
    if (m_requested)
        return;
    m_requested = true;
    m_fallback.start();
}

void WhenIdle::run()
{
    if (!m_requested)
        return;
    m_requested = false;
    m_fallback.stop();
    m_work();
}

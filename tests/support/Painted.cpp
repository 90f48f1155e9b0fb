#include "Painted.h"

#include <QHash>
#include <QScreen>
#include <QWidget>

#include "Panel.h"

namespace {

int difference(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
}

// The colour most of a picture's edges have: what its text stands on.
QRgb backgroundOf(const QImage &picture)
{
    QHash<QRgb, int> counts;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
        ++counts[picture.pixel(x, 0)];
        ++counts[picture.pixel(x, bottom)];
    }
    for (int y = 0; y <= bottom; ++y) {
        ++counts[picture.pixel(0, y)];
        ++counts[picture.pixel(right, y)];
    }
    QRgb most = 0;
    int highest = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each)
        if (each.value() > highest)
            most = each.key(), highest = each.value();
    return most;
}

// Where a control's text stands in it: a panel's caption, any other
// control's whole face.
QRect textArea(const QWidget *control)
{
    if (const auto *panel = qobject_cast<const Panel *>(control))
        return panel->captionRect();
    return control->rect();
}

// The part of the control its containers let show, in its own terms.
QRect showable(const QWidget *control, const QWidget *window)
{
    QRect shows = control->rect();
    for (const QWidget *container = control->parentWidget(); container; container = container->parentWidget()) {
        shows &= QRect(control->mapFrom(container, QPoint()), container->size());
        if (container == window)
            break;
    }
    return shows;
}

// A pixel of ink stands out from what the text stands on; a pixel of solid
// ink, in the body of a letter, is the same whatever the text stands on.
constexpr int inkContrast = 96;
constexpr int solidContrast = 160;

} // namespace

Painted::Painted(QWidget *window) : m_window(window), m_picture(window->grab().toImage()) {}

QStringList Painted::seenWhole(const QString &name, const QString &view) const
{
    const auto said = [&](const QString &what) { return QStringLiteral("%1's %2 %3").arg(view, name, what); };
    auto *control = m_window->findChild<QWidget *>(name);
    if (!control)
        return {said(QStringLiteral("is not there"))};
    if (!m_window->isVisible() || !control->isVisibleTo(m_window))
        return {said(QStringLiteral("is hidden"))};

    const QImage own = control->grab().toImage();
    const qreal ratio = own.devicePixelRatio();
    const QRgb background = backgroundOf(own);
    const QRect text = textArea(control);
    const QRect shows = showable(control, m_window);
    const QRect screen = m_window->screen() ? m_window->screen()->geometry() : QRect();
    int ink = 0, cutOff = 0, offScreen = 0, covered = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QPoint at(int(x / ratio), int(y / ratio));
            const QRgb pixel = own.pixel(x, y);
            const int contrast = difference(pixel, background);
            if (contrast <= inkContrast || !text.contains(at))
                continue;
            ++ink;
            const QPoint inWindow = control->mapTo(m_window, at);
            if (!shows.contains(at) || !m_window->rect().contains(inWindow)) {
                ++cutOff;
                continue;
            }
            if (screen.isValid() && !screen.contains(m_window->mapToGlobal(inWindow))) {
                ++offScreen;
                continue;
            }
            // The same device pixel in the window's picture: at more than
            // one pixel to a point, the pixel's place within its point too.
            const QPoint there(int(inWindow.x() * ratio) + x - int(at.x() * ratio),
                               int(inWindow.y() * ratio) + y - int(at.y() * ratio));
            if (contrast > solidContrast && m_picture.rect().contains(there)
                && difference(m_picture.pixel(there), pixel) > inkContrast)
                ++covered;
        }
    }
    QStringList found;
    if (ink == 0)
        found << said(
            QStringLiteral("shows '%1' but paints no letter of it").arg(control->property("text").toString().left(40)));
    if (cutOff > 0)
        found << said(
            QStringLiteral("is cut off: %1 of its %2 pixels of ink lie outside its window").arg(cutOff).arg(ink));
    if (offScreen > 0)
        found << said(QStringLiteral("is off the screen: %1 of its %2 pixels of ink").arg(offScreen).arg(ink));
    if (covered > 0)
        found << said(QStringLiteral("is covered: %1 of its %2 pixels of ink are painted over").arg(covered).arg(ink));
    return found;
}

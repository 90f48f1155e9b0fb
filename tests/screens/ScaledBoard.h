#pragma once
// Checks of the main screen's scoreboard at any size: where each control
// stands against where it stands on the board as drawn, whether the board is
// centred in the window, and whether any text is cut off by its control.

#include <QGroupBox>
#include <QHash>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>

#include "ColourLabel.h"
#include "Main.h"
#include "Panel.h"
#include "Scoreboard.h"

namespace scaledboard {

// Every control of the scoreboard, hidden ones too, by name, with its place.
inline QHash<QString, QRect> places()
{
    QHash<QString, QRect> all;
    for (const QWidget *control : Scoreboard::clientArea()->findChildren<QWidget *>())
        all.insert(control->objectName(), control->geometry());
    return all;
}

// A place as "x,y wxh".
inline QString described(const QRect &place)
{
    return QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

inline int scaled(int length, qreal factor)
{
    return int(std::lround(length * factor));
}

// Why a control does not stand where the board as drawn puts it at the
// factor; empty when it does. A control stands at its drawn edges times the
// factor, within a pixel. A label that sizes itself to its text keeps one
// edge there (the one it grows from), its size in proportion to its text's.
inline QString misplaced(const QWidget *control, const QRect &drawn, qreal factor)
{
    const QRect now = control->geometry();
    const auto near = [](int a, int b, int within) { return std::abs(a - b) <= within; };
    const int left = scaled(drawn.left(), factor);
    const int top = scaled(drawn.top(), factor);
    const int right = scaled(drawn.left() + drawn.width(), factor);
    const int bottom = scaled(drawn.top() + drawn.height(), factor);
    bool fits = near(now.left(), left, 1) && near(now.top(), top, 1) && near(now.x() + now.width(), right, 1)
             && near(now.y() + now.height(), bottom, 1);
    if (!fits && qobject_cast<const ColourLabel *>(control)) {
        // Letters at another size are not quite in proportion.
        const int widthLeeway = std::max(2, scaled(drawn.width(), factor * 0.08));
        const int heightLeeway = std::max(2, scaled(drawn.height(), factor * 0.15));
        fits = (near(now.left(), left, 1) || near(now.x() + now.width(), right, 1))
            && near(now.width(), right - left, widthLeeway) && near(now.height(), bottom - top, heightLeeway)
            && near(now.center().y(), (top + bottom) / 2, heightLeeway);
    }
    if (fits)
        return {};
    return QStringLiteral("%1 at %2, drawn at %3").arg(control->objectName(), described(now), described(drawn));
}

// Why a control's text is cut off; empty when all of it shows.
inline QString clipped(const QWidget *control)
{
    const QString name = control->objectName();
    if (const auto *label = qobject_cast<const ColourLabel *>(control)) {
        if (label->shownText() != label->text())
            return name + QStringLiteral(" gives way: ") + label->shownText();
        // The ink of the letters as painted, a pixel of antialiasing aside.
        QRectF ink;
        for (const QGlyphRun &run : label->glyphRuns())
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                ink |= run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
        if (!QRectF(label->rect()).adjusted(-1, -1, 1, 1).contains(ink))
            return name + QStringLiteral(" cuts off a letter of ") + label->text();
        return {};
    }
    if (const auto *panel = qobject_cast<const Panel *>(control))
        return control->rect().contains(panel->captionRect()) ? QString()
                                                              : name + QStringLiteral(" cuts off ") + panel->text();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return text.width() <= room.width() && text.height() <= room.height()
                 ? QString()
                 : name + QStringLiteral(" cuts off ") + button->text();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        // The caption stands 8 pixels in, 2 either side of its letters.
        const int needed = 8 + box->fontMetrics().horizontalAdvance(box->title()) + 4;
        return needed <= box->width() ? QString() : name + QStringLiteral(" cuts off ") + box->title();
    }
    return {};
}

// Why the board is not centred in the window under the bar, as large as it
// fits; empty when it is.
inline QString offCentre()
{
    const QWidget *board = Scoreboard::clientArea();
    const QRect room(0, MainScreen->findChild<QMenuBar *>()->height(), MainScreen->width(),
                     MainScreen->height() - MainScreen->findChild<QMenuBar *>()->height());
    const QRect at = board->geometry();
    const int left = at.left() - room.left();
    const int right = room.right() - at.right();
    const int above = at.top() - room.top();
    const int below = room.bottom() - at.bottom();
    if (std::abs(left - right) <= 1 && std::abs(above - below) <= 1 && std::min(left, above) <= 1 && left >= 0
        && above >= 0)
        return {};
    return QStringLiteral("board at %1 in %2").arg(described(at), described(room));
}

// Every control checked at the factor against the places of the board as
// drawn; the reasons of those that fail.
inline QStringList faults(const QHash<QString, QRect> &drawn, qreal factor)
{
    QStringList found;
    for (const QWidget *control : Scoreboard::clientArea()->findChildren<QWidget *>()) {
        for (const QString &fault : {misplaced(control, drawn.value(control->objectName()), factor), clipped(control)})
            if (!fault.isEmpty())
                found << fault;
    }
    if (const QString fault = offCentre(); !fault.isEmpty())
        found << fault;
    return found;
}

} // namespace scaledboard

#include "Accessibility.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>

#include "AccessibleControls.h"
#include "EditBox.h"
#include "Shape.h"

namespace accessibility {

namespace {

// How a control is read, beyond what Qt keeps of it: looked up at every
// refresh, so kept where a lookup costs little, and dropped with the control.
struct Reading
{
    std::optional<int> number;
    bool leftOut = false;
    bool picture = false;
};

QHash<const QObject *, Reading> &readings()
{
    // Never destroyed: a control may go after the program's statics have.
    static auto *const kept = new QHash<const QObject *, Reading>;
    return *kept;
}

Reading &readingOf(QWidget *control)
{
    auto found = readings().find(control);
    if (found == readings().end()) {
        found = readings().insert(control, {});
        QObject::connect(control, &QObject::destroyed, [](QObject *gone) { readings().remove(gone); });
    }
    return *found;
}

const Reading *findReading(const QWidget *control)
{
    const auto found = readings().constFind(control);
    return found == readings().cend() ? nullptr : &*found;
}

bool isLeftOut(const QWidget *widget)
{
    const Reading *reading = findReading(widget);
    return reading && reading->leftOut;
}

class PressableShape : public QAccessibleWidget
{
public:
    explicit PressableShape(Shape *shape) : QAccessibleWidget(shape, QAccessible::Button) {}

    // A shape nobody presses is part of the picture.
    QAccessible::Role role() const override
    {
        return shape()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return shape()->takesPresses() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            shape()->press();
    }

private:
    Shape *shape() const { return static_cast<Shape *>(widget()); }
};

// A window, or a plain widget that holds others: the main screen and the
// audience display are frames, the other windows dialogs, a holder a panel.
// The controls in it that are left out are not among its children.
class Container : public QAccessibleWidget
{
public:
    explicit Container(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    // Asked each time: a window's kind is set after it is first made.
    QAccessible::Role role() const override
    {
        if (!widget()->isWindow())
            return QAccessible::Pane;
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }

    int childCount() const override { return int(readableChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readableChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(readableChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> readableChildren() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu *>(child) && !isLeftOut(child))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface *controlsFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ColourLabel") || className == QLatin1String("Panel")
        || className == QLatin1String("FitLabel"))
        return new Caption(widget);
    if (className == QLatin1String("Shape"))
        return new PressableShape(static_cast<Shape *>(widget));
    if (className == QLatin1String("EditBox"))
        return new Entry(static_cast<EditBox *>(widget));
    // Asked last, for a widget of no class with an accessible face of its own.
    if (className == QLatin1String("Form") || className == QLatin1String("QWidget"))
        return new Container(widget);
    return nullptr;
}

void announce(QWidget *control, QAccessible::Event change)
{
    QAccessibleEvent event(control, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

std::optional<int> numberOf(const QWidget *figure)
{
    const Reading *reading = findReading(figure);
    return reading ? reading->number : std::nullopt;
}

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

void textChanged(QWidget *control, const QString &before, const QString &after)
{
    // Nothing listens, and nothing need be made to tell it.
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent update(control, 0, before, after);
    QAccessible::updateAccessibility(&update);
    if (control->accessibleName().isEmpty())
        announce(control, QAccessible::NameChanged);
}

void setNumber(QWidget *figure, int number)
{
    std::optional<int> &kept = readingOf(figure).number;
    if (kept == number)
        return;
    const std::optional<int> before = std::exchange(kept, number);
    if (!before || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(figure, number);
    QAccessible::updateAccessibility(&changed);
}

void rename(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void describe(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void leaveOut(QWidget *decoration)
{
    readingOf(decoration).leftOut = true;
}

void readAsPicture(QWidget *label)
{
    readingOf(label).picture = true;
}

bool isReadAsPicture(const QWidget *label)
{
    const Reading *reading = findReading(label);
    return reading && reading->picture;
}

} // namespace accessibility

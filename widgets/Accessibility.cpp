#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Shape.h"

namespace accessibility {

namespace {

class Caption : public QAccessibleWidget {
public:
    explicit Caption(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString caption = widget()->property("text").toString();
        if (kind == QAccessible::Value)
            return caption;
        if (kind == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(kind);
            return name.isEmpty() ? caption : name;
        }
        return QAccessibleWidget::text(kind);
    }
};

class PressableShape : public QAccessibleWidget {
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
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

} // namespace accessibility

#pragma once
// A push button that keeps its look, and its font colour, while its window is
// disabled.

#include <QPushButton>

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    void setFontColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};

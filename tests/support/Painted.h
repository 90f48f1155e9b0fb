#pragma once
// What a person sees of a window's figures, read from its picture rather
// than from its controls: a control showing a figure is shown, its text is
// inked inside its window and inside the screen, and no other control
// paints over it. A control whose text is right but which is hidden, cut
// off, moved off the screen or covered fails it, which no reading of its
// text can catch.

#include <QImage>
#include <QStringList>

class QWidget;

class Painted
{
public:
    // The window's picture, as the window system would show it, taken once
    // for the checks that follow.
    explicit Painted(QWidget *window);

    // What is wrong with how the control of that name is seen: nothing when
    // its text is seen whole. `view` names the window in what is said.
    QStringList seenWhole(const QString &control, const QString &view) const;

private:
    QWidget *m_window;
    QImage m_picture;
};

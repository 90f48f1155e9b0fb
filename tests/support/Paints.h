#pragma once
// How often each widget has been painted, counted from outside the widgets:
// every paint event the application delivers is seen here first. Tests and
// benchmarks use it to show that a refresh which changes nothing repaints
// nothing, and to wait until a change has reached the screen.

#include <QHash>
#include <QObject>

class QWidget;

class Paints : public QObject
{
public:
    // Starts counting, once for the run; paints before it are not counted.
    static void startCounting();
    // The paints of the widget since counting started, or since it was made.
    static int of(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<const QObject *, int> m_counts;
};

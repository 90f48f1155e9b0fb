#pragma once
// A drawn shape of the table: a rectangle, an ellipse filling its rectangle, or
// the largest circle centred in it, with a fill and an outline, either of which
// may be left out. A press of any mouse button anywhere in its rectangle, a
// double-click's second press included, is one mouseDown; a shape nobody
// listens to passes the press on to the window beneath. A tap on a touch
// screen is a press; a quick double tap, two.

#include <QColor>
#include <QWidget>

class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { rectangle, ellipse, circle };

    // An invalid colour leaves out the fill or the outline.
    Shape(QWidget *parent, const QString &name, const QRect &geometry, Kind kind, QColor fill,
          QColor outline = Qt::black);

    Kind kind() const { return m_kind; }
    QColor fill() const { return m_fill; }
    QColor outline() const { return m_outline; }

    // Whether anybody listens for presses: a ball rather than scenery.
    bool isPressable() const;
    // Whether a press here counts: somebody listens, and the shape is shown
    // on an enabled window.
    bool takesPresses() const;
    // A press made other than by the mouse, as by UI automation.
    void press();

signals:
    void mouseDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void mousePress(QMouseEvent *event);

    Kind m_kind;
    QColor m_fill;
    QColor m_outline;
};

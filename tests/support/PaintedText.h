#pragma once
// The text a widget paints, read from the painter rather than from the
// widget: every run of letters of one direction and one face, as the painter
// is handed it, with where it stands. Put in order from left to right, the
// runs read as a person reads the screen, whatever the bidirectional
// algorithm has made of the text: a figure carried to the wrong side of a
// name written right to left reads there too, which no text property shows.

#include <functional>

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

struct PaintedRun
{
    QString text;    // its letters in the order they are stored
    QPointF start;   // the left end of its baseline, in the painted area
    qreal width = 0; // how far it reaches to the right
    bool rightToLeft = false;
    QFont font; // the painter's, whose stand-ins draw letters it lacks
};

class PaintedText
{
public:
    // The widget as it paints itself, its children with it.
    explicit PaintedText(QWidget *widget);
    // Whatever the function paints on an area of that size.
    PaintedText(QSize size, const std::function<void(QPainter &)> &paint);

    const QList<PaintedRun> &runs() const { return m_runs; }

    // The lines painted, top to bottom, each read from left to right: the
    // letters of a run read right to left stand reversed, as they appear,
    // and the marks that only steer the direction, which show nothing, are
    // left out. "محمد - 8" painted with the 8 on its right reads "دمحم - 8".
    QStringList lines() const;

private:
    QList<PaintedRun> m_runs;
};

// A name as it appears within a line read from left to right: written right
// to left, its letters reversed.
QString asSeen(const QString &rightToLeftName);

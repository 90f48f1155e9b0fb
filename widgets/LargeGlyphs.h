#pragma once
// Letters too large for the painter's own cache of glyphs are drawn as
// outlines every time they are painted, which costs a large score a good
// part of a millisecond. This keeps each such letter, once drawn, as a
// picture to copy: a figure that changes is painted by copying its digits,
// and only the digits that change need painting at all.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace largeglyphs {

// Whether the text, in the font, is drawn from the pictures: large letters
// of a plain alphabet, read left to right, with no marks that combine with
// their neighbours and no directional controls.
bool suits(const QFont &font, const QString &text);

// The width the text takes, drawn from the pictures or as usual.
qreal width(const QFont &font, const QString &text);

// Draws the pictures of the letters ahead of their first painting, for a
// figure whose digits are about to change.
void prepare(const QFont &font, const QColor &colour, qreal ratio, const QString &letters);

// One letter of a text drawn from the pictures: where its advance starts,
// the pixels its ink may touch, and its picture with the corner it is drawn
// at. Two are alike when the same letter starts at the same place.
struct Placed
{
    QChar letter;
    qreal x = 0;
    QRect ink;
    QPixmap picture;
    QPointF corner;
    bool operator==(const Placed &other) const { return letter == other.letter && x == other.x; }
};

// The letters of the text, its advance starting at the given left edge on
// the baseline, for a device of the given pixel ratio.
QList<Placed> placed(const QFont &font, const QColor &colour, qreal ratio, QPointF baselineStart, const QString &text);

// Draws letters placed before, those whose ink reaches into the exposed part.
void draw(QPainter &painter, const QList<Placed> &letters, const QRect &exposed);

} // namespace largeglyphs

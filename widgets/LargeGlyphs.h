#pragma once
// Letters too large for the painter's own cache of glyphs are drawn as
// outlines every time they are painted, which costs a large score a good
// part of a millisecond. This keeps each such letter, once drawn, as a
// picture to copy: a figure that changes is painted by copying its digits.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace largeglyphs {

// Whether the text, in the font, is drawn from the pictures: large letters
// of a plain alphabet, with no marks that combine with their neighbours.
bool suits(const QFont &font, const QString &text);

// The width the text takes, drawn from the pictures or as usual.
qreal width(const QFont &font, const QString &text);

// Draws the pictures of the letters ahead of their first painting, for a
// figure whose digits are about to change.
void prepare(const QFont &font, const QColor &colour, qreal ratio, const QString &letters);

// Draws the text, starting at the given left edge, on the baseline.
void draw(QPainter &painter, const QFont &font, const QColor &colour, QPointF baselineStart, const QString &text);

} // namespace largeglyphs

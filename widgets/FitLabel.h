#pragma once
// A label for reading from afar: its text as large as its place allows, up to
// a largest size, on the background behind it. A text too wide for its place
// is set smaller until it fits, down to a smallest size, and only then cut
// short with an ellipsis, so that no text is ever clipped. Writing the text
// or colour it already has, or giving it the place it already has, repaints
// nothing; a new text repaints only the letters that change. The names in a
// text are set apart as it is painted (Isolated.h), so that one written
// right to left never takes the figures beside it into its own direction;
// the text property and the text as shown hold no marks.

#include <optional>
#include <utility>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QWidget>

#include "GiveWay.h"
#include "LargeGlyphs.h"
#include "WhenIdle.h"

class FitLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    FitLabel(QWidget *parent, const QString &name, Qt::Alignment alignment, bool bold = true);

    QString text() const { return m_text; }
    // The whole text is a name, and gives way as one.
    void setText(const QString &text);
    // A text with names in it: only they give way, the words between them
    // staying whole.
    void setText(const QString &text, const QList<giveway::Span> &names);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

    // The place and the largest character height, in pixels, the text may
    // take there.
    void place(const QRect &area, int largestPixels);

    // A text, such as a name, that is cut short rather than set smaller than
    // this share of its largest size.
    void setSmallestShare(qreal share);

    // The face the text is set in now, and the text as painted.
    QFont fittedFont() const { return m_fitted.font; }
    QString shownText() const { return m_shown.text; }
    // The size the painted text needs, its ink included.
    QSize neededSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What a paint shows: the text, in its face and colour, from the left
    // end of its baseline.
    struct Drawn
    {
        QString text;
        QFont font;
        QColor colour;
        QPointF start;
        qreal ratio = 1;
        bool operator==(const Drawn &) const = default;
    };
    Drawn drawn() const;
    // The letters of a paint drawn from pictures, kept for the paint that
    // follows a change and the change after it.
    const QList<largeglyphs::Placed> &lettersOf(const Drawn &shown) const;
    // The part of the label a change from one paint to the next touches.
    QRect changedArea(const Drawn &before, const Drawn &after) const;
    QRect inkArea(const Drawn &shown) const;

    void fit();
    // A size of the face, with the measures a paint places its text by.
    struct Sized
    {
        QFont font;
        qreal ascent = 0;
        qreal height = 0;
    };
    const Sized &sized(int pixels) const;
    // The pictures of the digits in the face and colour the text has now.
    void drawDigits();

    QString m_text;
    QList<giveway::Span> m_names;
    giveway::Shown m_shown;
    QColor m_colour = Qt::white;
    Qt::Alignment m_alignment;
    QFont m_face;
    Sized m_fitted;
    mutable QHash<int, Sized> m_sizes;
    mutable std::optional<std::pair<Drawn, QList<largeglyphs::Placed>>> m_letters;
    int m_largest = 12;
    qreal m_smallestShare = 0;
    // A figure that takes a new size or colour in play has its other digits
    // drawn once the board is idle, rather than on the pots that first show
    // them.
    WhenIdle m_digitsWhenIdle{[this] { drawDigits(); }};
};

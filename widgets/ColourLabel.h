#pragma once
// A label that paints its own font colour and background, whatever the state
// of its window: a disabled scoreboard looks exactly like an enabled one.
// Writing the text, colour or weight it already has changes nothing and
// repaints nothing.
//
// Letters that the label's face lacks come from the faces standing in for it,
// on the same baseline. A label that sizes itself to its text keeps its left
// edge, or its right edge when its text is right-aligned, and its baseline,
// and takes the height that all its letters need, accents included; a text
// that would then run out of the box or panel it stands in moves in from
// that edge as far as it must, so that all of it is seen.
//
// Part of the text, such as a name, may give way: when the text is wider
// than the label may grow, or wraps to more lines than the label holds, that
// part is cut short with an ellipsis as it is painted. The text property, the
// tooltip and what screen readers read keep the whole text.
//
// That part is set apart as it is laid out (Isolated.h): a name written
// right to left never takes the figures and words beside it into its own
// direction. The text property and the text as shown hold no marks.

#include <memory>
#include <optional>

#include <QColor>
#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>

#include "GiveWay.h"

class ColourLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    struct Look
    {
        QFont font;
        QColor colour;
        QColor background; // invalid: the container shows through
        Qt::Alignment alignment = Qt::AlignLeft;
        bool wordWrap = false;
        bool autoSize = true;
    };

    // A stretch of the text: its first character and its length.
    using Span = giveway::Span;

    ColourLabel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look, const QString &text);

    QString text() const { return m_text; }
    void setText(const QString &text) { setText(text, {}); }
    // The text with the part that gives way when it does not fit.
    void setText(const QString &text, Span givesWay);

    // The text as painted: the whole text, or the text with its giving part
    // cut short.
    QString shownText() const { return m_shown.text; }
    // The glyphs as painted, in the label's coordinates: which faces draw the
    // letters, and where their ink lies.
    QList<QGlyphRun> glyphRuns() const { return m_layout->glyphRuns(); }

    // Placed again as though made there in the font: a label that sizes
    // itself takes its edges and its baseline from the place, as from its
    // designed box, and fits its text to them again.
    void placeAnew(const QRect &geometry, const QFont &font);

    // The widest a label that sizes itself may grow.
    void setWidthLimit(int width);

    QColor colour() const { return m_look.colour; }
    void setColour(const QColor &colour);

    bool bold() const { return m_look.font.bold(); }
    void setBold(bool bold);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The box it stands in resized (scaled, say): a label that sizes itself
    // is kept within it again.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What one line of text takes, in whole pixels: its advance, the ink
    // beyond it on either side, and the room above and below the baseline.
    struct Extent
    {
        int left;
        int advance;
        int right;
        int above;
        int below;
        int width() const { return left + advance + right; }
    };

    void relayout();
    // Where the first baseline stands in a box of the given height as designed.
    int designedBaseline(int boxHeight) const;
    // Measured as laid out, its names set apart.
    Extent measure(const QString &laidOut) const;
    bool fits(const giveway::Shown &shown) const;
    // Whether the lines laid out keep within the label.
    bool keepsWithin(const QTextLayout &layout) const;
    // The widest the letters of a line laid out reach.
    qreal lettersWidth(const QTextLayout &layout) const;
    giveway::Shown fittedText() const;
    void fitToText();
    // Lines of the given width from the given left edge, the first baseline
    // at the given height, of a text as laid out.
    void layOut(QTextLayout &layout, const QString &laidOut, qreal left, qreal width, qreal firstBaseline) const;
    void layOutLines(QTextLayout &layout, const QString &laidOut, qreal left, qreal width, qreal firstBaseline) const;

    Look m_look;
    QString m_text;
    Span m_givesWay;
    int m_widthLimit = QWIDGETSIZE_MAX;
    // The edge a label that sizes itself keeps, as designed: its left, or
    // its right when its text is right-aligned, in its container's terms.
    int m_edge = 0;
    // Where the baseline of a label that sizes itself stays, in its
    // container's coordinates.
    int m_baseline = 0;
    bool m_sizedToText = false; // false: in the box it was made with, its text unchanged
    giveway::Shown m_shown;
    std::shared_ptr<QTextLayout> m_layout;
    // The last text measured as laid out, in the face it was measured in, its extent,
    // and its line laid out in its own width: a new text is measured to see
    // whether it fits, and then sizes the label with what was measured.
    struct Measured
    {
        QString text;
        QFont font;
        Extent extent;
        std::shared_ptr<QTextLayout> layout;
    };
    mutable std::optional<Measured> m_measured;
};

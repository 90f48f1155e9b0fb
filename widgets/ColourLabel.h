#pragma once
// A label that paints its own font colour and background, whatever the state
// of its window: a disabled scoreboard looks exactly like an enabled one.
// Writing the text, colour or weight it already has changes nothing and
// repaints nothing.
//
// Letters that the label's face lacks come from the faces standing in for it,
// on the same baseline. A label that sizes itself to its text keeps its left
// edge, or its right edge when its text is right-aligned, and its baseline,
// and takes the height that all its letters need, accents included.

#include <QColor>
#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>

class ColourLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    struct Look {
        QFont font;
        QColor colour;
        QColor background;              // invalid: the container shows through
        Qt::Alignment alignment = Qt::AlignLeft;
        bool wordWrap = false;
        bool autoSize = true;
    };

    ColourLabel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look,
                const QString &text);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // The glyphs as painted, in the label's coordinates: which faces draw the
    // letters, and where their ink lies.
    QList<QGlyphRun> glyphRuns() const { return m_layout.glyphRuns(); }

    QColor colour() const { return m_look.colour; }
    void setColour(const QColor &colour);

    bool bold() const { return m_look.font.bold(); }
    void setBold(bool bold);

    // Repaints since creation, for the refresh's benchmark.
    int paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What one line of text takes, in whole pixels: its advance, the ink
    // beyond it on either side, and the room above and below the baseline.
    struct Extent {
        int left;
        int advance;
        int right;
        int above;
        int below;
        int width() const { return left + advance + right; }
    };

    void relayout();
    Extent measure(const QString &text) const;
    void fitToText();
    // Lines of the given width from the given left edge, the first baseline
    // at the given height.
    void layOut(QTextLayout &layout, const QString &text, qreal left, qreal width, qreal firstBaseline) const;

    Look m_look;
    QString m_text;
    // Where the baseline of a label that sizes itself stays, in its
    // container's coordinates.
    int m_baseline = 0;
    QTextLayout m_layout;
    int m_paints = 0;
};

#include "ColourLabel.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QtMath>

#include "Accessibility.h"
#include "PlainText.h"

namespace {

// Where a glyph of a face leaves ink, about its origin. The face answers by
// loading the glyph each time it is asked, and a label that sizes itself asks
// for every letter of each new text; a face is known by its name, size and
// style.
struct Face
{
    QString family;
    qreal pixels;
    int weight;
    int style;
    bool operator==(const Face &) const = default;
};

size_t qHash(const Face &key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.pixels, key.weight, key.style);
}

QRectF inkOfGlyph(const QRawFont &face, quint32 glyph)
{
    static QHash<Face, QHash<quint32, QRectF>> inks;
    const Face key{face.familyName(), face.pixelSize(), face.weight(), int(face.style())};
    if (inks.size() > 64)
        inks.clear();
    QHash<quint32, QRectF> &glyphs = inks[key];
    auto found = glyphs.constFind(glyph);
    if (found != glyphs.constEnd())
        return *found;
    return *glyphs.insert(glyph, face.boundingRect(glyph));
}

// Where the letters of a layout leave ink, whichever faces they come from.
QRectF inkOf(const QTextLayout &layout)
{
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= inkOfGlyph(face, glyphs[i]).translated(places[i]);
    }
    return ink;
}

} // namespace

ColourLabel::ColourLabel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look,
                         const QString &text)
    : QWidget(parent), m_look(look), m_text(text), m_shown{text, {}}, m_layout(std::make_shared<QTextLayout>())
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(m_look.font);
    // A label with a background of its own covers what is behind it: a new
    // text repaints the label, not the box or panel it stands in.
    setAttribute(Qt::WA_OpaquePaintEvent, m_look.background.isValid() && m_look.background.alpha() == 255);
    accessibility::install();
    m_layout->setCacheEnabled(true);
    // The label keeps its designed size until its text first changes.
    const int firstBaseline = designedBaseline(geometry.height());
    m_baseline = geometry.top() + firstBaseline;
    m_edge = m_look.alignment & Qt::AlignRight ? geometry.right() : geometry.left();
    layOut(*m_layout, m_text, 0, width(), firstBaseline);
    if (parent && m_look.autoSize)
        parent->installEventFilter(this);
}

int ColourLabel::designedBaseline(int boxHeight) const
{
    // The designed box was drawn to hold the font's letters with their
    // accents, its bottom edge a descent below the baseline; a face whose own
    // ascent is smaller leaves room above.
    const QFontMetrics metrics(m_look.font);
    return m_look.autoSize ? std::max(metrics.ascent(), boxHeight - metrics.descent()) : metrics.ascent();
}

void ColourLabel::placeAnew(const QRect &geometry, const QFont &font)
{
    m_look.font = font;
    setFont(font);
    setGeometry(geometry);
    m_baseline = geometry.top() + designedBaseline(geometry.height());
    m_edge = m_look.alignment & Qt::AlignRight ? geometry.right() : geometry.left();
    // Until its text first changes a label keeps its box as drawn, at any
    // scale.
    if (m_look.autoSize && !m_sizedToText)
        layOut(*m_layout, m_shown.laidOut(), 0, width(), designedBaseline(height()));
    else
        relayout();
    update();
}

void ColourLabel::setText(const QString &text, Span givesWay)
{
    givesWay.from = std::clamp<qsizetype>(givesWay.from, 0, text.size());
    givesWay.length = std::clamp<qsizetype>(givesWay.length, 0, text.size() - givesWay.from);
    if (text == m_text && givesWay == m_givesWay)
        return;
    const QString before = std::exchange(m_text, text);
    m_givesWay = givesWay;
    relayout();
    update();
    if (before != m_text)
        accessibility::textChanged(this, before, m_text);
}

void ColourLabel::setWidthLimit(int width)
{
    width = std::max(width, 0);
    if (width == m_widthLimit)
        return;
    m_widthLimit = width;
    if (!m_look.autoSize)
        return;
    relayout();
    update();
}

void ColourLabel::setColour(const QColor &colour)
{
    if (colour == m_look.colour)
        return;
    m_look.colour = colour;
    update();
}

void ColourLabel::setBold(bool bold)
{
    if (bold == m_look.font.bold())
        return;
    m_look.font.setBold(bold);
    setFont(m_look.font);
    relayout();
    update();
}

void ColourLabel::relayout()
{
    if (m_look.autoSize) {
        m_shown = fittedText();
        fitToText();
        m_sizedToText = true;
    } else {
        // Most texts fit as they are: laid out once, where they are painted.
        const int firstBaseline = QFontMetrics(m_look.font).ascent();
        const giveway::Shown whole{m_text, {m_givesWay}};
        layOut(*m_layout, whole.laidOut(), 0, width(), firstBaseline);
        m_shown = keepsWithin(*m_layout) ? whole : fittedText();
        if (m_shown != whole)
            layOut(*m_layout, m_shown.laidOut(), 0, width(), firstBaseline);
    }
    plaintext::setToolTip(this, m_shown.text == m_text ? QString() : m_text);
}

ColourLabel::Extent ColourLabel::measure(const QString &laidOut) const
{
    if (m_measured && m_measured->text == laidOut && m_measured->font == m_look.font)
        return m_measured->extent;
    auto line = std::make_shared<QTextLayout>();
    line->setCacheEnabled(true);
    layOut(*line, laidOut, 0, QWIDGETSIZE_MAX, 0);
    const int advance = qCeil(line->lineAt(0).horizontalAdvance());
    // Set in its own width, the ink as it will be painted; on a baseline at
    // 0, the ink above it is negative. A single line keeps its letters as
    // shaped and is only aligned anew.
    if (line->lineCount() == 1)
        line->lineAt(0).setLineWidth(advance);
    else
        layOut(*line, laidOut, 0, advance, 0);
    const QRectF ink = inkOf(*line);
    const QFontMetrics metrics(m_look.font);
    const Extent extent{std::max(0, qCeil(-ink.left())), advance, std::max(0, qCeil(ink.right()) - advance),
                        std::max(metrics.ascent(), qCeil(-ink.top())),
                        std::max(metrics.descent(), qCeil(ink.bottom()))};
    m_measured = Measured{laidOut, m_look.font, extent, line};
    return extent;
}

bool ColourLabel::fits(const giveway::Shown &shown) const
{
    if (m_look.autoSize)
        return measure(shown.laidOut()).width() <= m_widthLimit;
    QTextLayout trial;
    layOut(trial, shown.laidOut(), 0, width(), 0);
    return keepsWithin(trial);
}

bool ColourLabel::keepsWithin(const QTextLayout &layout) const
{
    if (lettersWidth(layout) > width())
        return false;
    const QFontMetrics face(m_look.font);
    return (layout.lineCount() - 1) * face.lineSpacing() + face.height() <= height();
}

qreal ColourLabel::lettersWidth(const QTextLayout &layout) const
{
    // The blanks a line breaks after hang past its end, unseen: only its
    // letters take room.
    const QFontMetricsF metrics(m_look.font);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString text = layout.text().mid(line.textStart(), line.textLength());
        qsizetype letters = text.size();
        while (letters > 0 && text.at(letters - 1).isSpace())
            --letters;
        widest = std::max(widest, line.naturalTextWidth() - metrics.horizontalAdvance(text.sliced(letters)));
    }
    return widest;
}

giveway::Shown ColourLabel::fittedText() const
{
    return giveway::fittedParts(m_text, {m_givesWay}, [this](const giveway::Shown &shown) { return fits(shown); });
}

void ColourLabel::fitToText()
{
    const QString laidOut = m_shown.laidOut();
    const Extent extent = measure(laidOut);
    QRect area(m_edge, m_baseline - extent.above, std::min(extent.width(), m_widthLimit), extent.above + extent.below);
    if (m_look.alignment & Qt::AlignRight)
        area.moveRight(m_edge);
    // Kept within the box it stands in, from whichever side it runs out of.
    if (const QWidget *box = parentWidget()) {
        if (area.right() > box->width() - 1)
            area.moveRight(box->width() - 1);
        if (area.left() < 0)
            area.moveLeft(0);
    }
    setGeometry(area);
    // The line measured is the one painted, moved to its place.
    if (m_measured && m_measured->layout && m_measured->text == laidOut && m_measured->font == m_look.font) {
        m_layout = std::exchange(m_measured->layout, nullptr);
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            QTextLine line = m_layout->lineAt(i);
            line.setPosition(line.position() + QPointF(extent.left, extent.above));
        }
        return;
    }
    layOut(*m_layout, laidOut, extent.left, extent.advance, extent.above);
}

void ColourLabel::layOut(QTextLayout &layout, const QString &laidOut, qreal left, qreal width,
                         qreal firstBaseline) const
{
    // Letters from a face standing in for the label's (Chinese, say) can
    // come out wider than the lines were broken for: the lines are broken
    // again a little shorter, so that a text that can wrap within the label
    // does, rather than lose part of a name.
    qreal lineWidth = width;
    for (int tries = 0; tries < 3; ++tries) {
        layOutLines(layout, laidOut, left, lineWidth, firstBaseline);
        const qreal over = m_look.wordWrap ? lettersWidth(layout) - width : 0;
        if (over <= 0 || lineWidth - over < 1)
            return;
        lineWidth -= qCeil(over);
    }
}

void ColourLabel::layOutLines(QTextLayout &layout, const QString &laidOut, qreal left, qreal width,
                              qreal firstBaseline) const
{
    layout.setText(laidOut);
    layout.setFont(m_look.font);
    QTextOption option(m_look.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(m_look.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // Lines stand a line of the label's own face apart, their baselines where
    // that face puts them, whichever faces their letters come from.
    const int lineSpacing = QFontMetrics(m_look.font).lineSpacing();
    qreal baseline = firstBaseline;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({left, baseline - line.ascent()});
        baseline += lineSpacing;
    }
    layout.endLayout();
}

void ColourLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_look.background.isValid())
        painter.fillRect(rect(), m_look.background);
    painter.setPen(m_look.colour);
    m_layout->draw(&painter, {0, 0});
}

bool ColourLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_sizedToText)
        fitToText();
    return QWidget::eventFilter(watched, event);
}

void ColourLabel::resizeEvent(QResizeEvent *)
{
    // A label of a fixed size lays its text out again only if it is resized;
    // one that sizes itself has done so already.
    if (!m_look.autoSize)
        relayout();
}

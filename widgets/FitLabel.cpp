#include "FitLabel.h"

#include <utility>

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "Accessibility.h"
#include "LargeGlyphs.h"
#include "fonts.h"

namespace {

constexpr int smallestPixels = 8;

} // namespace

FitLabel::FitLabel(QWidget *parent, const QString &name, Qt::Alignment alignment, bool bold)
    : QWidget(parent), m_alignment(alignment)
{
    setObjectName(name);
    m_face = fonts::board(m_largest, bold);
    m_fitted = sized(m_largest);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints its whole area itself: nothing behind it is painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    accessibility::install();
}

void FitLabel::setText(const QString &text)
{
    setText(text, {{0, text.size()}});
}

void FitLabel::setText(const QString &text, const QList<giveway::Span> &names)
{
    if (text == m_text && names == m_names)
        return;
    m_names = names;
    const Drawn shown = drawn();
    const QString before = std::exchange(m_text, text);
    fit();
    if (m_fitted.font != shown.font)
        m_digitsWhenIdle.request();
    update(changedArea(shown, drawn()));
    accessibility::textChanged(this, before, m_text);
}

void FitLabel::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    m_digitsWhenIdle.request();
    update();
}

void FitLabel::place(const QRect &area, int largestPixels)
{
    if (area == geometry() && largestPixels == m_largest)
        return;
    m_largest = largestPixels;
    setGeometry(area);
    fit();
    update();
    // The digits of a figure drawn at its new size now, while the board is
    // laid out, rather than on the pots that first show them.
    drawDigits();
}

void FitLabel::drawDigits()
{
    largeglyphs::prepare(m_fitted.font, m_colour, devicePixelRatioF(),
                         m_shown.laidOut() + QStringLiteral("0123456789"));
}

void FitLabel::setSmallestShare(qreal share)
{
    if (share == m_smallestShare)
        return;
    m_smallestShare = share;
    fit();
    update();
}

const FitLabel::Sized &FitLabel::sized(int pixels) const
{
    // Each size made once: a font made afresh finds its letters' measures
    // again through the font database, which costs more than the measuring.
    pixels = std::max(pixels, 1);
    auto found = m_sizes.constFind(pixels);
    if (found != m_sizes.constEnd())
        return *found;
    QFont font = m_face;
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    return *m_sizes.insert(pixels, {font, metrics.ascent(), metrics.height()});
}

void FitLabel::fit()
{
    // As large as the place allows, up to the largest size: the height first,
    // then smaller until the text is narrow enough.
    const int smallest = std::max(smallestPixels, qCeil(m_largest * m_smallestShare));
    const QString whole = giveway::Shown{m_text, m_names}.laidOut();
    const auto fits = [&](const Sized &size) {
        return largeglyphs::width(size.font, whole) <= width() && size.height <= height();
    };
    int pixels = m_largest;
    while (pixels > smallest && !fits(sized(pixels)))
        pixels = std::max(smallest, pixels * 9 / 10);
    m_fitted = sized(pixels);
    m_shown = giveway::fittedParts(m_text, m_names, [this](const giveway::Shown &shown) {
        return largeglyphs::width(m_fitted.font, shown.laidOut()) <= width();
    });
}

QSize FitLabel::neededSize() const
{
    return QSizeF(largeglyphs::width(m_fitted.font, m_shown.laidOut()), m_fitted.height).toSize();
}

FitLabel::Drawn FitLabel::drawn() const
{
    const QString laidOut = m_shown.laidOut();
    const qreal textWidth = largeglyphs::width(m_fitted.font, laidOut);
    qreal left = 0;
    if (m_alignment & Qt::AlignRight)
        left = width() - textWidth;
    else if (m_alignment & Qt::AlignHCenter)
        left = (width() - textWidth) / 2;
    return {laidOut,
            m_fitted.font,
            m_colour,
            {left, (height() - m_fitted.height) / 2 + m_fitted.ascent},
            devicePixelRatioF()};
}

const QList<largeglyphs::Placed> &FitLabel::lettersOf(const Drawn &shown) const
{
    if (!m_letters || m_letters->first != shown)
        m_letters.emplace(shown, largeglyphs::placed(shown.font, shown.colour, shown.ratio, shown.start, shown.text));
    return m_letters->second;
}

QRect FitLabel::inkArea(const Drawn &shown) const
{
    if (!largeglyphs::suits(shown.font, shown.text)) {
        // Set as a line by the painter: its whole width, with room for ink
        // beyond its ends.
        const qreal room = shown.font.pixelSize() / 4.0 + 2;
        const QRectF line(shown.start.x() - room, 0, largeglyphs::width(shown.font, shown.text) + 2 * room, height());
        return line.toAlignedRect() & rect();
    }
    QRect ink;
    for (const largeglyphs::Placed &letter : lettersOf(shown))
        ink |= letter.ink;
    return ink;
}

QRect FitLabel::changedArea(const Drawn &before, const Drawn &after) const
{
    const bool lettersAlike = before.font == after.font && before.colour == after.colour && before.ratio == after.ratio
                           && largeglyphs::suits(before.font, before.text)
                           && largeglyphs::suits(after.font, after.text);
    // One rectangle round what changed: the painter clips to a rectangle at
    // little cost, to a region of many at much more.
    if (!lettersAlike)
        return inkArea(before) | inkArea(after);
    // A score of 27 after 26 repaints the 7 where the 6 was, and leaves the 2.
    const QList<largeglyphs::Placed> was = lettersOf(before);
    const QList<largeglyphs::Placed> &now = lettersOf(after);
    QRect changed;
    for (const largeglyphs::Placed &letter : was)
        if (!now.contains(letter))
            changed |= letter.ink;
    for (const largeglyphs::Placed &letter : now)
        if (!was.contains(letter))
            changed |= letter.ink;
    return changed;
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    // Painted within the area the change touched: the rest is as it was.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const Drawn shown = drawn();
    if (!largeglyphs::suits(shown.font, shown.text)) {
        painter.setFont(shown.font);
        painter.setPen(m_colour);
        painter.drawText(rect(), static_cast<int>(m_alignment | Qt::AlignVCenter), shown.text);
        return;
    }
    largeglyphs::draw(painter, lettersOf(shown), event->rect());
}

#include "FitLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "Accessibility.h"

namespace {

constexpr int smallestPixels = 8;

QFont sized(QFont face, int pixels)
{
    face.setPixelSize(std::max(pixels, 1));
    return face;
}

bool fits(const QFont &font, const QString &text, const QSize &area)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

} // namespace

FitLabel::FitLabel(QWidget *parent, const QString &name, Qt::Alignment alignment, bool bold)
    : QWidget(parent), m_alignment(alignment)
{
    setObjectName(name);
    m_face = QFont(QStringLiteral("DejaVu Sans"));
    m_face.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    m_face.setStyleHint(QFont::SansSerif);
    m_face.setBold(bold);
    m_fitted = sized(m_face, m_largest);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    accessibility::install();
}

void FitLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    fit();
    update();
}

void FitLabel::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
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
}

void FitLabel::fit()
{
    // As large as the place allows, up to the largest size: the height first,
    // then smaller until the text is narrow enough.
    int pixels = m_largest;
    while (pixels > smallestPixels && !fits(sized(m_face, pixels), m_text, size()))
        pixels = std::max(smallestPixels, pixels * 9 / 10);
    m_fitted = sized(m_face, pixels);
    m_shown = QFontMetrics(m_fitted).elidedText(m_text, Qt::ElideRight, width());
}

QSize FitLabel::neededSize() const
{
    const QFontMetricsF metrics(m_fitted);
    return QSizeF(metrics.horizontalAdvance(m_shown), metrics.height()).toSize();
}

void FitLabel::paintEvent(QPaintEvent *)
{
    ++m_paints;
    QPainter painter(this);
    painter.setFont(m_fitted);
    painter.setPen(m_colour);
    painter.drawText(rect(), static_cast<int>(m_alignment | Qt::AlignVCenter), m_shown);
}

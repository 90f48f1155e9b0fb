/*
 * Lays out text, tables and drawings down A4 pages and writes them to a PDF. A Pages object keeps
 * the current height on the page and starts a new page, with its footer, whenever the next piece
 * would pass the bottom. With no painter it only measures, so writePagedPdf runs the same layout
 * twice: first to count the pages, then to draw them numbered "of" that count. Each layout must
 * end with finish(), which draws the last page's footer.
 */
#include "Pages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include "StandIns.h"
#include "WholeFile.h"

namespace report {

namespace {

// The line drawn under each table's header.
const QColor rule(180, 180, 180);
// The footer's colour.
const QColor faint(110, 110, 110);

// A table's row is this many lines of its font high.
constexpr qreal rowLines = 1.5;

// The page is laid out in the screen's pixels, which the charts are drawn for.
constexpr int resolution = 96;
// With 15 mm on each side at 96 pixels an inch, the text is 180 mm wide: about 680 pixels.
constexpr qreal margin = 15; // millimetres

} // namespace

// Keeps the height of two footer lines free at the foot of each page: one for the footer and one
// as a gap above it.
Pages::Pages(QPagedPaintDevice &device, QPainter *painter, int pageCount, const QString &footer,
             const QFont &footerFont)
    : m_device(device),
      m_painter(painter),
      m_pageCount(pageCount),
      m_footer(footer),
      m_footerFont(footerFont),
      m_width(device.width())
{
    const QFontMetricsF metrics(m_footerFont, &m_device);
    m_bottom = device.height() - metrics.height() * 2;
}

void Pages::space(qreal height, qreal keep)
{
    // When the space, or the room to keep after it, will not fit, the page breaks and the space is
    // dropped. The m_y > 0 test keeps an empty page from breaking again.
    if (m_y + std::max(height, keep) > m_bottom && m_y > 0)
        newPage();
    else
        m_y += height;
}

void Pages::paragraph(const QString &text, const QFont &font, const QColor &colour)
{
    QTextLayout layout(text, font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The documents read left to right, as their tables do, whichever way
    // the first name in a line is written.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(m_width);
    layout.endLayout();
    if (m_painter)
        m_painter->setPen(colour);
    for (int at = 0; at < layout.lineCount(); ++at) {
        const QTextLine line = layout.lineAt(at);
        // Breaks before each wrapped line that will not fit, so a paragraph may run across pages.
        if (m_y + line.height() > m_bottom && m_y > 0)
            newPage();
        if (m_painter)
            line.draw(m_painter, QPointF(0, m_y - line.y()));
        m_y += line.height();
    }
}

void Pages::table(const std::vector<Column> &columns, const QStringList &header, const std::vector<QStringList> &rows,
                  const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    // Example: a font 12 pixels high gives rows 18 pixels high.
    const qreal height = QFontMetricsF(font, &m_device).height() * rowLines;
    // The header never stands alone at the foot of a page.
    if (m_y + 2 * height > m_bottom && m_y > 0)
        newPage();
    row(columns, header, bold, height, true);
    for (const QStringList &texts : rows) {
        // A row that will not fit starts a new page, where the header is repeated above it.
        if (m_y + height > m_bottom) {
            newPage();
            row(columns, header, bold, height, true);
        }
        row(columns, texts, font, height, false);
    }
}

void Pages::row(const std::vector<Column> &columns, const QStringList &texts, const QFont &font, qreal height,
                bool ruled)
{
    // In the measuring pass only the height moves on, so both passes break pages in the same
    // places.
    if (m_painter) {
        const QFontMetricsF metrics(font, &m_device);
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        // Each cell is padded by half an average character on both sides, and its text is cut
        // short with an ellipsis to fit.
        const qreal padding = metrics.averageCharWidth() / 2;
        qreal x = 0;
        // Stops at whichever runs out first, columns or texts; missing cells stay blank.
        for (std::size_t at = 0; at < columns.size() && at < std::size_t(texts.size()); ++at) {
            const qreal cellWidth = columns[at].share * m_width;
            const QRectF cell(x + padding, m_y, cellWidth - 2 * padding, height);
            m_painter->drawText(cell, int(columns[at].align | Qt::AlignVCenter),
                                metrics.elidedText(texts[qsizetype(at)], Qt::ElideRight, cell.width()));
            x += cellWidth;
        }
        if (ruled) {
            m_painter->setPen(QPen(rule, 1));
            m_painter->drawLine(QPointF(0, m_y + height), QPointF(m_width, m_y + height));
        }
    }
    m_y += height;
}

void Pages::drawing(qreal height, const Drawing &draw, qreal keepAfter)
{
    // keepAfter keeps room beneath the drawing on the same page.
    if (m_y + height + keepAfter > m_bottom && m_y > 0)
        newPage();
    if (m_painter)
        draw(*m_painter, QRectF(0, m_y, m_width, height));
    m_y += height;
}

void Pages::finish()
{
    footer();
}

void Pages::newPage()
{
    footer();
    // The page is counted in both passes, but the device turns a page only while drawing.
    if (m_painter)
        m_device.newPage();
    ++m_page;
    m_y = 0;
}

void Pages::footer()
{
    if (!m_painter)
        return;
    const QFontMetricsF metrics(m_footerFont, &m_device);
    const QRectF area(0, m_device.height() - metrics.height(), m_width, metrics.height());
    const QString number = QCoreApplication::translate("Pages", "Page %1 of %2").arg(m_page).arg(m_pageCount);
    m_painter->setFont(m_footerFont);
    m_painter->setPen(faint);
    m_painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, number);
    // The footer text gets what the page number leaves, less a gap of four average characters.
    const qreal room = m_width - metrics.horizontalAdvance(number) - metrics.averageCharWidth() * 4;
    m_painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_footer, Qt::ElideRight, room));
}

PageFonts pageFonts()
{
    QFont body(QStringLiteral("Liberation Sans"));
    body.setFamilies(names::withStandIns({QStringLiteral("Liberation Sans")}));
    body.setStyleHint(QFont::SansSerif);
    body.setPointSizeF(10);
    const auto sized = [&body](qreal points, bool bold) {
        QFont font = body;
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    };
    // The body font at 10 points and sizes made from it, in the order of PageFonts' members.
    return {body, sized(8.5, false), sized(20, true), sized(14, false), sized(12, true)};
}

bool writePagedPdf(const QString &title, const QString &footer, const std::function<void(Pages &)> &layOut,
                   const QString &file, QString &error)
{
    // Laid out in memory, and then written whole.
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("The Cuetally"));
        const QFont footerFont = pageFonts().small;
        // Measured first, to number the pages "of" how many.
        Pages measured(writer, nullptr, 0, footer, footerFont);
        // The measuring pass gives the page count.
        layOut(measured);
        QPainter painter;
        // On failure nothing is written, so the file is left as it was.
        if (!painter.begin(&writer)) {
            error = QStringLiteral("%1 cannot be written: the PDF cannot be started").arg(file);
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        Pages drawn(writer, &painter, measured.pages(), footer, footerFont);
        layOut(drawn);
        painter.end();
    }
    // The writer's scope has closed by now, so the buffer holds the finished PDF.
    return writeWholeFile(file, pdf, error);
}

} // namespace report

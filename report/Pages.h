#pragma once
// The pages of a printed document, filled from the top down: paragraphs
// wrapped line by line across pages, table rows whose header comes again at
// the top of each page, and drawings kept whole on one page. Each page ends
// with a footer that numbers it "Page 2 of 5". Laid out first with no painter,
// only measured, to count the pages; then again with one, to draw them.

#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

namespace report {

class Pages
{
public:
    struct Column
    {
        qreal share; // of the page's width
        Qt::Alignment align;
    };
    using Drawing = std::function<void(QPainter &, const QRectF &)>;

    // Pages of the device; with no painter, measured only. The footer's
    // text stands at its left, in its font.
    Pages(QPagedPaintDevice &device, QPainter *painter, int pageCount, const QString &footer, const QFont &footerFont);

    qreal width() const { return m_width; }
    int pages() const { return m_page; }

    // Moves down by so much, or to the top of a new page when the rest
    // of this one is shorter than `keep`.
    void space(qreal height, qreal keep = 0);
    // Text wrapped to the width, in the font and colour.
    void paragraph(const QString &text, const QFont &font, const QColor &colour = Qt::black);
    // Rows of a table, texts too long for their cells cut short with an
    // ellipsis, the header at the top of each page it runs onto.
    void table(const std::vector<Column> &columns, const QStringList &header, const std::vector<QStringList> &rows,
               const QFont &font);
    // A drawing of the given height, across the width, with at least
    // `keepAfter` of room left under it on its page.
    void drawing(qreal height, const Drawing &draw, qreal keepAfter = 0);
    // The footer of the last page.
    void finish();

private:
    void newPage();
    void footer();
    void row(const std::vector<Column> &columns, const QStringList &texts, const QFont &font, qreal height, bool ruled);

    QPagedPaintDevice &m_device;
    QPainter *m_painter;
    int m_pageCount;
    QString m_footer;
    QFont m_footerFont;
    qreal m_width;
    qreal m_bottom; // where the footer begins
    qreal m_y = 0;
    int m_page = 1;
};

// The fonts of every printed document: its text, small print, its title,
// its result line and its headings.
struct PageFonts
{
    QFont body;
    QFont small;
    QFont title;
    QFont result;
    QFont heading;
};
PageFonts pageFonts();

// A document on A4, in the program's layout, laid out by `layOut` twice,
// measured and then drawn, its pages' footers reading `footer`; written to
// the file whole or not at all.
bool writePagedPdf(const QString &title, const QString &footer, const std::function<void(Pages &)> &layOut,
                   const QString &file, QString &error);

} // namespace report

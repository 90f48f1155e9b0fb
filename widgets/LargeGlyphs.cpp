#include "LargeGlyphs.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QtMath>

#include <unordered_map>

namespace largeglyphs {

namespace {

// From this size on letters are drawn from their pictures: the largest would
// otherwise be drawn as outlines, and a line of them repaints only the letters
// a change touches. Smaller ones the painter sets as a line, from its cache.
constexpr int largePixels = 32;

struct Key
{
    QString family;
    int pixels;
    bool bold;
    QRgb colour;
    qreal ratio;
    QChar letter;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.pixels, key.bold, key.colour, key.ratio, key.letter.unicode());
}

// The picture of one letter, its baseline at `ascent` from its top and its
// advance starting `pad` from its left; `ink` is the part of it, in device
// pixels, that is not clear.
struct Glyph
{
    QPixmap picture;
    qreal pad = 0;
    QRect ink;
};

// The pixels of the picture that hold any ink.
QRect inkOf(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A letter's advance in the font. The font's own answer looks the letter up
// in the font engine each time, and for letters this large loads its outline
// again: a figure that changes asks for each of its digits.
qreal advance(const QFont &font, QChar letter)
{
    struct Of
    {
        QStringList families;
        int pixels;
        int weight;
        int style;
        QChar letter;
        bool operator==(const Of &) const = default;
    };
    struct Hash
    {
        size_t operator()(const Of &key) const
        {
            return qHashMulti(0, key.families, key.pixels, key.weight, key.style, key.letter.unicode());
        }
    };
    static std::unordered_map<Of, qreal, Hash> advances;
    Of key{font.families(), font.pixelSize(), font.weight(), font.style(), letter};
    auto found = advances.find(key);
    if (found != advances.end())
        return found->second;
    if (advances.size() > 4000)
        advances.clear();
    const qreal taken = QFontMetricsF(font).horizontalAdvance(letter);
    advances.emplace(std::move(key), taken);
    return taken;
}

const Glyph &glyph(const QFont &font, const QColor &colour, qreal ratio, QChar letter)
{
    static QHash<Key, Glyph> glyphs;
    const Key key{font.family(), font.pixelSize(), font.bold(), colour.rgba(), ratio, letter};
    auto found = glyphs.find(key);
    if (found != glyphs.end())
        return *found;
    if (glyphs.size() > 2000)
        glyphs.clear();
    const QFontMetricsF metrics(font);
    // Room round the advance for ink that reaches beyond it.
    const qreal pad = font.pixelSize() * 0.25;
    const QSizeF size(advance(font, letter) + 2 * pad, metrics.height());
    QPixmap picture((size * ratio).toSize() + QSize(1, 1));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(pad, metrics.ascent()), QString(letter));
    painter.end();
    return *glyphs.insert(key, {picture, pad, inkOf(picture)});
}

qreal measuredWidth(const QFont &font, const QString &text)
{
    if (!suits(font, text))
        return QFontMetricsF(font).horizontalAdvance(text);
    qreal total = 0;
    for (QChar letter : text)
        total += advance(font, letter);
    return total;
}

} // namespace

bool suits(const QFont &font, const QString &text)
{
    if (font.pixelSize() < largePixels)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x2100; })
        && text.normalized(QString::NormalizationForm_C) == text
        && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isMark(); });
}

qreal width(const QFont &font, const QString &text)
{
    // A label measures its text at each size it tries and again to cut it
    // short; the same texts come back frame after frame.
    struct Measure
    {
        QStringList families;
        int pixels;
        int weight;
        int style;
        QString text;
        bool operator==(const Measure &) const = default;
        size_t hash() const { return qHashMulti(0, families, pixels, weight, style, text); }
    };
    struct Hash
    {
        size_t operator()(const Measure &key) const { return key.hash(); }
    };
    static std::unordered_map<Measure, qreal, Hash> measured;
    Measure key{font.families(), font.pixelSize(), font.weight(), font.style(), text};
    auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    if (measured.size() > 4000)
        measured.clear();
    const qreal taken = measuredWidth(font, text);
    measured.emplace(std::move(key), taken);
    return taken;
}

void prepare(const QFont &font, const QColor &colour, qreal ratio, const QString &letters)
{
    if (!suits(font, letters))
        return;
    for (QChar letter : letters)
        if (!letter.isSpace())
            glyph(font, colour, ratio, letter);
}

QList<Placed> placed(const QFont &font, const QColor &colour, qreal ratio, QPointF baselineStart, const QString &text)
{
    QList<Placed> letters;
    const qreal top = baselineStart.y() - QFontMetricsF(font).ascent();
    qreal x = baselineStart.x();
    for (QChar letter : text) {
        if (!letter.isSpace()) {
            const Glyph &picture = glyph(font, colour, ratio, letter);
            // The picture lands on whole pixels; its ink, in the device's
            // pixels, is given back in the widget's, rounded outwards.
            const QPointF corner(x - picture.pad, top);
            const QRectF ink(QPointF(picture.ink.topLeft()) / ratio, QSizeF(picture.ink.size()) / ratio);
            letters.append(
                {letter, x, ink.translated(corner).toAlignedRect().adjusted(-1, -1, 1, 1), picture.picture, corner});
        }
        x += advance(font, letter);
    }
    return letters;
}

void draw(QPainter &painter, const QList<Placed> &letters)
{
    for (const Placed &letter : letters)
        painter.drawPixmap(letter.corner, letter.picture);
}

} // namespace largeglyphs

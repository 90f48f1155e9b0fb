#include "LargeGlyphs.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPixmap>
#include <QtMath>

#include <unordered_map>

namespace largeglyphs {

namespace {

// Beneath this size the painter caches glyphs itself.
constexpr int largePixels = 48;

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
// advance starting `pad` from its left.
struct Glyph
{
    QPixmap picture;
    qreal pad = 0;
};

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
    const QSizeF size(metrics.horizontalAdvance(letter) + 2 * pad, metrics.height());
    QPixmap picture((size * ratio).toSize() + QSize(1, 1));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(pad, metrics.ascent()), QString(letter));
    painter.end();
    return *glyphs.insert(key, {picture, pad});
}

qreal measuredWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    if (!suits(font, text))
        return metrics.horizontalAdvance(text);
    qreal total = 0;
    for (QChar letter : text)
        total += metrics.horizontalAdvance(letter);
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

void draw(QPainter &painter, const QFont &font, const QColor &colour, QPointF baselineStart, const QString &text)
{
    const QFontMetricsF metrics(font);
    const qreal ratio = painter.device()->devicePixelRatioF();
    qreal x = baselineStart.x();
    const qreal top = baselineStart.y() - metrics.ascent();
    for (QChar letter : text) {
        if (!letter.isSpace()) {
            const Glyph &picture = glyph(font, colour, ratio, letter);
            painter.drawPixmap(QPointF(x - picture.pad, top), picture.picture);
        }
        x += metrics.horizontalAdvance(letter);
    }
}

} // namespace largeglyphs

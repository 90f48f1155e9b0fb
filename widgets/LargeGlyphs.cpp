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

// Pictures kept in all, beyond which they are all drawn afresh as needed.
constexpr int mostPictures = 2000;

// The picture of one letter, its baseline at the face's ascent from its top
// and its advance starting `pad` from its left; `ink` is the part of it, in
// device pixels, that is not clear.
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

// What one face at one size keeps: its letters' advances, the widths of its
// texts and its letters' pictures in each colour. The font's own answers
// look each letter up in the font engine every time, and for letters this
// large load its outline again; a figure that changes asks for each of its
// digits, and is looked up here once for all of them.
class Face
{
public:
    explicit Face(const QFont &font) : m_font(font), m_metrics(font) {}

    qreal ascent() const { return m_metrics.ascent(); }

    qreal advance(QChar letter)
    {
        auto found = m_advances.constFind(letter.unicode());
        if (found != m_advances.constEnd())
            return *found;
        return *m_advances.insert(letter.unicode(), m_metrics.horizontalAdvance(letter));
    }

    // A label measures its text at each size it tries and again to cut it
    // short; the same texts come back frame after frame.
    qreal width(const QString &text)
    {
        auto found = m_widths.constFind(text);
        if (found != m_widths.constEnd())
            return *found;
        if (m_widths.size() > 4000)
            m_widths.clear();
        qreal taken = 0;
        if (suits(m_font, text)) {
            for (QChar letter : text)
                taken += advance(letter);
        } else {
            taken = m_metrics.horizontalAdvance(text);
        }
        return *m_widths.insert(text, taken);
    }

    const Glyph &glyph(const QColor &colour, qreal ratio, QChar letter, int &pictures)
    {
        const Picture key{colour.rgba(), ratio, letter.unicode()};
        auto found = m_pictures.constFind(key);
        if (found != m_pictures.constEnd())
            return *found;
        ++pictures;
        return *m_pictures.insert(key, draw(colour, ratio, letter));
    }

private:
    struct Picture
    {
        QRgb colour;
        qreal ratio;
        char16_t letter;
        bool operator==(const Picture &) const = default;
        friend size_t qHash(const Picture &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.colour, key.ratio, key.letter);
        }
    };

    Glyph draw(const QColor &colour, qreal ratio, QChar letter)
    {
        // Room round the advance for ink that reaches beyond it.
        const qreal pad = m_font.pixelSize() * 0.25;
        const QSizeF size(advance(letter) + 2 * pad, m_metrics.height());
        QPixmap picture((size * ratio).toSize() + QSize(1, 1));
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(m_font);
        painter.setPen(colour);
        painter.drawText(QPointF(pad, m_metrics.ascent()), QString(letter));
        painter.end();
        return {picture, pad, inkOf(picture)};
    }

    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<char16_t, qreal> m_advances;
    QHash<QString, qreal> m_widths;
    QHash<Picture, Glyph> m_pictures;
};

struct FaceKey
{
    QStringList families;
    int pixels;
    int weight;
    int style;
    bool operator==(const FaceKey &) const = default;
};

struct FaceHash
{
    size_t operator()(const FaceKey &key) const
    {
        return qHashMulti(0, key.families, key.pixels, key.weight, key.style);
    }
};

struct Faces
{
    std::unordered_map<FaceKey, Face, FaceHash> faces;
    int pictures = 0;
};

Faces &faces()
{
    static Faces kept;
    return kept;
}

Face &faceOf(const QFont &font)
{
    Faces &kept = faces();
    FaceKey key{font.families(), font.pixelSize(), font.weight(), font.style()};
    auto found = kept.faces.find(key);
    if (found != kept.faces.end())
        return found->second;
    if (kept.pictures > mostPictures || kept.faces.size() > 200) {
        kept.faces.clear();
        kept.pictures = 0;
    }
    return kept.faces.emplace(std::move(key), Face(font)).first->second;
}

// A letter that a picture of its own shows as it stands in its text, the
// pictures placed left to right in the order the text keeps them: none
// written right to left or joined to its neighbours (Arabic, Hebrew,
// Mongolian), no mark that combines with the letter before it, and no
// control of the direction of what follows, such as the marks that set a
// name apart, which would show as boxes.
bool standsAlone(QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() >= 0x2100 || c.isMark() || c.script() == QChar::Script_Mongolian)
        return false;
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

} // namespace

bool suits(const QFont &font, const QString &text)
{
    if (font.pixelSize() < largePixels)
        return false;
    return std::all_of(text.cbegin(), text.cend(), standsAlone)
        && text.normalized(QString::NormalizationForm_C) == text;
}

qreal width(const QFont &font, const QString &text)
{
    return faceOf(font).width(text);
}

void prepare(const QFont &font, const QColor &colour, qreal ratio, const QString &letters)
{
    if (!suits(font, letters))
        return;
    Face &face = faceOf(font);
    for (QChar letter : letters)
        if (!letter.isSpace())
            face.glyph(colour, ratio, letter, faces().pictures);
}

QList<Placed> placed(const QFont &font, const QColor &colour, qreal ratio, QPointF baselineStart, const QString &text)
{
    Face &face = faceOf(font);
    QList<Placed> letters;
    letters.reserve(text.size());
    const qreal top = baselineStart.y() - face.ascent();
    qreal x = baselineStart.x();
    for (QChar letter : text) {
        if (!letter.isSpace()) {
            const Glyph &picture = face.glyph(colour, ratio, letter, faces().pictures);
            // The picture lands on whole pixels; its ink, in the device's
            // pixels, is given back in the widget's, rounded outwards.
            const QPointF corner(x - picture.pad, top);
            const QRectF ink(QPointF(picture.ink.topLeft()) / ratio, QSizeF(picture.ink.size()) / ratio);
            letters.append(
                {letter, x, ink.translated(corner).toAlignedRect().adjusted(-1, -1, 1, 1), picture.picture, corner});
        }
        x += face.advance(letter);
    }
    return letters;
}

void draw(QPainter &painter, const QList<Placed> &letters, const QRect &exposed)
{
    // A letter whose ink lies outside the part being painted is left as it
    // is: the rest of its picture is clear.
    for (const Placed &letter : letters)
        if (letter.ink.intersects(exposed))
            painter.drawPixmap(letter.corner, letter.picture);
}

} // namespace largeglyphs

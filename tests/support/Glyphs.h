#pragma once
// Letters drawn as a face's empty box: laid out in a face, with Qt's
// stand-ins for the letters it lacks, a letter no face has comes out as
// glyph 0, the face's .notdef, which every face draws as a box or nothing.

#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

class QPaintDevice;
class QWidget;

namespace glyphs {

// The glyphs of the text as laid out in the face, on the device: each run
// with the face that draws it.
inline QList<QGlyphRun> laidOut(const QString &text, const QFont &face, QPaintDevice *device = nullptr)
{
    QTextLayout layout(text, face, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The faces among the runs that draw a letter as their box, joined by commas;
// empty when every letter has a glyph.
inline QString missingIn(const QList<QGlyphRun> &runs)
{
    QStringList missing;
    for (const QGlyphRun &run : runs)
        if (run.glyphIndexes().contains(0))
            missing << run.rawFont().familyName();
    return missing.join(QStringLiteral(", "));
}

// Every text the window paints, its children with it, laid out in the font
// it is painted in: each one with a letter drawn as a box, with the face
// that lacks it. A large figure drawn from pictures of its letters
// (LargeGlyphs.h) is laid out as those pictures were drawn.
QStringList boxesIn(QWidget *window);

// The glyphs of a PDF's pages drawn as a box. Qt embeds each face as a
// subset that keeps the face's .notdef as glyph 0, and shows each glyph by
// its index in two bytes: a letter no face had is shown as <0000>. The
// number of them, or -1 with the error when the file cannot be read.
int boxesInPdf(const QString &file, QString &error);

} // namespace glyphs

/*
 * Finds letters drawn as a face's empty box in two places. In a window, it lays out again each run
 * PaintedText records and each visible FitLabel's text, using laidOut and missingIn. In a PDF, it
 * inflates each content stream with zlib and scans the operators that show glyphs for index 0.
 */
#include "Glyphs.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <zlib.h>

#include "FitLabel.h"
#include "PaintedText.h"

namespace glyphs {

QStringList boxesIn(QWidget *window)
{
    QStringList boxes;
    const PaintedText painted(window);
    // Each run is laid out again in the font it was painted with; a run with no box gives an empty
    // string and adds nothing.
    for (const PaintedRun &run : painted.runs())
        if (const QString missing = missingIn(laidOut(run.text, run.font)); !missing.isEmpty())
            boxes << QStringLiteral("\"%1\" in %2").arg(run.text, missing);
    // Large figures are copied from pictures of their letters, no text painted.
    for (const FitLabel *label : window->findChildren<FitLabel *>())
        if (label->isVisibleTo(window))
            if (const QString missing = missingIn(laidOut(label->shownText(), label->fittedFont())); !missing.isEmpty())
                boxes << QStringLiteral("%1's \"%2\" in %3").arg(label->objectName(), label->shownText(), missing);
    return boxes;
}

namespace {

// A stream's bytes inflated, or as they are when they are not deflated.
QByteArray inflated(const QByteArray &stream)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return stream;
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    z.avail_in = uInt(stream.size());
    int status = Z_OK;
    // The loop stops at any status but Z_OK: at Z_STREAM_END, at Z_BUF_ERROR when input runs out,
    // or at Z_DATA_ERROR when the bytes are not deflated. Only a stream inflated to its end
    // replaces the input.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : stream;
}

} // namespace

int boxesInPdf(const QString &file, QString &error)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        error = pdf.errorString();
        return -1;
    }
    const QByteArray bytes = pdf.readAll();
    // The glyphs shown by Tj, or within the [ ] of TJ, as hexadecimal strings.
    static const QRegularExpression shown(QStringLiteral(R"((<[0-9A-Fa-f\s]*>\s*Tj)|(\[[^\]]*\]\s*TJ))"));
    static const QRegularExpression hex(QStringLiteral(R"(<([0-9A-Fa-f\s]*)>)"));
    int boxes = 0;
    int texts = 0;
    // PDF puts CRLF or LF between the keyword stream and its data; anything else is the word
    // inside other text, and the search resumes after it.
    for (qsizetype at = bytes.indexOf("stream"); at != -1; at = bytes.indexOf("stream", at)) {
        qsizetype start = at + 6;
        if (bytes.mid(start, 2) == "\r\n")
            start += 2;
        else if (bytes.mid(start, 1) == "\n")
            start += 1;
        else {
            at = start; // "endstream", or the word elsewhere
            continue;
        }
        const qsizetype end = bytes.indexOf("endstream", start);
        if (end == -1)
            break;
        // Latin-1 maps each byte to one letter, so the expressions see the bytes unchanged.
        const QString content = QString::fromLatin1(inflated(bytes.mid(start, end - start)));
        // Resuming past the 9 letters of endstream keeps that word from being matched again as a
        // stream.
        at = end + 9;
        for (auto showing = shown.globalMatch(content); showing.hasNext();) {
            ++texts;
            for (auto string = hex.globalMatch(showing.next().captured()); string.hasNext();) {
                QString digits = string.next().captured(1);
                digits.remove(QRegularExpression(QStringLiteral(R"(\s)")));
                // Every 4 hex digits are one two-byte glyph index: <00240000> shows glyphs 0024
                // and 0000 and adds one box. A trailing group shorter than 4 is not counted.
                for (qsizetype glyph = 0; glyph + 4 <= digits.size(); glyph += 4)
                    boxes += digits.mid(glyph, 4) == QLatin1String("0000");
            }
        }
    }
    // A PDF whose text is not shown as hex strings would otherwise read as 0 boxes.
    if (texts == 0) {
        error = QStringLiteral("no text shown in ") + file;
        return -1;
    }
    return boxes;
}

} // namespace glyphs

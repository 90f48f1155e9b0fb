#include "GiveWay.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace giveway {

namespace {

// Where a part may be cut, as lengths from its start: before each letter
// but the first. The part has as many letters as it has cuts.
QList<qsizetype> cutsOf(const QString &text, Span part)
{
    QList<qsizetype> cuts{0};
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(part.from);
    while (letters.toNextBoundary() != -1 && letters.position() < part.from + part.length)
        cuts << letters.position() - part.from;
    return cuts;
}

} // namespace

QString fitted(const QString &text, const QList<Span> &parts, const Fits &fits)
{
    return fittedParts(text, parts, [&fits](const Shown &shown) { return fits(shown.text); }).text;
}

Shown fittedParts(const QString &text, const QList<Span> &parts, const FitsShown &fits)
{
    // Most texts fit: the letters are counted only for those that do not.
    const Shown whole{text, parts};
    if (fits(whole))
        return whole;
    struct Part
    {
        Span span;
        QList<qsizetype> cuts;
    };
    QList<Part> cuttable;
    qsizetype mostLetters = 0;
    qsizetype end = 0;
    for (Span span : parts) {
        span.from = std::clamp<qsizetype>(span.from, end, text.size());
        span.length = std::clamp<qsizetype>(span.length, 0, text.size() - span.from);
        if (span.length == 0)
            continue;
        end = span.from + span.length;
        cuttable.append({span, cutsOf(text, span)});
        mostLetters = std::max(mostLetters, cuttable.back().cuts.size());
    }
    if (cuttable.isEmpty())
        return whole;

    // Every part kept to at most this many letters.
    const auto keeping = [&](qsizetype letters) {
        Shown shown;
        qsizetype from = 0;
        for (const Part &part : cuttable) {
            shown.text += QStringView(text).mid(from, part.span.from - from);
            from = part.span.from + part.span.length;
            const qsizetype start = shown.text.size();
            if (letters >= part.cuts.size()) {
                shown.text += QStringView(text).mid(part.span.from, part.span.length);
            } else {
                QStringView head = QStringView(text).mid(part.span.from, part.cuts[letters]);
                while (!head.isEmpty() && head.back().isSpace())
                    head.chop(1);
                shown.text += head;
                shown.text += ellipsis;
            }
            shown.parts.append({start, shown.text.size() - start});
        }
        shown.text += QStringView(text).mid(from);
        return shown;
    };
    qsizetype low = 0;
    qsizetype high = mostLetters - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(keeping(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return keeping(low);
}

} // namespace giveway

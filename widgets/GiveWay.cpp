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
    // Most texts fit: the letters are counted only for those that do not.
    if (fits(text))
        return text;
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
        return text;

    // Every part kept to at most this many letters.
    const auto keeping = [&](qsizetype letters) {
        QString shown;
        qsizetype from = 0;
        for (const Part &part : cuttable) {
            shown += QStringView(text).mid(from, part.span.from - from);
            from = part.span.from + part.span.length;
            if (letters >= part.cuts.size()) {
                shown += QStringView(text).mid(part.span.from, part.span.length);
                continue;
            }
            QStringView head = QStringView(text).mid(part.span.from, part.cuts[letters]);
            while (!head.isEmpty() && head.back().isSpace())
                head.chop(1);
            shown += head;
            shown += ellipsis;
        }
        shown += QStringView(text).mid(from);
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

/*
 * Wraps names that hold right-to-left letters, Arabic figures or directional controls in
 * first-strong isolate marks, and leaves every other name as typed. isolatesOf counts the name's
 * own unbalanced isolates, and opening and closing add extra marks to balance them. The text form
 * walks the ordered spans and rebuilds the text only around the names that need it.
 */
#include "Isolated.h"

#include <algorithm>

namespace names {

namespace {

bool movesNeighbours(char32_t letter)
{
    switch (QChar::direction(letter)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// The isolates a name closes that it never opened, and those it opens and
// leaves open.
struct Isolates
{
    qsizetype closedFirst = 0;
    qsizetype leftOpen = 0;
};

Isolates isolatesOf(QStringView name)
{
    Isolates isolates;
    for (QChar letter : name) {
        switch (letter.direction()) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates.leftOpen;
            break;
        case QChar::DirPDI:
            // A PDI with no isolate of the name's own open closes one from outside, so it is
            // counted, to be matched by an extra opening mark.
            if (isolates.leftOpen > 0)
                --isolates.leftOpen;
            else
                ++isolates.closedFirst;
            break;
        default:
            break;
        }
    }
    return isolates;
}

QString opening(const Isolates &isolates)
{
    // One FSI for the name plus one for each early PDI: a name starting with a stray PDI gets two
    // FSIs before it.
    return QString(1 + isolates.closedFirst, firstStrongIsolate);
}

QString closing(const Isolates &isolates)
{
    // One PDI for the name plus one for each isolate it leaves open: a name with one unclosed RLI
    // gets two PDIs after it.
    return QString(1 + isolates.leftOpen, popDirectionalIsolate);
}

} // namespace

bool movesItsNeighbours(QStringView name)
{
    const QList<uint> letters = name.toUcs4();
    return std::any_of(letters.cbegin(), letters.cend(), [](uint letter) { return movesNeighbours(letter); });
}

QString isolated(QStringView name)
{
    if (!movesItsNeighbours(name))
        return name.toString();
    const Isolates isolates = isolatesOf(name);
    return opening(isolates) + name.toString() + closing(isolates);
}

QString isolated(const std::string &name)
{
    return isolated(QString::fromStdString(name));
}

qsizetype marksBefore(QStringView name)
{
    // Matches the length of opening(), so a position in the name can be mapped into the isolated
    // text; it is zero when the name comes back as typed.
    return movesItsNeighbours(name) ? opening(isolatesOf(name)).size() : 0;
}

QString isolated(const QString &text, const QList<Span> &names)
{
    QString laidOut;
    qsizetype from = 0;
    for (const Span &span : names) {
        // Clamping keeps each span inside the text and stops it starting before the previous
        // span's end, so a span past the end becomes empty and is skipped.
        const qsizetype start = std::clamp<qsizetype>(span.from, from, text.size());
        const qsizetype end = std::clamp<qsizetype>(span.from + span.length, start, text.size());
        const QStringView name = QStringView(text).mid(start, end - start);
        // A skipped span leaves `from` where it was, so its text is copied later along with the
        // stretch before the next changed name.
        if (name.size() == text.size() || !movesItsNeighbours(name))
            continue;
        const Isolates isolates = isolatesOf(name);
        laidOut += QStringView(text).mid(from, start - from);
        laidOut += opening(isolates);
        laidOut += name;
        if (end < text.size())
            laidOut += closing(isolates);
        from = end;
    }
    // `from` stays zero only when no name was changed, so the text is returned as it is.
    if (from == 0)
        return text;
    laidOut += QStringView(text).mid(from);
    return laidOut;
}

} // namespace names

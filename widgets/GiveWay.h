#pragma once
// Texts whose names give way: a text too long for its place keeps its fixed
// words whole and cuts short the parts that may give way, the names in it,
// each ending in "…". Whatever shows the text decides what fits; the whole
// text stays for its tooltip and for screen readers.

#include <functional>

#include <QList>
#include <QString>

#include "Isolated.h"

namespace giveway {

// A stretch of a text: its first character and its length.
using Span = names::Span;

inline constexpr QChar ellipsis{0x2026};

using Fits = std::function<bool(const QString &shown)>;

// The text as it fits: whole when it does; otherwise every part is kept to
// the same number of letters at most, the longest parts giving way first,
// each part cut short ending in "…". The most letters that fit are kept, or
// none when nothing fits. A part is cut between letters as a reader counts
// them, never inside one, and without the blanks before the cut. Parts lie in
// the order of the text and do not overlap.
QString fitted(const QString &text, const QList<Span> &parts, const Fits &fits);

// A text as shown, with where its parts lie in it, cut short or whole: what
// lays it out needs them to set the names apart (Isolated.h).
struct Shown
{
    QString text;
    QList<Span> parts;
    bool operator==(const Shown &) const = default;
    // The text as laid out and painted, its names set apart.
    QString laidOut() const { return names::isolated(text, parts); }
};
using FitsShown = std::function<bool(const Shown &shown)>;
// The same, asking and telling where the parts lie.
Shown fittedParts(const QString &text, const QList<Span> &parts, const FitsShown &fits);

// The same for a text that is all name.
inline QString fitted(const QString &name, const Fits &fits)
{
    return fitted(name, {{0, name.size()}}, fits);
}

} // namespace giveway

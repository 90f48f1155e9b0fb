#pragma once
// A player's name beside other words and figures. Written right to left, a
// name takes the figures and signs next to it into its own direction: in
// "محمد - 8" the 8 is shown left of the name, and in a frame's "0–147" the
// winner's 147 reads as the loser's. Set apart as a first-strong isolate
// (U+2068 … U+2069), the name is laid out on its own and its neighbours keep
// their places; a directional control typed into a name stays inside it too.
//
// The marks take no room and show nothing. They belong only to what is shown
// to people: whatever machines read (CSV, the JSON record, the feed's
// document, the command line) keeps every name exactly as typed.

#include <string>

#include <QList>
#include <QString>
#include <QStringView>

namespace names {

inline constexpr QChar firstStrongIsolate{0x2068};
inline constexpr QChar popDirectionalIsolate{0x2069};

// A stretch of a text: its first character and its length.
struct Span
{
    qsizetype from = 0;
    qsizetype length = 0;
    bool operator==(const Span &) const = default;
};

// Whether the name could move the words and figures beside it in a line
// read left to right: it holds letters written right to left, Arabic
// figures, or directional controls of its own. Any other name (Latin, Greek,
// Cyrillic, Chinese, Thai, figures and signs) cannot, and is left as typed,
// so its texts read exactly as they always have.
bool movesItsNeighbours(QStringView name);

// The name set apart, to be put among other words: between the isolate's
// marks, with any isolate the name itself leaves open closed and any it
// closes first opened, so that nothing of it reaches beyond its marks. A
// name that cannot move its neighbours comes back as typed.
QString isolated(QStringView name);
QString isolated(const std::string &name);

// How many marks isolated() puts before the name: where the name starts in
// what it makes.
qsizetype marksBefore(QStringView name);

// The text with the names in it set apart, as it is laid out and painted:
// each name as isolated() makes it, except that a name that ends the text
// needs no closing marks, the end of the line closing it. A text that is all
// one name is left as it is, with nothing beside it to protect. The names lie
// in the order of the text and do not overlap.
QString isolated(const QString &text, const QList<Span> &names);

} // namespace names

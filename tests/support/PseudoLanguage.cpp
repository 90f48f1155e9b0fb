/*
 * Builds the made-up language from English text: each Latin letter outside the kept pieces is
 * swapped one for one, padding is added and the whole is bracketed. translate sends every source
 * text through of, whatever its context, and holdsEnglish with englishWords lets a test find text
 * on a window that never went through it.
 */
#include "PseudoLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Each Latin letter as a Cyrillic or Greek one.
QChar unlatin(QChar letter)
{
    static const QString lower = QStringLiteral("абцдефгхийклмнопярстувшыжз");
    static const QString upper = QStringLiteral("ΑΒΨΔΕΦΓΗΙЖΚΛΜΝΩΠЯΡΣΤУБШΞЫΖ");
    const char16_t c = letter.unicode();
    // A letter is looked up by its offset from 'a' or 'A' in a table of 26; digits, punctuation
    // and every other character come back unchanged.
    if (c >= u'a' && c <= u'z')
        return lower.at(c - u'a');
    if (c >= u'A' && c <= u'Z')
        return upper.at(c - u'A');
    return letter;
}

} // namespace

QString PseudoLanguage::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    (void)context;
    (void)disambiguation;
    (void)n;
    // A null or empty source gives an empty text, without brackets or padding.
    if (!sourceText || !*sourceText)
        return QString();
    return of(QString::fromUtf8(sourceText));
}

QString PseudoLanguage::of(const QString &english)
{
    // Placeholders, markup and entities pass as they are; so does the letter
    // a shortcut mark stands before, so that the shortcut stays.
    static const QRegularExpression kept(QStringLiteral(R"(%L?\d{1,2}|%n|<[^>]*>|&[a-z]+;|&&|&.)"));
    QString made;
    qsizetype at = 0;
    // Text between matches is converted and each match copied whole; "&&" and the entities stand
    // before "&." in the pattern, so an escaped ampersand or an entity is never split in two.
    for (const QRegularExpressionMatch &match : kept.globalMatch(english)) {
        for (const QChar c : english.mid(at, match.capturedStart() - at))
            made += unlatin(c);
        made += match.captured();
        at = match.capturedEnd();
    }
    for (const QChar c : english.mid(at))
        made += unlatin(c);
    // The padding is 40 % rounded up: 10 characters give (40 + 9) / 10 = 4, one gives 1, none
    // gives 0.
    const qsizetype longer = (english.size() * 4 + 9) / 10;
    return QStringLiteral("⟦") + made + QString(longer, QChar(u'ж')) + QStringLiteral("⟧");
}

bool PseudoLanguage::holdsEnglish(const QString &text, const QStringList &names)
{
    QString rest = text;
    // A name becomes a blank rather than nothing, so the letters on either side cannot join into a
    // word; empty names are skipped.
    for (const QString &name : names)
        if (!name.isEmpty())
            rest.replace(name, QStringLiteral(" "));
    return rest.contains(englishWords());
}

const QRegularExpression &PseudoLanguage::englishWords()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word;
}

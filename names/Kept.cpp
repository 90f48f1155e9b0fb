/*
 * Trims a typed name and collapses each inner run of whitespace to its first character: "  Ann
 * Lee " becomes "Ann Lee".
 */
#include "Kept.h"

namespace names {

QString kept(const QString &typed)
{
    QString name;
    bool afterBlank = false;
    for (const QChar letter : typed.trimmed()) {
        const bool blank = letter.isSpace();
        if (!(blank && afterBlank))
            name.append(letter);
        afterBlank = blank;
    }
    return name;
}

} // namespace names

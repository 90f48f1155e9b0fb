/*
 * Appends the fixed fallback faces to a given list in their order, skipping any the list already
 * names, so none appears twice.
 */
#include "StandIns.h"

namespace names {

QStringList standInFaces()
{
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Garuda")};
}

QStringList withStandIns(QStringList faces)
{
    for (const QString &face : standInFaces())
        if (!faces.contains(face))
            faces << face;
    return faces;
}

} // namespace names

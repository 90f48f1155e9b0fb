/*
 * Joins the words around a name, cut to 255 characters, and notes where the name starts and how
 * long it is.
 */
#include "Named.h"

#include "numbers.h"

Named named(const std::string &before, const std::string &name, const std::string &after)
{
    return {QString::fromStdString(scoring::cut255(before + name + after)),
            {QString::fromStdString(before).size(), QString::fromStdString(name).size()}};
}

Named named(const QString &text, const std::string &name)
{
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    // With no "%1", the whole text stands, with an empty name at its end.
    if (at < 0)
        return named(text.toStdString(), std::string(), std::string());
    return named(text.left(at).toStdString(), name, text.mid(at + 2).toStdString());
}

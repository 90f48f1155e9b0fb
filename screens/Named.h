#pragma once
// A text that holds a name, with where the name lies in it: the name is the
// part that gives way when the text is too long for its label, and the
// words around it stay whole.

#include <string>

#include <QString>

#include "GiveWay.h"

struct Named
{
    QString text;
    giveway::Span name;
};

// The name between the words before and after it, the whole at most 255
// characters long, as every text of the scoreboard.
Named named(const std::string &before, const std::string &name, const std::string &after);

// The name in place of "%1" in a text of the language in use, where each
// language puts it.
Named named(const QString &text, const std::string &name);

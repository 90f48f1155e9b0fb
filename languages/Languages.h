#pragma once
// The languages the program speaks, and the one it speaks now. Its own texts
// are written in English; each other language is a translation built into
// the program, with Qt's own for the standard buttons and dialogs beside it.
// English stays until the operator chooses another: the program never takes
// the desktop's language by itself.

#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace languages {

struct Language
{
    QString code;    // as --language takes it: "de", "zh_CN"
    QString ownName; // as its speakers write it, for the menu: "Deutsch"
};

// The languages shipped, English first.
const QList<Language> &shipped();

// The language of the code given, if it is shipped.
const Language *find(const QString &code);

// English: the language the texts are written in.
const QString &english();

// Makes the language the program's own: its translations put in place of
// the last ones, which sends every widget a LanguageChange event. False, and
// nothing changed, for a code not shipped or a translation that cannot be
// loaded.
bool use(const QString &code);

// The code of the language in use.
QString inUse();

// Calls `react` in `context`'s thread once another language is in use,
// its translations in place, until `context` is destroyed or the
// connection is broken: what speaks outside the windows (the live feed's
// document names the language) hears of it here, as the windows do by
// their LanguageChange.
QMetaObject::Connection onChange(const QObject *context, std::function<void()> react);

// The forms of dates and times the program writes: the desktop's while it
// speaks English, as it always has, and the language's own otherwise.
// Scores and figures stay in Western digits whatever the language.
QLocale locale();

} // namespace languages

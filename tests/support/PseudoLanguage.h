#pragma once
// A language made up for the tests: every text the program translates comes
// back bracketed, 40 % longer and in letters no English text has, with its
// placeholders (%1, %n), its shortcut marks and its markup kept. A window
// that shows an English word in it shows a text that never went through the
// translations; one whose texts overlap or run out in it will in a long
// language too.

#include <QRegularExpression>
#include <QTranslator>

class PseudoLanguage : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The text as the made-up language has it.
    static QString of(const QString &english);
    // Whether the text holds English: a word of two Latin letters or more
    // outside the names given (the players', say) and outside the words
    // kept in every language (units, the program's name).
    static bool holdsEnglish(const QString &text, const QStringList &names = {});
    // What a word of English is taken to be: two Latin letters or more.
    static const QRegularExpression &englishWords();
};

#pragma once
// The language the program starts in: the one given for this run, else the
// one the operator chose last in View > Language, else English.

#include <QString>

// Speaks it; false when it cannot be spoken, the program left in English.
// `chosen` is the code of the language tried.
bool speakStartingLanguage(const QString &forThisRun, QString &chosen);

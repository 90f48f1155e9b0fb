/*
 * Picks the starting language and tries to speak it.
 */
#include "StartingLanguage.h"

#include "Kept.h"
#include "Languages.h"

bool speakStartingLanguage(const QString &forThisRun, QString &chosen)
{
    // An empty value for this run falls back to the kept choice.
    chosen = forThisRun.isEmpty() ? kept::language() : forThisRun;
    return languages::use(chosen);
}

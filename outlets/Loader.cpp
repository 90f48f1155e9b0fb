/*
 * Finds the outlets object for the run and keeps it in a static. It looks first among the plugins
 * linked statically into the program, then at two fixed places beside the executable. Only the
 * first place whose file exists is loaded. A failed load leaves the static null, so a later call
 * tries again.
 */
#include "Loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace outlets {

namespace {

Outlets *builtIn()
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (auto *found = qobject_cast<Outlets *>(instance))
            return found;
    return nullptr;
}

QStringList places()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(CUETALLY_OUTLETS_FILE)),
            program.filePath(QStringLiteral(CUETALLY_OUTLETS_INSTALLED "/" CUETALLY_OUTLETS_FILE))};
}

} // namespace

Outlets *find(QString &error)
{
    // builtIn() runs only on the first call. A pointer set by a successful load below is also what
    // every later call returns.
    static Outlets *found = builtIn();
    if (found)
        return found;
    // The loop returns at the first place that exists. If the module beside the program fails to
    // load, its error is returned and the installed one is never tried.
    for (const QString &place : places()) {
        if (!QFileInfo::exists(place))
            continue;
        // Kept loaded to the end: what it made may outlive any one user.
        static QPluginLoader loader;
        // The path with its links resolved is the one handed to the loader.
        loader.setFileName(QFileInfo(place).canonicalFilePath());
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        found = qobject_cast<Outlets *>(loader.instance());
        if (!found)
            error = loader.errorString();
        return found;
    }
    error = QStringLiteral("%1 is not installed beside the program").arg(QStringLiteral(CUETALLY_OUTLETS_FILE));
    return nullptr;
}

} // namespace outlets

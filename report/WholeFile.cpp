#include "WholeFile.h"

#include <QSaveFile>

namespace report {

bool writeWholeFile(const QString &file, const QByteArray &bytes, QString &error)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error = QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace report

#pragma once
// Every export is written whole or not at all: a failed write leaves what
// was there before, never half a file.

#include <QByteArray>
#include <QString>

namespace report {

// Writes the bytes to the file; false, with the disk's reason, when it cannot.
bool writeWholeFile(const QString &file, const QByteArray &bytes, QString &error);

} // namespace report

#pragma once
// Certificates for a test's brokers, made by the openssl tool: a CA of the
// test's own (ca.pem, ca.key) and certificates it signs, each made out to
// one IP address (NAME.pem, NAME.key), all in a folder of the test's.

#include <QString>
#include <QStringList>

namespace certificates {

bool makeCa(const QString &folder);
bool make(const QString &folder, const QString &name, const QString &address);

} // namespace certificates

// A tool run to its end, its errors passed on; whether it ended well.
bool runTool(const QString &tool, const QStringList &arguments);

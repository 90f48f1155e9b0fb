/*
 * Makes test certificates by running openssl. runTool() runs one program to its end and reports
 * whether it exited with 0. makeCa() makes a self-signed CA in a folder, and make() signs a
 * certificate with it, so makeCa() must run first in the same folder.
 */
#include "Certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Every key is a new P-256 EC key left unencrypted, so a broker can read it without a passphrase.
const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

} // namespace

bool runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    // openssl's errors go to the test's own stderr; its output is thrown away.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    // False on a 30-second timeout, a crash or a nonzero exit.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace certificates {

bool makeCa(const QString &folder)
{
    const QDir in(folder);
    // -x509 makes the certificate self-signed in one step, valid for two days, and marked as a CA
    // that may sign certificates.
    return runTool("openssl",
                   QStringList{"req", "-x509"} + newKey
                       + QStringList{"-keyout", in.filePath("ca.key"), "-out", in.filePath("ca.pem"), "-days", "2",
                                     "-subj", "/CN=The venue's own CA", "-addext", "basicConstraints=critical,CA:TRUE",
                                     "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
}

bool make(const QString &folder, const QString &name, const QString &address)
{
    const QDir in(folder);
    const QString request = in.filePath(name + ".csr");
    QFile extensions(in.filePath(name + ".ext"));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=IP:" + address.toUtf8() + "\n") < 0)
        return false;
    extensions.close();
    // The request is signed only if making it succeeded; -CAcreateserial keeps a serial file
    // beside ca.pem.
    return runTool("openssl",
                   QStringList{"req"} + newKey
                       + QStringList{"-keyout", in.filePath(name + ".key"), "-out", request, "-subj", "/CN=" + name})
        && runTool("openssl", {"x509", "-req", "-in", request, "-CA", in.filePath("ca.pem"), "-CAkey",
                               in.filePath("ca.key"), "-CAcreateserial", "-days", "2", "-extfile",
                               extensions.fileName(), "-out", in.filePath(name + ".pem")});
}

} // namespace certificates

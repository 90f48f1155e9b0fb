#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

namespace fs = std::filesystem;

NewFolders::~NewFolders()
{
    std::error_code ignored;
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
        fs::remove(*made, ignored);
}

bool NewFolders::make(const QString &folder, QString &error)
{
    std::vector<fs::path> missing;
    std::error_code failure;
    for (fs::path at(QFile::encodeName(QDir::cleanPath(folder)).toStdString());
         !at.empty() && !fs::exists(at, failure); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    for (auto each = missing.rbegin(); each != missing.rend(); ++each) {
        const bool made = fs::create_directory(*each, failure);
        if (failure) {
            error = QStringLiteral("the folder %1 cannot be made: %2")
                        .arg(QFile::decodeName(each->c_str()), QString::fromStdString(failure.message()));
            return false;
        }
        // One made by another program meanwhile is not this one's to take away.
        if (made)
            m_made.push_back(*each);
    }
    return true;
}

bool writeWholeFile(const QString &file, const QByteArray &bytes, QString &error)
{
    NewFolders folders;
    QString why;
    if (!folders.make(QFileInfo(file).path(), why)) {
        error = QStringLiteral("%1 cannot be written: %2").arg(file, why);
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error = QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
        return false;
    }
    folders.keep();
    return true;
}

} // namespace report

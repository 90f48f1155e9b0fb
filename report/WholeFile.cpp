#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "WrittenInto.h"

namespace report {

namespace fs = std::filesystem;

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A file's bytes written beside it, under a name of their own, and put in
// its place only once they are all on the disk. Unless put in place, they
// are taken away again.
class Draft
{
public:
    explicit Draft(QString file) : m_file(std::move(file)) {}
    ~Draft()
    {
        if (!m_draft.isEmpty())
            ::unlink(m_draft.constData());
    }
    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;

    bool write(const QByteArray &bytes, QString &error);
    bool putInPlace(QString &error);

private:
    bool failed(int why, QString &error) const
    {
        error = QStringLiteral("%1 cannot be written: %2").arg(shownName(m_file), reason(why));
        return false;
    }
    // The draft's own file beside the one it is for, made for it alone.
    int create(QString &error);

    QString m_file;
    QByteArray m_draft; // the draft's path, once there is one
};

int Draft::create(QString &error)
{
    const QString folder = QFileInfo(m_file).path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            QStringLiteral(".cuetally-%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QByteArray draft = QFile::encodeName(QDir(folder).filePath(name));
        // Made new, never an existing file or a link's target; the user's
        // umask sets its permissions as for any new file.
        const int descriptor = retried(
            [&] { return ::open(draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666); });
        if (descriptor >= 0) {
            m_draft = draft;
            return descriptor;
        }
        if (errno != EEXIST) {
            failed(errno, error);
            return -1;
        }
    }
    failed(EEXIST, error);
    return -1;
}

bool Draft::write(const QByteArray &bytes, QString &error)
{
    // A folder is not replaced by a file; a file that may not be written to
    // is left as it is. A link is replaced, whatever it points to.
    struct stat existing = {};
    const QByteArray file = QFile::encodeName(m_file);
    const bool exists = ::lstat(file.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failed(EISDIR, error);
    if (exists && S_ISREG(existing.st_mode) && ::access(file.constData(), W_OK) != 0)
        return failed(errno, error);

    const int descriptor = create(error);
    if (descriptor < 0)
        return false;
    // A file written again keeps the permissions it had.
    bool written = !(exists && S_ISREG(existing.st_mode)) || ::fchmod(descriptor, existing.st_mode & 07777) == 0;
    written = written && writeEvery(descriptor, bytes);
    // A disk may take the bytes and refuse them only as they are synced or
    // the file is closed.
    written = written && retried([&] { return ::fsync(descriptor); }) == 0;
    const int why = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written)
        return failed(why, error);
    if (!closed)
        return failed(errno, error);
    return true;
}

bool Draft::putInPlace(QString &error)
{
    if (::rename(m_draft.constData(), QFile::encodeName(m_file).constData()) != 0)
        return failed(errno, error);
    m_draft.clear();
    // The new name on the disk too, where the folder can be synced.
    const QByteArray folderPath = QFile::encodeName(QFileInfo(m_file).path());
    const int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Written into what is at the file's place, which is not a file.
bool writtenInto(const QString &file, const Receiver &receiver, const QByteArray &bytes, QString &error)
{
    QString why;
    if (writeInto(receiver, bytes, why))
        return true;
    error = QStringLiteral("%1 cannot be written: %2").arg(shownName(file), why);
    return false;
}

} // namespace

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
    for (fs::path at(QFile::encodeName(QDir::cleanPath(folder)).toStdString()); !at.empty() && !fs::exists(at, failure);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    for (auto each = missing.rbegin(); each != missing.rend(); ++each) {
        const bool made = fs::create_directory(*each, failure);
        if (failure) {
            error = QStringLiteral("the folder %1 cannot be made: %2")
                        .arg(shownPath(QFile::decodeName(each->c_str())), QString::fromStdString(failure.message()));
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
    if (const std::optional<Receiver> receiver = receiverOf(file))
        return writtenInto(file, *receiver, bytes, error);
    NewFolders folders;
    QString why;
    if (!folders.make(QFileInfo(file).path(), why)) {
        error = QStringLiteral("%1 cannot be written: %2").arg(shownPath(file), why);
        return false;
    }
    if (!writeWholeFiles({{file, bytes}}, error))
        return false;
    folders.keep();
    return true;
}

bool writeWholeFiles(const std::vector<FileBytes> &files, QString &error)
{
    // The files first, then what is written into, which cannot be taken
    // back: a file that fails leaves a pipe unfed, and a pipe that fails
    // leaves every file as it was.
    std::vector<std::unique_ptr<Draft>> drafts;
    std::vector<std::pair<Receiver, const FileBytes *>> receivers;
    for (const FileBytes &file : files) {
        if (std::optional<Receiver> receiver = receiverOf(file.first)) {
            receivers.emplace_back(*receiver, &file);
            continue;
        }
        drafts.push_back(std::make_unique<Draft>(file.first));
        if (!drafts.back()->write(file.second, error))
            return false;
    }
    for (const auto &[receiver, file] : receivers)
        if (!writtenInto(file->first, receiver, file->second, error))
            return false;
    return std::all_of(drafts.begin(), drafts.end(), [&error](const auto &draft) { return draft->putInPlace(error); });
}

QString shownName(const QString &file)
{
    return file == standardOutput ? QStringLiteral("standard output") : shownPath(file);
}

QString shownPath(const QString &path)
{
    if (std::none_of(path.begin(), path.end(), isControl))
        return path;
    QString shown = QStringLiteral("\"");
    for (const QChar c : path) {
        switch (c.unicode()) {
        case u'\n':
            shown += QLatin1String("\\n");
            break;
        case u'\r':
            shown += QLatin1String("\\r");
            break;
        case u'\t':
            shown += QLatin1String("\\t");
            break;
        case u'"':
        case u'\\':
            shown += u'\\';
            shown += c;
            break;
        default:
            shown += isControl(c) ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')) : QString(c);
        }
    }
    return shown + u'"';
}

} // namespace report

// Exports to what is not a file, as a script names it on the command line:
// a device, a pipe, a socket, a link to one of them, or standard output
// ("-", /dev/fd/1). The built program writes into it and leaves it as it
// was, a device a device and a pipe a pipe, and a full device fails the
// export (1), saying why. The devices are the test's own, made with the
// numbers of /dev/null and /dev/full in a folder of its own, which takes
// root: a program that replaced them replaces nothing of the machine's.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "SeededSteps.h"
#include "journal.h"

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The program run to its end with no display, its standard output read, or
// sent to a file (added to, as the shell's ">>" does); in a folder of the
// test's own, where a program that took "-" for a file's name leaves it.
Run run(const QStringList &arguments, const QString &outputFile = {}, const QString &folder = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Append);
    process.start(QStringLiteral(CUETALLY_PROGRAM), arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
    }
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, process.readAllStandardOutput(), process.readAllStandardError()};
}

// What is at a path, not following a link: "device 1,7", "pipe", "socket",
// "link to TARGET", "file", "folder", or "nothing".
QString whatIsAt(const QString &path)
{
    struct stat at = {};
    if (::lstat(QFile::encodeName(path).constData(), &at) != 0)
        return QStringLiteral("nothing");
    if (S_ISCHR(at.st_mode))
        return QStringLiteral("device %1,%2").arg(major(at.st_rdev)).arg(minor(at.st_rdev));
    if (S_ISFIFO(at.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(at.st_mode))
        return QStringLiteral("socket");
    if (S_ISLNK(at.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    return S_ISDIR(at.st_mode) ? QStringLiteral("folder") : QStringLiteral("file");
}

// Everything under a folder, hidden or not, by its path there.
QMap<QString, QString> everythingUnder(const QString &folder)
{
    QMap<QString, QString> found;
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = each.next();
        found.insert(QDir(folder).relativeFilePath(path), whatIsAt(path));
    }
    return found;
}

// A character device of the test's own, as the machine's /dev/null (1,3)
// or /dev/full (1,7); false where none can be made or written to (not
// root, or a folder on a disk mounted nodev).
bool makeDevice(const QString &path, unsigned minorNumber)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, minorNumber)) != 0)
        return false;
    const int device = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (device >= 0)
        ::close(device);
    return device >= 0;
}

QByteArray contentsOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

// A pipe, or a socket listening, that the test reads while the program
// runs, so that the program never waits on a full pipe; read until the
// program has ended and all it wrote is read.
class Reader
{
public:
    Reader(const QString &path, bool socket)
    {
        const QByteArray name = QFile::encodeName(path);
        if (!socket) {
            // Opened before the program runs, which then finds a reader.
            if (::mkfifo(name.constData(), 0600) == 0)
                m_from = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            return;
        }
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::bind(m_listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listening, 1) != 0) {
            ::close(m_listening);
            m_listening = -1;
        }
    }
    ~Reader()
    {
        for (const int descriptor : {m_from, m_listening})
            if (descriptor >= 0)
                ::close(descriptor);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool ready() const { return m_from >= 0 || m_listening >= 0; }

    // The program run, and what it wrote here.
    std::pair<Run, QByteArray> whileRunning(const QStringList &arguments)
    {
        int ended[2];
        if (::pipe2(ended, O_CLOEXEC) != 0)
            return {};
        Run ran;
        std::thread program([&] {
            ran = run(arguments);
            ::close(ended[1]);
        });
        QByteArray read;
        int source = m_from >= 0 ? m_from : m_listening;
        for (bool over = false; !over;) {
            pollfd watched[] = {{source, POLLIN, 0}, {ended[0], POLLIN, 0}};
            ::poll(watched, 2, -1);
            if (source == m_listening && (watched[0].revents & POLLIN)) {
                source = m_from = ::accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                continue;
            }
            // Read to its end once its writer has closed it; a pipe with
            // no writer yet is not woken for.
            if (watched[0].revents != 0 && readAvailable(read))
                source = -1;
            over = watched[1].revents != 0;
            if (over)
                readAvailable(read);
        }
        program.join();
        ::close(ended[0]);
        return {ran, read};
    }

private:
    // Reads what is there; true once the end is reached.
    bool readAvailable(QByteArray &read) const
    {
        char chunk[65536];
        ssize_t got = 0;
        while (m_from >= 0 && (got = ::read(m_from, chunk, sizeof chunk)) > 0)
            read.append(chunk, got);
        return got == 0;
    }

    int m_from = -1;
    int m_listening = -1;
};

} // namespace

class TestWrittenInto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void intoADevice_data();
    void intoADevice();
    void intoAPipeOrASocket_data();
    void intoAPipeOrASocket();
    void toStandardOutput_data();
    void toStandardOutput();

private:
    QStringList exportGame(const QStringList &files) const
    {
        return QStringList{"--data-dir", m_root.filePath(QStringLiteral("games")), "--export", "1"} + files;
    }

    QTemporaryDir m_root;
    QString m_written; // the game's files written to a folder, as a reference
};

void TestWrittenInto::initTestCase()
{
    std::string error;
    const auto journal = journal::Journal::open(m_root.filePath(QStringLiteral("games")).toStdString(), error);
    QVERIFY2(journal, error.c_str());
    journal->beginGame();
    history::History game;
    const seeded::Steps steps = seeded::refereed();
    for (const history::Event &event : steps.events())
        QVERIFY2(game.play(event) && journal->write(event, game.state(), error), error.c_str());
    m_written = m_root.filePath(QStringLiteral("written"));
    const Run written = run(exportGame({"--json", m_written + "/game.json", "--csv", m_written + "/csv"}));
    QCOMPARE(written.exitCode, 0);
}

void TestWrittenInto::intoADevice_data()
{
    // In a folder holding devices as /dev/null ("null") and /dev/full
    // ("full"), a link to the full one, and a folder for CSV whose
    // frames.csv is a full device and breaks.csv missing.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("--json into /dev/null") << QStringList{"--json", "null"} << 0 << QString();
    QTest::newRow("--pdf into /dev/null") << QStringList{"--pdf", "null"} << 0 << QString();
    QTest::newRow("--json into /dev/full")
        << QStringList{"--json", "full"} << 1 << "cuetally: IN/full cannot be written: No space left on device\n";
    QTest::newRow("--pdf through a link to /dev/full")
        << QStringList{"--pdf", "link"} << 1 << "cuetally: IN/link cannot be written: No space left on device\n";
    // breaks.csv, written whole before the device, is not put in place.
    QTest::newRow("--csv, frames.csv a /dev/full")
        << QStringList{"--csv", "csv"} << 1
        << "cuetally: IN/csv/frames.csv cannot be written: No space left on device\n";
}

void TestWrittenInto::intoADevice()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    if (::geteuid() != 0)
        QSKIP("the devices of the test's own are made with mknod, which takes root");
    QTemporaryDir in;
    const QDir folder(in.path());
    if (!makeDevice(folder.filePath("null"), 3) || !makeDevice(folder.filePath("full"), 7)
        || !QDir().mkpath(folder.filePath("csv")) || !makeDevice(folder.filePath("csv/frames.csv"), 7))
        QSKIP("no device can be made and written to here (a disk mounted nodev?)");
    QVERIFY(QFile::link(folder.filePath("full"), folder.filePath("link")));
    const QMap<QString, QString> before = everythingUnder(in.path());

    files.last() = folder.filePath(files.last());
    const Run exported = run(exportGame(files));
    QCOMPARE(exported.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(exported.err), said.replace(QStringLiteral("IN/"), in.path() + u'/'));
    // Each is what it was, and nothing is left beside them.
    QCOMPARE(everythingUnder(in.path()), before);
}

void TestWrittenInto::intoAPipeOrASocket_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("reader"); // where the test reads
    QTest::addColumn<bool>("socket");
    QTest::addColumn<QString>("written"); // what it reads, as written to a file
    QTest::newRow("--json into a pipe") << QStringList{"--json", "pipe"} << "pipe" << false << "game.json";
    QTest::newRow("--json through a link to a pipe") << QStringList{"--json", "link"} << "pipe" << false << "game.json";
    QTest::newRow("--json into a socket") << QStringList{"--json", "socket"} << "socket" << true << "game.json";
    QTest::newRow("--csv, frames.csv a pipe")
        << QStringList{"--csv", "csv"} << "csv/frames.csv" << false << "csv/frames.csv";
}

void TestWrittenInto::intoAPipeOrASocket()
{
    QFETCH(QStringList, files);
    QFETCH(QString, reader);
    QFETCH(bool, socket);
    QFETCH(QString, written);
    QTemporaryDir in;
    const QDir folder(in.path());
    QVERIFY(folder.mkpath(QStringLiteral("csv")));
    Reader reading(folder.filePath(reader), socket);
    QVERIFY(reading.ready());
    QVERIFY(QFile::link(folder.filePath(reader), folder.filePath("link")));
    const QMap<QString, QString> before = everythingUnder(in.path());

    files.last() = folder.filePath(files.last());
    const auto [exported, read] = reading.whileRunning(exportGame(files));
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QByteArray());
    QCOMPARE(read, contentsOf(m_written + u'/' + written));
    // The pipe or the socket is still there; a CSV file beside a pipe is
    // written whole, as ever.
    QMap<QString, QString> after = everythingUnder(in.path());
    if (files.first() == QLatin1String("--csv")) {
        QCOMPARE(after.take(QStringLiteral("csv/breaks.csv")), QStringLiteral("file"));
        QCOMPARE(contentsOf(folder.filePath("csv/breaks.csv")), contentsOf(m_written + "/csv/breaks.csv"));
    }
    QCOMPARE(after, before);
}

void TestWrittenInto::toStandardOutput_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("output"); // "read", "a file", or "/dev/full"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("--json -") << QStringList{"--json", "-"} << "read" << 0 << QString();
    QTest::newRow("--pdf -") << QStringList{"--pdf", "-"} << "read" << 0 << QString();
    // Added to the file, as the shell opened it (>>), not written over.
    QTest::newRow("--json - to a file") << QStringList{"--json", "-"} << "a file" << 0 << QString();
    // /dev/fd/1 leads through /proc to the descriptor, as /dev/stdout does
    // (which a program that replaced links would replace for the machine).
    QTest::newRow("--json /dev/fd/1 to a file") << QStringList{"--json", "/dev/fd/1"} << "a file" << 0 << QString();
    QTest::newRow("--json - to /dev/full") << QStringList{"--json", "-"} << "/dev/full" << 1
                                           << "cuetally: standard output cannot be written: No space left on device\n";
}

void TestWrittenInto::toStandardOutput()
{
    QFETCH(QStringList, files);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir in;
    const QString outputFile = in.filePath(QStringLiteral("output"));
    if (output == QLatin1String("/dev/full") && (::geteuid() != 0 || !makeDevice(outputFile, 7)))
        QSKIP("no device of the test's own can be made here: mknod takes root");
    const QByteArray before = "the output before\n";
    if (output == QLatin1String("a file")) {
        QFile file(outputFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }

    const Run exported = run(exportGame(files), output == QLatin1String("read") ? QString() : outputFile, in.path());
    QCOMPARE(exported.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(exported.err), said);
    const QByteArray json = contentsOf(m_written + "/game.json");
    if (output == QLatin1String("a file")) {
        QCOMPARE(contentsOf(outputFile), before + json);
    } else if (files.first() == QLatin1String("--pdf")) {
        QVERIFY(exported.out.startsWith("%PDF-") && exported.out.trimmed().endsWith("%%EOF"));
    } else if (output == QLatin1String("read")) {
        QCOMPARE(exported.out, json);
    } else {
        QCOMPARE(whatIsAt(outputFile), QStringLiteral("device 1,7"));
    }
}

QTEST_GUILESS_MAIN(TestWrittenInto)
#include "tst_writteninto.moc"

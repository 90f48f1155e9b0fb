#include "WrittenInto.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

namespace report {

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder a path is in, as the path names it.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool inProc(const QByteArray &path)
{
    struct statfs disk = {};
    return ::statfs(folderOf(path).constData(), &disk) == 0 && disk.f_type == PROC_SUPER_MAGIC;
}

// The first path in /proc that the path is, or that its links lead to as
// opening it follows them (/dev/stdout leads to /proc/self/fd/1); none when
// they lead elsewhere.
std::optional<QByteArray> procPathOf(QByteArray path)
{
    constexpr int mostLinks = 40; // as many as the kernel follows in a path
    for (int link = 0; link <= mostLinks; ++link) {
        if (inProc(path))
            return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length <= 0 || std::size_t(length) == sizeof target)
            return std::nullopt;
        const QByteArray to(target, length);
        path = to.startsWith('/') ? to : folderOf(path) + '/' + to;
    }
    return std::nullopt;
}

// The program's own descriptor that a path in /proc is (/proc/self/fd/1 is
// 1), written through as it is: as the shell opened it, appending or not,
// and whatever it is, a socket included, which cannot be opened again.
std::optional<int> ownDescriptor(const QByteArray &path)
{
    char folder[PATH_MAX];
    if (!::realpath(folderOf(path).constData(), folder))
        return std::nullopt;
    const QByteArray real(folder);
    const QByteArray process = "/proc/" + QByteArray::number(::getpid());
    // /proc/thread-self/fd holds the same descriptors as the process's.
    const bool ours = real == process + "/fd" || (real.startsWith(process + "/task/") && real.endsWith("/fd"));
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const bool number = !name.isEmpty() && name.size() < 10
                     && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return ours && number ? std::optional<int>(name.toInt()) : std::nullopt;
}

// SIGPIPE held back while a reader is written to, so that a reader gone away
// fails the write rather than ends the program, which may be scoring a game.
// One raised meanwhile is taken, unless one was waiting already.
class PipeSignalHeld
{
public:
    PipeSignalHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t waiting;
        m_waiting = sigpending(&waiting) == 0 && sigismember(&waiting, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }
    ~PipeSignalHeld()
    {
        sigset_t waiting;
        if (!m_waiting && sigpending(&waiting) == 0 && sigismember(&waiting, SIGPIPE) == 1) {
            const timespec now = {};
            retried([&] { return sigtimedwait(&m_pipe, nullptr, &now); });
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_before;
    bool m_waiting = false;
};

// Opened to write into: never made, nor emptied. A file of another
// process's descriptor, in /proc, is added to, as its shell's ">>" does.
int opened(const QByteArray &path)
{
    struct stat at = {};
    const int append = ::stat(path.constData(), &at) == 0 && S_ISREG(at.st_mode) ? O_APPEND : 0;
    return retried([&] { return ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | append); });
}

int connectedTo(const QByteArray &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int why = errno;
        ::close(socket);
        errno = why;
        return -1;
    }
    return socket;
}

} // namespace

std::optional<Receiver> receiverOf(const QString &name)
{
    if (name == standardOutput)
        return Receiver{STDOUT_FILENO, {}, false};
    const QByteArray path = QFile::encodeName(name);
    if (const std::optional<QByteArray> inProc = procPathOf(path))
        return Receiver{ownDescriptor(*inProc).value_or(-1), path, false};
    // What opening the path reaches, through any links.
    struct stat at = {};
    if (::stat(path.constData(), &at) != 0 || S_ISREG(at.st_mode) || S_ISDIR(at.st_mode))
        return std::nullopt;
    return Receiver{-1, path, S_ISSOCK(at.st_mode)};
}

bool writeInto(const Receiver &receiver, const QByteArray &bytes, QString &why)
{
    const PipeSignalHeld held;
    const bool own = receiver.descriptor >= 0;
    const int descriptor = own             ? receiver.descriptor
                         : receiver.socket ? connectedTo(receiver.path)
                                           : opened(receiver.path);
    if (descriptor < 0) {
        why = reason(errno);
        return false;
    }
    // A disk may take the bytes and refuse them only as they are synced; a
    // device, a pipe or a socket has nothing to sync.
    bool written = writeEvery(descriptor, bytes)
                && (retried([&] { return ::fsync(descriptor); }) == 0 || errno == EINVAL || errno == EROFS);
    int error = errno;
    if (!own && ::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        why = reason(error);
    return written;
}

bool writeEvery(int descriptor, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote =
            retried([&] { return ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done)); });
        if (wrote > 0) {
            done += wrote;
            continue;
        }
        if (wrote == 0) {
            errno = ENOSPC;
            return false;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // A descriptor that does not block, as a parent may leave standard
        // output: written on once there is room.
        pollfd room = {descriptor, POLLOUT, 0};
        if (retried([&] { return ::poll(&room, 1, -1); }) < 0)
            return false;
    }
    return true;
}

} // namespace report

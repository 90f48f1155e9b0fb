#pragma once
// An export's name may stand for what is not a file to put in its place:
// standard output ("-"), a descriptor of the program's own (/dev/stdout,
// /dev/fd/3), a device, a pipe or a socket, or a link to one of them. Such a
// thing is written into, as a shell's redirection writes into it, and never
// replaced: /dev/null replaced by a file breaks every program that writes
// there, and a pipe's reader would never see the bytes. What is written into
// cannot be taken back: a write that fails midway leaves the bytes before
// it where they went.

#include <cerrno>
#include <optional>

#include <QByteArray>
#include <QString>

namespace report {

// The name that stands for standard output, as command lines write it.
inline const QString standardOutput = QStringLiteral("-");

// What the bytes for a name are written into.
struct Receiver
{
    int descriptor = -1; // one of the program's own, or -1: the path is opened
    QByteArray path;
    bool socket = false; // connected to, as a socket cannot be opened
};

// What the bytes for the name go into, or none when the name is a file's, to
// be written whole in its place: missing, a file or a folder, or a link to
// one of those or to nothing, which is replaced. A file in /proc, reached
// through links or not, is written into: it is a process's descriptor (as
// /dev/stdout leads to) or the kernel's, never one to replace.
std::optional<Receiver> receiverOf(const QString &name);

// Writes every byte into it; false, with the reason, when any write fails.
// A reader that has gone away fails the write (EPIPE), and leaves the
// program running.
bool writeInto(const Receiver &receiver, const QByteArray &bytes, QString &reason);

// Writes every byte to the descriptor, waiting for room where it does not
// block; false, with errno set, when a write fails or takes nothing.
bool writeEvery(int descriptor, const QByteArray &bytes);

// Takes the file descriptor's calls again when a signal cut them short.
template <typename Call>
auto retried(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace report

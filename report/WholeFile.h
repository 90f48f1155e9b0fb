#pragma once
// Every export is written whole or not at all: a failed write leaves what
// was there before, never half a file, and no folder made for it. That is
// for files: what is not one is written into (WrittenInto.h).

#include <filesystem>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace report {

// Makes a folder and each folder above it that is missing. Unless kept,
// those it made are taken away again as it goes, when they are still
// empty: an export that fails leaves no folder of its own behind.
class NewFolders
{
public:
    NewFolders() = default;
    ~NewFolders();
    NewFolders(const NewFolders &) = delete;
    NewFolders &operator=(const NewFolders &) = delete;

    // False, with the disk's reason, when a folder cannot be made.
    bool make(const QString &folder, QString &error);
    void keep() { m_made.clear(); }

private:
    std::vector<std::filesystem::path> m_made; // outermost first
};

// A file and the bytes it is to hold.
using FileBytes = std::pair<QString, QByteArray>;

// Writes the bytes to the file, making the folders it is to go in; false,
// with the disk's reason, when it cannot. The bytes go to a file of their
// own beside it, put in its place once every one of them is on the disk: a
// full disk or a failing one leaves the file as it was. A link at the
// file's place is replaced, and what it points to left alone. What is not a
// file, standard output ("-"), a device, a pipe or a socket, or a link to
// one, is written into instead (WrittenInto.h).
bool writeWholeFile(const QString &file, const QByteArray &bytes, QString &error);
// The same for several files, in folders that exist: none is put in place
// until all are on the disk, and any that is not a file is written into
// once they are.
bool writeWholeFiles(const std::vector<FileBytes> &files, QString &error);

// A file's name as messages show it: "standard output" for "-", else as
// shownPath has it.
QString shownName(const QString &file);

// A path as messages show it: as it is, or, when it holds a line break or
// another control character, in double quotes with those written as C
// writes them ("a\nb"), so that a message stays on one line.
QString shownPath(const QString &path);

} // namespace report

#pragma once
// Every export is written whole or not at all: a failed write leaves what
// was there before, never half a file, and no folder made for it.

#include <filesystem>
#include <vector>

#include <QByteArray>
#include <QString>

namespace report {

// Makes a folder and each folder above it that is missing. Unless kept,
// those it made are taken away again as it goes, when they are still
// empty: an export that fails leaves no folder of its own behind.
class NewFolders {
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

// Writes the bytes to the file, making the folders it is to go in; false,
// with the disk's reason, when it cannot.
bool writeWholeFile(const QString &file, const QByteArray &bytes, QString &error);

} // namespace report

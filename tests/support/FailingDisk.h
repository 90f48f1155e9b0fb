#pragma once
// An SQLite file layer for tests that need the disk to fail: it passes every
// call on to the system's layer until told to fail, then refuses writes and
// syncs (a full disk, an I/O error) or opening files (no permission), with
// the system error a real disk would give. It counts the syncs that reach
// the disk, too.

#include <string>

namespace failingdisk {

// The name to open databases with; registers the layer on first use.
const std::string &vfsName();

enum class Fault { none, full, ioError, noPermission };

// From now on, every write and sync fails as `fault` says (noPermission:
// every file open fails); Fault::none lets everything through again.
void set(Fault fault);

// The files a database is kept in.
enum class File { database, log };

// How many syncs of that kind of file have reached the disk through the
// layer so far, of every database.
int syncs(File kind);

} // namespace failingdisk

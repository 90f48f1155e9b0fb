/*
 * Puts a fault-injecting SQLite VFS on top of the default one. The fault chosen with set makes
 * writes, truncates, syncs or opens fail, while every other call passes straight through to the
 * real layer's file. Each open file keeps the real file in the same block, right after its own
 * header. Successful syncs of the main database and of the write-ahead log are counted, and syncs
 * reads those counts. vfsName registers the layer on its first call, so call it before opening a
 * connection that names the layer.
 */
#include "FailingDisk.h"

#include <atomic>
#include <cerrno>

#include <sqlite3.h>

namespace failingdisk {

namespace {

// Read on each open, write, truncate and sync, so a new fault applies to files that are already
// open from their next call.
std::atomic<Fault> current{Fault::none};
std::atomic<int> databaseSyncs{0};
std::atomic<int> logSyncs{0};
sqlite3_vfs *real = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;

// base comes first, so the sqlite3_file pointer SQLite hands in can be cast to Opened.
struct Opened
{
    sqlite3_file base;
    std::atomic<int> *syncs; // the count of its kind of file, if counted
    sqlite3_file *inner;     // the system layer's file, right after this one
};

sqlite3_file *inner(sqlite3_file *file)
{
    return reinterpret_cast<Opened *>(file)->inner;
}

// Nonzero only for full and ioError; noPermission leaves writes alone and blocks only opens.
int writeFault()
{
    switch (current.load()) {
    case Fault::full:
        return SQLITE_FULL;
    case Fault::ioError:
        return SQLITE_IOERR_WRITE;
    default:
        return SQLITE_OK;
    }
}

int systemError()
{
    switch (current.load()) {
    case Fault::full:
        return ENOSPC;
    case Fault::ioError:
        return EIO;
    case Fault::noPermission:
        return EACCES;
    case Fault::none:
        break;
    }
    return 0;
}

int xClose(sqlite3_file *f)
{
    return inner(f)->pMethods->xClose(inner(f));
}
int xRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int xWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (const int fault = writeFault())
        return fault;
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    // Truncate and sync report their own I/O error codes, even when the fault is full.
    if (writeFault())
        return SQLITE_IOERR_TRUNCATE;
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int xSync(sqlite3_file *f, int flags)
{
    if (writeFault())
        return SQLITE_IOERR_FSYNC;
    const int result = inner(f)->pMethods->xSync(inner(f), flags);
    // Counts a sync only if it succeeded and xOpen gave this file a counter.
    if (std::atomic<int> *count = reinterpret_cast<Opened *>(f)->syncs; count && result == SQLITE_OK)
        ++*count;
    return result;
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int xLock(sqlite3_file *f, int level)
{
    return inner(f)->pMethods->xLock(inner(f), level);
}
int xUnlock(sqlite3_file *f, int level)
{
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int xSectorSize(sqlite3_file *f)
{
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int xDeviceCharacteristics(sqlite3_file *f)
{
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
{
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file *f)
{
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int xShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int xFetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out)
{
    return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
}
int xUnfetch(sqlite3_file *f, sqlite3_int64 offset, void *page)
{
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<Opened *>(f);
    // With pMethods left null on a failed open, SQLite does not call xClose on this half-made
    // file.
    file->base.pMethods = nullptr;
    // The main database counts into databaseSyncs and the WAL into logSyncs; journals and
    // temporary files get null and go uncounted.
    file->syncs = (flags & SQLITE_OPEN_MAIN_DB) ? &databaseSyncs : (flags & SQLITE_OPEN_WAL) ? &logSyncs : nullptr;
    if (current.load() == Fault::noPermission)
        return SQLITE_CANTOPEN;
    // file + 1 is the extra room that szOsFile reserves past the Opened header.
    file->inner = reinterpret_cast<sqlite3_file *>(file + 1);
    const int result = real->xOpen(real, name, file->inner, flags, outFlags);
    if (result == SQLITE_OK && file->inner->pMethods) {
        // Taking the real file's version keeps SQLite from calling shared-memory or fetch methods
        // that the real file lacks.
        methods.iVersion = file->inner->pMethods->iVersion;
        file->base.pMethods = &methods;
    }
    return result;
}

int xGetLastError(sqlite3_vfs *, int, char *)
{
    // Returns the system error that matches the fault, for example ENOSPC for full, and otherwise
    // the current errno.
    if (const int code = systemError())
        return code;
    return errno;
}

sqlite3_vfs *registered()
{
    // The default VFS becomes the real layer, and layer copies all of its other functions.
    real = sqlite3_vfs_find(nullptr);
    methods = {3,
               xClose,
               xRead,
               xWrite,
               xTruncate,
               xSync,
               xFileSize,
               xLock,
               xUnlock,
               xCheckReservedLock,
               xFileControl,
               xSectorSize,
               xDeviceCharacteristics,
               xShmMap,
               xShmLock,
               xShmBarrier,
               xShmUnmap,
               xFetch,
               xUnfetch};
    layer = *real;
    // Each file gets room for the Opened header plus the real layer's file.
    layer.szOsFile = static_cast<int>(sizeof(Opened)) + real->szOsFile;
    layer.pNext = nullptr;
    layer.zName = "cuetally-failing-disk";
    layer.xOpen = xOpen;
    layer.xGetLastError = xGetLastError;
    // Passing 0 means the layer is not made the default, so only connections that name it use it.
    sqlite3_vfs_register(&layer, 0);
    return &layer;
}

} // namespace

const std::string &vfsName()
{
    // The static local runs registered only once, on the first call.
    static const std::string name = registered()->zName;
    return name;
}

void set(Fault fault)
{
    current = fault;
}

int syncs(File kind)
{
    return kind == File::database ? databaseSyncs.load() : logSyncs.load();
}

} // namespace failingdisk

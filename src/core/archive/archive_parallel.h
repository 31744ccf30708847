#pragma once

// Extraction on several threads (archive_parallel.cpp), and what both extractions read
// from the headers before anything is written. Internal to the archive code.

#include "core/archive/archive_read.h"

#include <QString>

#include <vector>

namespace hy::archive::detail {

// One entry as its header describes it.
struct PlannedEntry {
    QString stored;    // the name as stored
    QString name;      // where it goes below the target folder; empty: left out
    int type = 0;      // AE_IFREG, AE_IFDIR, ...
    bool link = false; // a hard or a symbolic link
    bool size_set = false;
    bool sparse = false;
    qint64 size = 0;
    unsigned perm = 0; // as written: no special bits, the owner may read and write
    bool atime_set = false, mtime_set = false;
    qint64 atime = 0, mtime = 0;
    long atime_nsec = 0, mtime_nsec = 0;
    EntryCopy folder; // folders: a copy of the header, written through the library
};

struct Plan {
    bool zip = false;                  // a ZIP, whose entries can be read in any order
    qint64 declared = 0;               // what the files take on disk by their declared sizes
    std::vector<PlannedEntry> entries; // in archive order (ZIPs only)
};

// Extracts the archive of `plan` below `root` (an existing folder, canonical), the
// files written by worker threads while this thread reads the archive. Applies only
// where the order of the entries cannot matter: a ZIP of files and folders only, no
// two entries at one place, an empty target folder, at least two files; returns false
// without writing anything otherwise. Writes what the extraction on one thread writes
// (names, bytes, modes, times, folders) and fails as it does, with the error of the
// first failing entry in archive order.
bool extract_in_parallel(const QString& archive_path, const QString& root, const Plan& plan);

} // namespace hy::archive::detail

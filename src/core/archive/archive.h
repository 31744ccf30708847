#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// ZIP and tar.gz archives: runtime downloads, server packs and world backups.
// Failures throw hy::Error naming the archive and giving the library's own message.
namespace hy::archive {

// Extracts every entry of a ZIP or a (gzip-compressed) tar archive below `dest_dir`
// (created when missing), overwriting files of the same name. Every entry stays inside
// the folder: leading slashes, drive letters and "." and ".." parts are dropped from
// names and hard-link targets (backslashes count as separators), symbolic links that
// would lead outside are not kept, and nothing is written through a link. Modes keep
// their execute bits; set-user-id, set-group-id and sticky bits are dropped. Entries
// that are neither files, folders nor links (devices, pipes) are skipped. Refused
// before anything is written when the declared sizes exceed the free space. A ZIP of
// files and folders going into an empty folder has its files written by worker threads
// (archive_parallel.cpp), with the same result and the same errors.
// With `top_folder` (a folder name as _confined_name() gives it), the entries below
// that folder land directly in `dest_dir` and the folder itself is not made: for
// archives whose whole content lies in one top folder. Links are checked where they
// land.
void extract(const QString& archive_path, const QString& dest_dir, const QString& top_folder = {});

// The name an entry is extracted under, relative to the target folder: separators
// unified to "/", a leading drive letter and every empty, "." and ".." part dropped.
// Empty when nothing remains.
QString _confined_name(const QString& stored);

// The stored names of an archive's entries, in archive order; fails when the archive
// cannot be read to its end.
QStringList list_entries(const QString& archive_path);

// The stored names of an archive's entries, in archive order, from their headers alone
// (no entry's data is read, so a damaged entry is found only by whoever reads it).
QStringList entry_names(const QString& archive_path);

// The data of the archive's regular-file entries whose confined names (_confined_name)
// are in `names`, each read up to `max_bytes` (a longer entry is cut there), by name;
// names not found are left out. Reads the headers and only the data asked for (a ZIP's
// other entries are passed over, not decompressed). Fails as list_entries does.
QMap<QString, QByteArray> read_entries(const QString& archive_path, const QStringList& names, qint64 max_bytes);

// Packs the contents of `src_dir` into a ZIP at `zip_path` (its folder created when
// missing): one entry per file (deflated), folder (name ending in "/", stored) and
// symbolic link (its target as stored data), named relative to `src_dir` with "/"
// separators, in UTF-8, with Unix modes and modification times. Zip64 where sizes
// or offsets need it. An empty folder gives a valid archive without entries. Files
// are deflated on several cores (archive_pack.cpp); memory stays bounded whatever
// the sizes. Written under a temporary name and renamed into place, so an existing
// `zip_path` is replaced only by a complete archive. Runs on the calling thread and
// returns when the archive is complete or has failed.
void pack_zip(const QString& src_dir, const QString& zip_path);

} // namespace hy::archive

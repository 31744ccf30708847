#pragma once

#include <QString>

// Extraction that never leaves half an archive where a whole one is expected: the
// archive is unpacked into a new folder of its own, and only a complete extraction is
// moved to where it belongs.
namespace hy::staged_extract {

// Names of those folders begin with this; a folder of the name left by a crash is
// removed at the next start (stale_files).
inline constexpr char PREFIX[] = ".hearthyard-unpack-";

// Extracts `archive_path` (archive::extract, with its checks; `top_folder` as there)
// into a new folder PREFIX + random inside `parent_dir` (created when missing) and
// returns its path.
// When the extraction fails the folder and everything in it are removed before the
// error goes on, so nothing of it is left.
QString extract_aside(const QString& archive_path, const QString& parent_dir, const QString& top_folder = {});

// Moves everything in `staging` into `dest` (created when missing): files and links
// replace those of the same name, folders merge into folders, nothing is written
// through a link already in `dest`. Then removes `staging`, also when a move fails
// (renames on one volume; a failure ends the call with the system's reason).
void move_contents(const QString& staging, const QString& dest);

// Removes a staging folder and everything in it (links are removed, not followed).
void discard(const QString& staging) noexcept;

} // namespace hy::staged_extract

#pragma once

#include "core/base/fs_paths.h"

#include <QString>

#include <filesystem>

// File-system helpers. Nothing the application replaces or removes is deleted
// outright: it is moved aside under its name and a timestamp.
namespace hy::fs_utils {

// Local time as "%Y%m%d-%H%M%S", e.g. 20250131-235959.
QString timestamp();

// Moves a file or folder into `target_dir` (created when missing) as
// <name>_<timestamp>, or <name>_<timestamp>_2, _3, ... when that name is taken, so
// that nothing already in the target folder is overwritten or merged into. Moves
// across volumes copy the whole tree and then remove the source. Returns the new path.
QString safe_move(const QString& src, const QString& target_dir);

// The sum of the sizes of the regular files below `dir`, at any depth (links are not
// followed); 0 when the folder does not exist. Entries whose type or size cannot be
// read are skipped, so this never fails.
qint64 dir_size_bytes(const QString& dir);

// Bytes as gigabytes (1024^3) with two decimals: "0.00 GB", "1.50 GB".
QString fmt_gb(qint64 bytes);

// The path basics, for the code that uses them together with the helpers above.
using fs_paths::from_path;
using fs_paths::make_dirs;
using fs_paths::to_path;

} // namespace hy::fs_utils

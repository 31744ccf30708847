#pragma once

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

// Creates a folder with every missing parent; an existing folder is no error.
// Throws hy::Error with the system's reason.
void make_dirs(const QString& dir);

std::filesystem::path to_path(const QString& s);
QString from_path(const std::filesystem::path& p);

} // namespace hy::fs_utils

#pragma once

#include <QString>

#include <filesystem>

// Paths between Qt and the standard library, and folder creation: the file-system
// basics that the archive code and everything above it build on.
namespace hy::fs_paths {

std::filesystem::path to_path(const QString& s);
QString from_path(const std::filesystem::path& p);

// Creates a folder with every missing parent; an existing folder is no error.
// Throws hy::Error with the system's reason.
void make_dirs(const QString& dir);

} // namespace hy::fs_paths

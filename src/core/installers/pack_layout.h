#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How a server pack's archive is laid out.
namespace hy::installers::pack_layout {

// The one folder that holds the whole pack, when the archive's entries (their stored
// names) all lie in one top folder with nothing beside it, as pack generators often
// write them ("MyPack-1.0.0-server/start.sh", ...); the name is the one the extraction
// uses for it (archive::_confined_name). None for a flat pack, for a folder that has
// files beside it, and when nothing lies below the folder.
std::optional<QString> single_top_folder(const QStringList& entry_names);

} // namespace hy::installers::pack_layout

#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>

// The list shapes the Fabric and Quilt meta services share: arrays of
// {"version", "stable"} for game versions, and of loader entries (bare or under a
// member such as "loader"), newest first.
namespace hy::installers::meta_lists {

enum class Stability {
    Flag,   // the entry's "stable" member
    Suffix, // a version without a "-" suffix (Quilt's loaders: "0.26.0-beta.1" is a beta)
};

// Entries without a version text are skipped; a body that is not an array fails as
// an unexpected form of `project`'s list.
QList<game_version::GameVersion> game_versions(const json_io::Json& body, const QString& project);

// `member` names the object that holds each entry's version (nullptr: the entry
// itself). The first stable version is marked recommended.
QList<game_version::LoaderVersion> loader_versions(const json_io::Json& body, const QString& project,
                                                   const char* member, Stability stability);

// A path segment with everything but unreserved characters percent-encoded (names
// such as "1.14 Pre-Release 5" hold spaces).
QString path_part(const QString& s);

} // namespace hy::installers::meta_lists

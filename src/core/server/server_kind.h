#pragma once

#include "core/base/json_io.h"

#include <QString>

// What a server is, in words for its card and page: its kind and the versions its
// installation set up ("Paper 1.21.4 · build 231"). The versions are kept in the
// server's entry ("game_version", "loader", "loader_version", "build"), each written
// only when known; an entry without them, as every entry made before them, shows its
// kind alone.
namespace hy::server_kind {

struct Versions {
    QString game;           // "1.21.4"
    QString loader;         // a pack's loader as found in it: "Forge", "NeoForge", "Fabric", "Quilt"
    QString loader_version; // "47.3.0", "0.16.9"
    QString build;          // a Paper or Purpur build number
};

// The kind's name as shown: "⚡ Vanilla", "📦 Better MC 5", "Paper", "Fabric", …; the
// kind text itself for any other value (so "modpack" shows as modpack).
QString display_name(const QString& kind);

Versions versions(const json_io::Json& entry);

// Writes the versions that are known; the others are left as stored.
void set_versions(json_io::Json& entry, const Versions& versions);

// After a change of kind or version: the new kind, and the versions of the new
// installation in place of the old ones (those it does not know are dropped, so no
// build of an earlier Paper stays beside a Fabric loader). Members already in the
// entry keep their place; new ones come after every earlier key.
void set_installed(json_io::Json& entry, const QString& kind, const Versions& versions);

// The kind with its versions: "⚡ Vanilla 1.21.4", "Paper 1.21.4 · build 231",
// "Fabric 1.21.4 · loader 0.16.9", "Forge 1.20.1 · 47.3.0",
// "modpack · Forge 1.20.1 · 47.3.0"; the kind's name alone when no version is known.
QString label(const json_io::Json& entry);

} // namespace hy::server_kind

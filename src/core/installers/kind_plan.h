#pragma once

#include "core/installers/fabric.h"
#include "core/installers/install_params.h"
#include "core/installers/paper.h"
#include "core/installers/purpur.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>

#include <optional>

namespace hy::http {
class Client;
}

// From a kind and the versions chosen for it to what its installer needs, and the
// lists to choose from. Every function waits on the network: callers are worker
// threads. Lists come from the session's cache; failures throw hy::Error in plain words.
namespace hy::installers::kind_plan {

// The game versions of a download kind, newest first, releases and the rest (snapshots,
// pre-releases) as its project lists them. A kind without a list fails.
QList<game_version::GameVersion> game_versions(http::Client& client, const QString& kind);

// The loader versions of a loader kind for a game version, the one to preselect
// marked; empty for a kind without a loader of its own.
QList<game_version::LoaderVersion> loader_versions(http::Client& client, const QString& kind, const QString& game);

// The index of the newest release of a list, else 0; -1 for an empty list.
qsizetype newest_release(const QList<game_version::GameVersion>& versions);

// A Paper build of `game` (none: the newest release Paper lists): the given build
// number, else the recommended one, with the Java it runs on.
paper::Build paper_build(http::Client& client, const std::optional<QString>& game, std::optional<int> build = {});

// A Purpur build of `game` (none: the newest version): the given build, else the latest.
purpur::Build purpur_build(http::Client& client, const std::optional<QString>& game,
                           const QString& build = QStringLiteral("latest"));

// The Fabric server launcher for `game` (none: the newest release) with `loader` (none:
// the recommended loader) and the recommended installer. The game's own server.jar is
// left to the installer, which takes it from the version manifest.
fabric::Build fabric_build(http::Client& client, const std::optional<QString>& game,
                           const std::optional<QString>& loader);

// Fills in the build of a Paper, Purpur or Fabric installation that was given only its
// versions; any other installation, or one that has its build, is left as it is.
void resolve(http::Client& client, InstallParams& params);

} // namespace hy::installers::kind_plan

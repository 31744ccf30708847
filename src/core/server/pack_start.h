#pragma once

#include "core/platform/platform_profile.h"

#include <QString>

#include <optional>

// How a server pack starts, as the loaders' installers and the pack generators leave
// it: a start script of the profile's names (start.sh, run.sh, startserver.sh, …), or,
// for a pack without one, the jar the server runs from (a pre-1.13 Forge pack is its
// universal jar beside the game's). A pack made for Windows only gets a script of this
// system's written from its .bat, or is refused at creation with the reason.
namespace hy::pack_start {

struct Plan {
    enum class Kind { Script, Jar, Nothing };
    Kind kind = Kind::Nothing;
    QString file; // the script's or the jar's name at the top of the server folder
};

// The first of the profile's start scripts in the folder; else the pack's server jar;
// else nothing.
Plan plan(const QString& server_dir, const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The jar a pack without a start script runs, by name at the top of its folder, in
// this order: a Forge jar (forge-<game>-<version>[-universal].jar, never an installer;
// the newest name first), a Fabric or Quilt launcher (fabric-server-launch.jar, the
// Fabric site's fabric-server-mc.<game>-loader.….jar, quilt-server-launch.jar),
// minecraft_server.<game>.jar, server.jar. None when there is no such jar.
std::optional<QString> find_server_jar(const QString& server_dir);

// The script of this system for a pack that has only Windows batch files: the batch
// file's java line run as `exec java …` from the server folder, its %* as "$@", its
// paths with forward slashes and win_args.txt as unix_args.txt. None when the batch
// file has no java line, or when that line needs what a POSIX script cannot take over
// safely (batch variables other than %*, redirections, command separators).
std::optional<QString> script_from_bat(const QString& bat_text, const QString& bat_name);

// Whether a start script stops when its folder's path has a blank, as the common pack
// generators' scripts do ("The current location of this script contains spaces …
// Are you sure you want to continue? (Yes/No)"): it tests the path for a space.
bool refuses_blank_path(const QString& script_text);

} // namespace hy::pack_start

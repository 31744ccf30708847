#pragma once

#include "core/installers/install_result.h"
#include "core/installers/progress.h"
#include "core/installers/vanilla.h"
#include "core/platform/platform_profile.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The Fabric installer. Fabric's server launcher is a small executable jar that, when
// started, fetches the loader's libraries and the game's own server.jar into
// .fabric/server/ and then runs the game with the loader. Its download publishes no
// checksum, so the installer checks what it can: that the jar is a ZIP whose
// install.properties names the chosen game and loader versions. The game's server.jar
// is fetched and verified here, from the version manifest as for a vanilla server, and
// put where the launcher looks for it, so the launcher never fetches an unchecked one.
namespace hy::installers::fabric {

struct Build {
    QString game_version;      // "1.21.4"
    QString loader_version;    // "0.16.9"
    QString installer_version; // "1.0.1"
    QString launcher_url;      // the server launcher jar for these three versions
    // The game's server.jar and the Java it needs; none: resolved from the version
    // manifest for game_version (reports "manifest" and "version" as the vanilla
    // installer does).
    std::optional<vanilla::ServerDownload> server;
};

// The launcher's file name as its download serves it:
// "fabric-server-mc.<game>-loader.<loader>-launcher.<installer>.jar".
QString launcher_name(const Build& build);

// Where the launcher looks for the game's server.jar, relative to the server folder:
// ".fabric/server/<game>-server.jar".
QString game_jar_path(const QString& game_version);

// The key=value pairs of a .properties text (lines starting with # or ! are comments;
// the key ends at the first '=', ':' or blank; no escapes or continued lines).
QMap<QString, QString> _read_properties(const QByteArray& text);

// Runs on the calling (worker) thread: the runtime of the game's Java major; the
// game's server.jar to game_jar_path() verified by SHA-1 and size ("serverjar", 0.35 +
// 0.27 p); the launcher saved as server.jar ("launcher", 0.64 + 0.06 p, "Descargando
// <launcher_name>"), deleted with a message naming it when it is not a ZIP, holds no
// install.properties, or names another game or loader version; then the folder's files
// as ready_folder::finish() writes them. Returns mc_version, java_exe, server_jar (the
// launcher) and loader_version. Every failure throws hy::Error.
InstallResult install_fabric(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                             const ProgressFn& progress_cb,
                             const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::fabric

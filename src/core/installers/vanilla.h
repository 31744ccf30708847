#pragma once

#include "core/installers/install_result.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

#include <functional>
#include <optional>

namespace hy::http {
class Client;
}

// The vanilla installer: turns an empty server folder into a ready dedicated server
// of the newest release (or of a named version), from downloads verified before use.
namespace hy::installers::vanilla {

// A version's server.jar as its version document publishes it.
struct ServerDownload {
    QString version; // the version's id ("1.21.4")
    QString url;
    QString sha1;               // empty when the document gives none
    std::optional<qint64> size; // none when the document gives none
    int java_major = 0;         // javaVersion.majorVersion, or java_runtime::DEFAULT_MAJOR
};

// The version manifest, then the version document of `mc_version` (none or empty: the
// newest release), through the caller's client. Reports ("manifest", 0.02, "Descargando
// manifest de versiones") and ("version", 0.05, "Resolviendo versión <id>"). Fails when
// the version is not listed, has no address, or its document has no server download.
ServerDownload resolve_server(http::Client& client, const std::optional<QString>& mc_version, const Reporter& report);

// Downloads the server download to `path` and verifies it against its SHA-1 and size,
// the messages naming server.jar; reports ("serverjar", base + span * p, "Descargando
// server.jar") as installers::fetch_verified() does.
void fetch_server_jar(http::Client& client, const ServerDownload& server, const QString& path, const Reporter& report,
                      double base, double span);

// Runs entirely on the calling (worker) thread and calls `progress_cb` there. Writes,
// in this order: the runtime, server.jar, eula.txt, rcon_password.txt,
// server.properties (the last two owner-only), and the start and stop scripts of the
// profile. Returns mc_version, java_exe and server_jar. Every failure throws
// hy::Error with its message; what was written so far stays in the folder.
InstallResult install_vanilla(const QString& server_dir, int ram_gb, bool allow_non_premium,
                              const std::optional<QString>& mc_version, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::vanilla

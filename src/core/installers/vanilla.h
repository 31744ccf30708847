#pragma once

#include "core/installers/install_result.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

#include <functional>
#include <optional>

// The vanilla installer: turns an empty server folder into a ready dedicated server
// of the newest release (or of a named version), from downloads verified before use.
namespace hy::installers::vanilla {

// Runs entirely on the calling (worker) thread and calls `progress_cb` there. Writes,
// in this order: the runtime, server.jar, eula.txt, rcon_password.txt,
// server.properties (the last two owner-only), and the start and stop scripts of the
// profile. Returns mc_version, java_exe and server_jar. Every failure throws
// hy::Error with its message; what was written so far stays in the folder.
InstallResult install_vanilla(const QString& server_dir, int ram_gb, bool allow_non_premium,
                              const std::optional<QString>& mc_version, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The start script's text (with "\n" breaks) for a Java path and a memory limit.
QString _start_script(const QString& java_exe, int ram_gb, const platform::PlatformProfile& profile);

} // namespace hy::installers::vanilla

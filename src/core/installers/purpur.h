#pragma once

#include "core/installers/install_result.h"
#include "core/installers/java_runtime.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The Purpur installer: one build of the Purpur server, as its API lists it, made into
// a server folder that starts like a vanilla one (java -jar server.jar).
namespace hy::installers::purpur {

// One build, as the API describes it.
struct Build {
    QString game_version; // "1.21.4"
    QString build;        // the build's number as the API writes it ("2416")
    QString url;          // the build's download address
    QString md5;          // the MD5 the API publishes for the build, hex
    int java_major = java_runtime::DEFAULT_MAJOR;
};

// The name the messages give the download: "purpur-<game version>-<build>.jar".
QString file_name(const Build& build);

// As paper::install_paper(), the download checked against its MD5 (the API publishes
// no size). Returns mc_version, java_exe, server_jar and build.
InstallResult install_purpur(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                             const ProgressFn& progress_cb,
                             const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::purpur

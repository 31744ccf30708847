#pragma once

#include "core/installers/install_result.h"
#include "core/installers/java_runtime.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

#include <optional>

// The Paper installer: one build of the Paper server, as its downloads API lists it,
// made into a server folder that starts like a vanilla one (java -jar server.jar).
namespace hy::installers::paper {

// One build, as the downloads API describes its default server download.
struct Build {
    QString game_version;       // "1.21.4"
    int build = 0;              // the build's id (231)
    QString url;                // the download's address
    QString file_name;          // its published name ("paper-1.21.4-231.jar"); empty: made from the two above
    QString sha256;             // the published SHA-256, hex
    std::optional<qint64> size; // the published size in bytes
    int java_major = java_runtime::DEFAULT_MAJOR;
};

// The name the messages give the download.
QString file_name(const Build& build);

// Runs on the calling (worker) thread. The runtime of `build.java_major` (reports as
// java_runtime::provision_for_vanilla), then the build saved as server.jar and checked
// against its SHA-256 and size (("serverjar", 0.35 + 0.35 p, "Descargando <name>");
// a mismatch deletes it and fails naming the file), then the folder's files as
// ready_folder::finish() writes them. Returns mc_version, java_exe, server_jar and
// build. Every failure throws hy::Error; what was written before it stays.
InstallResult install_paper(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb,
                            const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::paper

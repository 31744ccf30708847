#pragma once

#include "core/installers/install_result.h"
#include "core/installers/loader_installer.h"
#include "core/installers/progress.h"
#include "core/installers/versions/quilt_versions.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The Quilt installer: Quilt's installer jar, from its maven repository and checked
// against the checksum file beside it, run headless as
// `install server <game> <loader> --install-dir=<folder> --download-server`. It leaves
// quilt-server-launch.jar (the loader's launcher), the game's server.jar it loads, and
// the loader's libraries; the folder then starts through the pack start, which runs
// quilt-server-launch.jar with the server's runtime and memory setting.
namespace hy::installers::quilt {

struct Build {
    QString game_version;   // "1.21.4"
    QString loader_version; // "0.27.1"
    loader_installer::Download installer;
    int java_major = 0; // 0: the one the game version needs by its name
};

// A build from the version lists: the chosen installer's jar and checksum files.
Build build_of(const QString& game_version, const QString& loader_version, const quilt_versions::Installer& installer,
               int java_major = 0);

// The installer's arguments after -jar <installer>.
QStringList installer_args(const Build& build, const QString& server_dir);

// loader_installer::install_server() for the build; reports and fails as it does.
InstallResult install_quilt(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb, const loader_installer::RunLimits& limits = {},
                            const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::quilt

#pragma once

#include "core/installers/install_result.h"
#include "core/installers/loader_installer.h"
#include "core/installers/progress.h"
#include "core/installers/versions/neoforge_versions.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The NeoForge installer: NeoForge's own installer jar, from its maven repository and
// checked against the checksum file beside it, run with --installServer in the server
// folder. It leaves run.sh, run.bat, user_jvm_args.txt and the argument files under
// libraries/net/neoforged/neoforge/<version>/; the folder starts through the pack start.
namespace hy::installers::neoforge {

struct Build {
    QString game_version;     // "1.21.1"
    QString neoforge_version; // "21.1.77"
    loader_installer::Download installer;
    int java_major = 0; // 0: the one the game version needs by its name
};

// A build from the version list: the installer and its .sha256 and .sha1 files.
Build build_of(const neoforge_versions::Release& release, int java_major = 0);

// Where the installer puts the argument files.
QString args_dir(const Build& build);

// loader_installer::install_server() for the build; reports and fails as it does.
InstallResult install_neoforge(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                               const ProgressFn& progress_cb, const loader_installer::RunLimits& limits = {},
                               const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::neoforge

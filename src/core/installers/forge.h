#pragma once

#include "core/installers/install_result.h"
#include "core/installers/loader_installer.h"
#include "core/installers/progress.h"
#include "core/installers/versions/forge_versions.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The Forge installer: Forge's own installer jar, from its maven repository and
// checked against the checksum file beside it, run with --installServer in the server
// folder. From game version 1.17 on it leaves run.sh, run.bat, user_jvm_args.txt and
// the argument files under libraries/net/minecraftforge/forge/<game>-<forge>/; before,
// the forge-<game>-<forge>[-universal].jar the server runs from. Either way the folder
// then starts through the pack start.
namespace hy::installers::forge {

struct Build {
    QString game_version;  // "1.20.1"
    QString forge_version; // Forge's own version: "47.3.0"
    QString maven_version; // as the repository names it: "1.20.1-47.3.0"
    loader_installer::Download installer;
    int java_major = 0; // 0: the one the game version needs by its name
};

// A build from the version list: the installer and its .sha256 and .sha1 files.
Build build_of(const forge_versions::Release& release, int java_major = 0);

// Where the installer puts the argument files of a build from 1.17 on.
QString args_dir(const Build& build);

// Whether the game version's Forge starts from run.sh/run.bat (1.17 and later).
bool starts_by_script(const QString& game_version);

// loader_installer::install_server() for the build; reports and fails as it does.
InstallResult install_forge(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb, const loader_installer::RunLimits& limits = {},
                            const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::forge

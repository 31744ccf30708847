#include "core/installers/forge.h"

#include "core/installers/versions/game_version.h"

namespace hy::installers::forge {

Build build_of(const forge_versions::Release& release, int java_major)
{
    const QString url = forge_versions::installer_url(release.maven_version);
    return {release.game,
            release.version,
            release.maven_version,
            {url, url + QStringLiteral(".sha256"), url + QStringLiteral(".sha1")},
            java_major};
}

QString args_dir(const Build& build)
{
    return QStringLiteral("libraries/net/minecraftforge/forge/%1").arg(build.maven_version);
}

bool starts_by_script(const QString& game_version)
{
    return game_version::compare_ids(game_version, QStringLiteral("1.17")) >= 0;
}

InstallResult install_forge(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb, const loader_installer::RunLimits& limits,
                            const platform::PlatformProfile& profile)
{
    loader_installer::ServerInstall install{QStringLiteral("Forge"),
                                         build.game_version,
                                         build.forge_version,
                                         build.installer,
                                         build.java_major,
                                         {QStringLiteral("--installServer")},
                                         {},
                                         {},
                                         {}};
    if (starts_by_script(build.game_version)) {
        const QString script = profile.is_windows() ? QStringLiteral("run.bat") : QStringLiteral("run.sh");
        const QString args = profile.is_windows() ? QStringLiteral("win_args.txt") : QStringLiteral("unix_args.txt");
        install.required = {script, QStringLiteral("user_jvm_args.txt"), args_dir(build) + QLatin1Char('/') + args};
        install.start_prefix = script;
        install.start_description = script;
    } else {
        install.start_prefix = QStringLiteral("forge-");
        install.start_description = QStringLiteral("forge-%1.jar").arg(build.maven_version);
    }
    return loader_installer::install_server(server_dir, ram_gb, allow_non_premium, install, progress_cb, limits, profile);
}

} // namespace hy::installers::forge

#include "core/installers/neoforge.h"

namespace hy::installers::neoforge {

Build build_of(const neoforge_versions::Release& release, int java_major)
{
    return {release.game,
            release.version,
            {neoforge_versions::installer_url(release.version),
             neoforge_versions::installer_sha256_url(release.version),
             neoforge_versions::installer_sha1_url(release.version)},
            java_major};
}

QString args_dir(const Build& build)
{
    return QStringLiteral("libraries/net/neoforged/neoforge/%1").arg(build.neoforge_version);
}

InstallResult install_neoforge(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                               const ProgressFn& progress_cb, const loader_installer::RunLimits& limits,
                               const platform::PlatformProfile& profile)
{
    const QString script = profile.is_windows() ? QStringLiteral("run.bat") : QStringLiteral("run.sh");
    const QString args = profile.is_windows() ? QStringLiteral("win_args.txt") : QStringLiteral("unix_args.txt");
    const loader_installer::ServerInstall install{
        QStringLiteral("NeoForge"),
        build.game_version,
        build.neoforge_version,
        build.installer,
        build.java_major,
        {QStringLiteral("--installServer")},
        {script, QStringLiteral("user_jvm_args.txt"), args_dir(build) + QLatin1Char('/') + args},
        script,
        script};
    return loader_installer::install_server(server_dir, ram_gb, allow_non_premium, install, progress_cb, limits, profile);
}

} // namespace hy::installers::neoforge

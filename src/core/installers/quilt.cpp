#include "core/installers/quilt.h"

#include <QDir>

namespace hy::installers::quilt {

namespace {

const QString LAUNCH_JAR = QStringLiteral("quilt-server-launch.jar");

} // namespace

Build build_of(const QString& game_version, const QString& loader_version, const quilt_versions::Installer& installer,
               int java_major)
{
    return {game_version, loader_version, {installer.jar_url, installer.sha256_url, installer.sha1_url}, java_major};
}

QStringList installer_args(const Build& build, const QString& server_dir)
{
    return {QStringLiteral("install"),
            QStringLiteral("server"),
            build.game_version,
            build.loader_version,
            QStringLiteral("--install-dir=") + QDir::toNativeSeparators(QDir(server_dir).absolutePath()),
            QStringLiteral("--download-server")};
}

InstallResult install_quilt(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb, const loader_installer::RunLimits& limits,
                            const platform::PlatformProfile& profile)
{
    const loader_installer::ServerInstall install{QStringLiteral("Quilt"),
                                               build.game_version,
                                               build.loader_version,
                                               build.installer,
                                               build.java_major,
                                               installer_args(build, server_dir),
                                               {LAUNCH_JAR, QStringLiteral("server.jar")},
                                               LAUNCH_JAR,
                                               LAUNCH_JAR};
    return loader_installer::install_server(server_dir, ram_gb, allow_non_premium, install, progress_cb, limits, profile);
}

} // namespace hy::installers::quilt

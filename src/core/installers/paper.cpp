#include "core/installers/paper.h"

#include "core/base/fs_utils.h"
#include "core/installers/download.h"
#include "core/installers/ready_folder.h"
#include "core/net/http.h"

#include <QDir>

namespace hy::installers::paper {

QString file_name(const Build& build)
{
    if (!build.file_name.isEmpty())
        return build.file_name;
    return QStringLiteral("paper-%1-%2.jar").arg(build.game_version).arg(build.build);
}

InstallResult install_paper(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                            const ProgressFn& progress_cb, const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    fs_utils::make_dirs(server_dir);
    const QString server_jar = QDir::toNativeSeparators(QDir(server_dir).filePath(QStringLiteral("server.jar")));
    QString java_exe;
    {
        http::Client client;
        java_exe = java_runtime::provision_for_vanilla(client, server_dir, build.java_major, report.fn(), profile);
        fetch_verified(client, build.url, server_jar,
                       {file_name(build), QCryptographicHash::Sha256, build.sha256, build.size}, report,
                       QStringLiteral("serverjar"), 0.35, 0.35);
    }
    ready_folder::finish(server_dir, {ram_gb, allow_non_premium, QStringLiteral("Paper %1").arg(build.game_version)},
                         java_exe, report, profile);
    return {{QStringLiteral("mc_version"), build.game_version},
            {QStringLiteral("java_exe"), java_exe},
            {QStringLiteral("server_jar"), server_jar},
            {QStringLiteral("build"), QString::number(build.build)}};
}

} // namespace hy::installers::paper

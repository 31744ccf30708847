#include "core/installers/fabric.h"

#include "core/archive/archive.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/installers/download.h"
#include "core/installers/java_runtime.h"
#include "core/installers/ready_folder.h"
#include "core/net/http.h"

#include <QDir>
#include <QFile>

namespace hy::installers::fabric {

namespace {

const QString INSTALL_PROPERTIES = QStringLiteral("install.properties");

// The launcher's own settings file inside its jar is small; anything larger is not it.
constexpr qint64 PROPERTIES_LIMIT = 64 * 1024;

void check_launcher(const QString& path, const QString& name, const Build& build)
{
    QByteArray head;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        head = file.read(4);
    if (head != QByteArrayLiteral("PK\x03\x04"))
        reject_download(path, i18n::tr("fabric", "%1 no es un archivo ZIP; lo he borrado").arg(name));

    QMap<QString, QByteArray> entries;
    try {
        entries = archive::read_entries(path, {INSTALL_PROPERTIES}, PROPERTIES_LIMIT);
    } catch (const std::exception& e) {
        reject_download(
            path, i18n::tr("fabric", "%1 no se puede leer como ZIP (%2); lo he borrado").arg(name, error_text(e)));
    }
    if (!entries.contains(INSTALL_PROPERTIES))
        reject_download(path, i18n::tr("fabric", "%1 no contiene install.properties; lo he borrado").arg(name));

    const QMap<QString, QString> props = _read_properties(entries.value(INSTALL_PROPERTIES));
    const QString game = props.value(QStringLiteral("game-version"));
    if (game != build.game_version) {
        reject_download(path, i18n::tr("fabric",
                                       "%1 no es para la versión %2 del juego (su install.properties dice «%3»); lo he "
                                       "borrado")
                                  .arg(name, build.game_version, game));
    }
    const QString loader = props.value(QStringLiteral("fabric-loader-version"));
    if (loader != build.loader_version) {
        reject_download(path,
                        i18n::tr("fabric", "%1 no trae el cargador %2 (su install.properties dice «%3»); lo he borrado")
                            .arg(name, build.loader_version, loader));
    }
}

} // namespace

QString launcher_name(const Build& build)
{
    return QStringLiteral("fabric-server-mc.%1-loader.%2-launcher.%3.jar")
        .arg(build.game_version, build.loader_version, build.installer_version);
}

QString game_jar_path(const QString& game_version)
{
    return QStringLiteral(".fabric/server/%1-server.jar").arg(game_version);
}

QMap<QString, QString> _read_properties(const QByteArray& text)
{
    QMap<QString, QString> out;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('!')))
            continue;
        qsizetype end = 0;
        while (end < line.size() && line[end] != QLatin1Char('=') && line[end] != QLatin1Char(':') &&
               !line[end].isSpace())
            ++end;
        qsizetype value = end;
        while (value < line.size() && line[value].isSpace())
            ++value;
        if (value < line.size() && (line[value] == QLatin1Char('=') || line[value] == QLatin1Char(':')))
            ++value;
        out.insert(line.left(end), line.mid(value).trimmed());
    }
    return out;
}

InstallResult install_fabric(const QString& server_dir, int ram_gb, bool allow_non_premium, const Build& build,
                             const ProgressFn& progress_cb, const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    fs_utils::make_dirs(server_dir);
    const QDir dir(server_dir);
    const QString server_jar = QDir::toNativeSeparators(dir.filePath(QStringLiteral("server.jar")));
    QString java_exe;
    {
        http::Client client;
        const vanilla::ServerDownload server =
            build.server ? *build.server : vanilla::resolve_server(client, build.game_version, report);
        java_exe = java_runtime::provision_for_vanilla(client, server_dir, server.java_major, report.fn(), profile);

        // The game first: a launcher in place without it would fetch it unchecked.
        const QString game_jar = QDir::toNativeSeparators(dir.filePath(game_jar_path(build.game_version)));
        fs_utils::make_dirs(QFileInfo(game_jar).absolutePath());
        vanilla::fetch_server_jar(client, server, game_jar, report, 0.35, 0.27);

        const QString name = launcher_name(build);
        fetch(client, build.launcher_url, server_jar, name, report, QStringLiteral("launcher"), 0.64, 0.06);
        check_launcher(server_jar, name, build);
    }
    ready_folder::finish(server_dir, {ram_gb, allow_non_premium, QStringLiteral("Fabric %1").arg(build.game_version)},
                         java_exe, report, profile);
    return {{QStringLiteral("mc_version"), build.game_version},
            {QStringLiteral("java_exe"), java_exe},
            {QStringLiteral("server_jar"), server_jar},
            {QStringLiteral("loader_version"), build.loader_version}};
}

} // namespace hy::installers::fabric

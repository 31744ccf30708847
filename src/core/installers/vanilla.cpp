#include "core/installers/vanilla.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/json_io.h"
#include "core/base/shell_quote.h"
#include "core/installers/download.h"
#include "core/installers/java_runtime.h"
#include "core/net/http.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hy::installers::vanilla {

namespace {

using json_io::Json;

struct Version {
    QString id;
    QString url;
};

Version resolve_version(const Json& manifest, const std::optional<QString>& requested)
{
    const bool asked = requested && !requested->isEmpty();
    Version v;
    v.id =
        asked ? *requested : json_io::text(json_io::has(manifest, "latest") ? manifest["latest"] : Json(), "release");
    const Json versions = json_io::has(manifest, "versions") ? manifest["versions"] : Json();
    bool found = false;
    if (versions.is_array()) {
        for (const Json& entry : versions) {
            if (json_io::has(entry, "id") && entry["id"].is_string() && json_io::text(entry, "id") == v.id) {
                v.url = json_io::text(entry, "url");
                found = true;
                break;
            }
        }
    }
    if (asked && !found)
        throw Error(i18n::tr("vanilla", "Versión %1 no encontrada en manifest").arg(v.id));
    if (v.url.isEmpty())
        throw Error(i18n::tr("vanilla", "No pude resolver la URL de la versión"));
    return v;
}

// The feature version of Java the version needs: javaVersion.majorVersion, or the
// default when the document names none (or nothing sensible).
int java_major(const Json& doc)
{
    const Json java = json_io::has(doc, "javaVersion") ? doc["javaVersion"] : Json();
    const int major = json_io::integer(java, "majorVersion", java_runtime::DEFAULT_MAJOR);
    return major >= 1 && major <= 999 ? major : java_runtime::DEFAULT_MAJOR;
}

// server.jar against the SHA-1 and size the version document publishes for it.
void verify_server_jar(const QString& path, const Json& server)
{
    const QString sha1 = json_io::text(server, "sha1").trimmed().toLower();
    if (sha1.size() != 40)
        reject_download(path, i18n::tr("vanilla", "La versión no publica la suma SHA-1 de server.jar; lo he borrado"));
    if (json_io::has(server, "size") && server["size"].is_number_integer() &&
        QFileInfo(path).size() != server["size"].get<std::int64_t>()) {
        reject_download(path, i18n::tr("vanilla", "server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado")
                                  .arg(server["size"].get<std::int64_t>()));
    }
    if (file_digest_hex(path, QCryptographicHash::Sha1) != sha1)
        reject_download(path, i18n::tr("vanilla", "server.jar no coincide con su suma SHA-1 publicada; lo he borrado"));
}

QString server_properties(const QString& version_id, const QString& password, bool allow_non_premium)
{
    return QStringLiteral("motd=Vanilla %1\n"
                          "server-port=25565\n"
                          "enable-status=true\n"
                          "enable-rcon=true\n"
                          "rcon.port=25575\n"
                          "rcon.password=%2\n"
                          "online-mode=%3\n"
                          "white-list=false\n"
                          "op-permission-level=4\n"
                          "enable-command-block=true\n"
                          "view-distance=10\n"
                          "simulation-distance=10\n")
        .arg(version_id, password, allow_non_premium ? QStringLiteral("false") : QStringLiteral("true"));
}

void write_script(const QString& path, const QString& text, const platform::PlatformProfile& profile)
{
    server_folder::_write_text(path, text, profile);
    if (!profile.is_windows()) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
    }
}

} // namespace

QString _start_script(const QString& java_exe, int ram_gb, const platform::PlatformProfile& profile)
{
    // A batch file takes the path as it stands (unquoted after "set"); a shell script
    // has it inside double quotes, where $, `, " and \ would otherwise act.
    const QString java = profile.is_windows() ? java_exe : shell_quote::posix_double_quoted_body(java_exe);
    QString text = QString::fromStdString(profile.start_script_text);
    text.replace(QLatin1String("{xms}"), QString::number(server_folder::initial_heap_gb(ram_gb)));
    text.replace(QLatin1String("{xmx}"), QString::number(ram_gb));
    // Last, so that nothing in the path is taken for a placeholder.
    text.replace(QLatin1String("{java}"), java);
    return text;
}

InstallResult install_vanilla(const QString& server_dir, int ram_gb, bool allow_non_premium,
                              const std::optional<QString>& mc_version, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    const QDir dir(server_dir);
    fs_utils::make_dirs(server_dir);

    Version version;
    QString java_exe;
    const QString server_jar = QDir::toNativeSeparators(dir.filePath(QStringLiteral("server.jar")));
    {
        http::Client client; // serves the manifest up to server.jar, closed after it

        report(QStringLiteral("manifest"), 0.02, i18n::tr("vanilla", "Descargando manifest de versiones"));
        const Json manifest = client.get_json(endpoints::manifest_url());
        version = resolve_version(manifest, mc_version);
        report(QStringLiteral("version"), 0.05, i18n::tr("vanilla", "Resolviendo versión %1").arg(version.id));

        const Json doc = client.get_json(version.url);
        const Json downloads = json_io::has(doc, "downloads") ? doc["downloads"] : Json();
        const Json server = json_io::has(downloads, "server") ? downloads["server"] : Json();
        const QString server_url = json_io::text(server, "url");
        if (server.empty() || server_url.isEmpty())
            throw Error(i18n::tr("vanilla", "Esta versión no tiene download de server.jar"));

        java_exe = java_runtime::provision_for_vanilla(client, server_dir, java_major(doc), report.fn(), profile);

        const QString downloading = i18n::tr("vanilla", "Descargando server.jar");
        report(QStringLiteral("serverjar"), 0.35, downloading);
        _download(client, server_url, server_jar,
                  [&](double p) { report(QStringLiteral("serverjar"), 0.35 + 0.35 * p, downloading); });
        verify_server_jar(server_jar, server);
    }

    report(QStringLiteral("config"), 0.74, i18n::tr("vanilla", "Configurando eula y server.properties"));
    server_folder::write_eula(server_dir, profile);
    const QString password = server_folder::_rand_pw();
    server_folder::write_rcon_password(server_dir, password, profile);
    server_folder::_write_text(dir.filePath(QStringLiteral("server.properties")),
                               server_properties(version.id, password, allow_non_premium), profile,
                               text_io::Access::OwnerOnly);

    report(QStringLiteral("scripts"), 0.82, i18n::tr("vanilla", "Creando scripts"));
    write_script(dir.filePath(QString::fromStdString(profile.start_script)), _start_script(java_exe, ram_gb, profile),
                 profile);
    write_script(dir.filePath(QString::fromStdString(profile.stop_script)),
                 QString::fromStdString(profile.stop_script_text), profile);

    report(QStringLiteral("done"), 1.0, i18n::tr("vanilla", "Instalación completada"));
    return {{QStringLiteral("mc_version"), version.id},
            {QStringLiteral("java_exe"), java_exe},
            {QStringLiteral("server_jar"), server_jar}};
}

} // namespace hy::installers::vanilla

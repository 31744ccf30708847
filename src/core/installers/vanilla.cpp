#include "core/installers/vanilla.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/json_io.h"
#include "core/installers/download.h"
#include "core/installers/java_runtime.h"
#include "core/installers/ready_folder.h"
#include "core/net/http.h"

#include <QDir>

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

} // namespace

ServerDownload resolve_server(http::Client& client, const std::optional<QString>& mc_version, const Reporter& report)
{
    report(QStringLiteral("manifest"), 0.02, i18n::tr("vanilla", "Descargando manifest de versiones"));
    const Json manifest = client.get_json(endpoints::manifest_url());
    const Version version = resolve_version(manifest, mc_version);
    report(QStringLiteral("version"), 0.05, i18n::tr("vanilla", "Resolviendo versión %1").arg(version.id));

    const Json doc = client.get_json(version.url);
    const Json downloads = json_io::has(doc, "downloads") ? doc["downloads"] : Json();
    const Json server = json_io::has(downloads, "server") ? downloads["server"] : Json();
    ServerDownload d;
    d.version = version.id;
    d.url = json_io::text(server, "url");
    if (server.empty() || d.url.isEmpty())
        throw Error(i18n::tr("vanilla", "Esta versión no tiene download de server.jar"));
    d.sha1 = json_io::text(server, "sha1");
    if (json_io::has(server, "size") && server["size"].is_number_integer())
        d.size = server["size"].get<std::int64_t>();
    d.java_major = java_major(doc);
    return d;
}

void fetch_server_jar(http::Client& client, const ServerDownload& server, const QString& path, const Reporter& report,
                      double base, double span)
{
    fetch_verified(client, server.url, path,
                   {QStringLiteral("server.jar"), QCryptographicHash::Sha1, server.sha1, server.size}, report,
                   QStringLiteral("serverjar"), base, span);
}

InstallResult install_vanilla(const QString& server_dir, int ram_gb, bool allow_non_premium,
                              const std::optional<QString>& mc_version, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    fs_utils::make_dirs(server_dir);

    ServerDownload server;
    QString java_exe;
    const QString server_jar = QDir::toNativeSeparators(QDir(server_dir).filePath(QStringLiteral("server.jar")));
    {
        http::Client client; // serves the manifest up to server.jar, closed after it
        server = resolve_server(client, mc_version, report);
        java_exe = java_runtime::provision_for_vanilla(client, server_dir, server.java_major, report.fn(), profile);
        fetch_server_jar(client, server, server_jar, report, 0.35, 0.35);
    }

    ready_folder::finish(server_dir, {ram_gb, allow_non_premium, QStringLiteral("Vanilla %1").arg(server.version)},
                         java_exe, report, profile);
    return {{QStringLiteral("mc_version"), server.version},
            {QStringLiteral("java_exe"), java_exe},
            {QStringLiteral("server_jar"), server_jar}};
}

} // namespace hy::installers::vanilla

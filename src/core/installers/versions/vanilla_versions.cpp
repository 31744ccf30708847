#include "core/installers/versions/vanilla_versions.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"
#include "core/net/http.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace hy::installers::vanilla_versions {

namespace {

using json_io::Json;

const QString PROJECT = QStringLiteral("Minecraft");

// 1.2.5 came out on this day; nothing in the manifest older than it has a server.
const QDateTime FIRST_SERVER_DOWNLOAD(QDate(2012, 3, 29), QTime(0, 0), Qt::UTC);

bool is_hex(const QString& s, qsizetype digits)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]*$"));
    return s.size() == digits && re.match(s).hasMatch();
}

QDateTime time_of(const Json& entry, const char* key)
{
    return QDateTime::fromString(json_io::text(entry, key), Qt::ISODate);
}

} // namespace

Manifest parse_manifest(const Json& manifest)
{
    if (!json_io::has(manifest, "versions") || !manifest["versions"].is_array())
        list_cache::fail_unexpected(PROJECT, i18n::tr("vanilla_versions", "the manifest has no list of versions"));
    Manifest m;
    if (json_io::has(manifest, "latest")) {
        m.latest_release = json_io::text(manifest["latest"], "release");
        m.latest_snapshot = json_io::text(manifest["latest"], "snapshot");
    }
    for (const Json& e : manifest["versions"]) {
        const QString type = json_io::text(e, "type");
        if (type != QLatin1String("release") && type != QLatin1String("snapshot"))
            continue;
        Entry entry;
        entry.game.id = json_io::text(e, "id").trimmed();
        entry.game.release = type == QLatin1String("release");
        entry.game.release_time = time_of(e, "releaseTime");
        entry.url = json_io::text(e, "url").trimmed();
        entry.sha1 = json_io::text(e, "sha1").trimmed().toLower();
        if (entry.game.id.isEmpty() || entry.url.isEmpty())
            continue;
        if (entry.game.release_time.isValid() && entry.game.release_time < FIRST_SERVER_DOWNLOAD)
            continue;
        if (!is_hex(entry.sha1, 40))
            entry.sha1.clear();
        m.versions.append(entry);
    }
    return m;
}

std::optional<ServerDownload> parse_server_download(const Json& document, const QString& id,
                                                    const QDateTime& release_time)
{
    const Json downloads = json_io::has(document, "downloads") ? document["downloads"] : Json();
    const Json server = json_io::has(downloads, "server") ? downloads["server"] : Json();
    ServerDownload d;
    d.version = json_io::text(document, "id", id);
    d.url = json_io::text(server, "url").trimmed();
    d.sha1 = json_io::text(server, "sha1").trimmed().toLower();
    if (d.url.isEmpty() || !is_hex(d.sha1, 40))
        return std::nullopt;
    if (json_io::has(server, "size") && server["size"].is_number_integer() && server["size"].get<std::int64_t>() >= 0)
        d.size = server["size"].get<std::int64_t>();
    std::optional<int> from_document;
    if (json_io::has(document, "javaVersion") && json_io::has(document["javaVersion"], "majorVersion") &&
        document["javaVersion"]["majorVersion"].is_number_integer()) {
        from_document = json_io::integer(document["javaVersion"], "majorVersion", 0);
    }
    d.java_major = game_version::java_major(d.version, from_document, release_time);
    return d;
}

Manifest fetch_manifest(http::Client& client)
{
    const QString url = endpoints::manifest_url();
    return list_cache::cached_json(client, url, PROJECT, parse_manifest);
}

ServerDownload fetch_server_download(http::Client& client, const Entry& entry)
{
    const auto download = list_cache::cached<std::optional<ServerDownload>>(entry.url, [&] {
        const QByteArray body = list_cache::fetch_body(client, entry.url, PROJECT);
        if (!entry.sha1.isEmpty() &&
            QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex()) != entry.sha1) {
            throw Error(i18n::tr("vanilla_versions", "The description of version %1 does not match its published "
                                                     "SHA-1 checksum, so it was not used. Try again later.")
                            .arg(entry.game.id));
        }
        Json doc;
        try {
            doc = json_io::parse(body, entry.url);
        } catch (const Error& e) {
            list_cache::fail_unexpected(PROJECT, e.message());
        }
        return parse_server_download(doc, entry.game.id, entry.game.release_time);
    });
    if (!download)
        throw Error(i18n::tr("vanilla_versions", "Version %1 has no server download; choose another version.")
                        .arg(entry.game.id));
    return *download;
}

std::optional<Entry> find(const Manifest& manifest, const QString& id)
{
    for (const Entry& e : manifest.versions)
        if (e.game.id == id)
            return e;
    return std::nullopt;
}

} // namespace hy::installers::vanilla_versions

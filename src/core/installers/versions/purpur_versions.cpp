#include "core/installers/versions/purpur_versions.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace hy::installers::purpur_versions {

namespace {

using json_io::Json;

const QString PROJECT = QStringLiteral("Purpur");

QString path_part(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

// Build names as text; a number in their place is taken as written.
QString name_of(const Json& v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<std::int64_t>());
    return {};
}

bool is_build_name(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,12}$"));
    return re.match(s).hasMatch();
}

} // namespace

QList<game_version::GameVersion> parse_versions(const Json& body)
{
    if (!json_io::has(body, "versions") || !body["versions"].is_array())
        list_cache::fail_unexpected(PROJECT, i18n::tr("purpur_versions", "no list of versions"));
    QList<game_version::GameVersion> out;
    for (const Json& v : body["versions"]) {
        const QString id = v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
        if (!id.isEmpty())
            out.append({id, game_version::is_release_id(id), {}});
    }
    game_version::sort_newest_first(out);
    return out;
}

Builds parse_builds(const Json& body)
{
    const Json builds = json_io::has(body, "builds") ? body["builds"] : Json();
    if (!json_io::has(builds, "all") || !builds["all"].is_array())
        list_cache::fail_unexpected(PROJECT, i18n::tr("purpur_versions", "no list of builds"));
    Builds b;
    for (const Json& v : builds["all"]) {
        if (const QString name = name_of(v); is_build_name(name) && !b.all.contains(name))
            b.all.append(name);
    }
    std::stable_sort(b.all.begin(), b.all.end(),
                     [](const QString& x, const QString& y) { return x.toLongLong() > y.toLongLong(); });
    b.latest = json_io::has(builds, "latest") ? name_of(builds["latest"]) : QString();
    if (!b.all.contains(b.latest))
        b.latest = b.all.value(0);
    return b;
}

std::optional<Build> parse_build(const Json& body, const QString& version)
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    Build b;
    b.version = json_io::text(body, "version", version).trimmed();
    b.build = json_io::has(body, "build") ? name_of(body["build"]) : QString();
    b.succeeded = json_io::text(body, "result") == QLatin1String("SUCCESS");
    if (json_io::has(body, "timestamp") && body["timestamp"].is_number_integer())
        b.time = QDateTime::fromMSecsSinceEpoch(body["timestamp"].get<std::int64_t>(), Qt::UTC);
    b.md5 = json_io::text(body, "md5").trimmed().toLower();
    if (b.version != version || !is_build_name(b.build) || !b.succeeded || !hex32.match(b.md5).hasMatch())
        return std::nullopt;
    b.download_url = download_url(b.version, b.build);
    return b;
}

QString versions_url() { return endpoints::purpur_api() + QStringLiteral("/v2/purpur"); }

QString builds_url(const QString& version) { return versions_url() + QLatin1Char('/') + path_part(version); }

QString build_url(const QString& version, const QString& build)
{
    return builds_url(version) + QLatin1Char('/') + path_part(build);
}

QString download_url(const QString& version, const QString& build)
{
    return build_url(version, build) + QStringLiteral("/download");
}

QList<game_version::GameVersion> fetch_versions(http::Client& client)
{
    const QString url = versions_url();
    return list_cache::cached_json(client, url, PROJECT, parse_versions);
}

Builds fetch_builds(http::Client& client, const QString& version)
{
    const QString url = builds_url(version);
    return list_cache::cached_json(client, url, PROJECT, parse_builds);
}

Build fetch_build(http::Client& client, const QString& version, const QString& build)
{
    const Builds builds = fetch_builds(client, version);
    const QString name = build == QLatin1String("latest") ? builds.latest : build;
    const auto missing = [&] {
        return Error(i18n::tr("purpur_versions", "Purpur has no build %1 of version %2 that can be downloaded.")
                         .arg(build, version));
    };
    if (name.isEmpty() || !builds.all.contains(name))
        throw missing();
    const QString url = build_url(version, name);
    const auto b = list_cache::cached<std::optional<Build>>(
        url, [&] { return parse_build(list_cache::fetch_json(client, url, PROJECT), version); });
    if (!b)
        throw missing();
    return *b;
}

} // namespace hy::installers::purpur_versions

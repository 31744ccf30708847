#include "core/installers/versions/paper_versions.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace hy::installers::paper_versions {

namespace {

using json_io::Json;

const QString PROJECT = QStringLiteral("Paper");

const Json& member(const Json& object, const char* key)
{
    static const Json none;
    return json_io::has(object, key) ? object[key] : none;
}

QString path_part(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

} // namespace

bool Build::stable() const { return channel == QLatin1String("STABLE") || channel == QLatin1String("RECOMMENDED"); }

QList<Version> parse_versions(const Json& body)
{
    const Json& list = member(body, "versions");
    if (!list.is_array())
        list_cache::fail_unexpected(PROJECT, i18n::tr("paper_versions", "no list of versions"));
    QList<Version> out;
    for (const Json& entry : list) {
        const Json& v = member(entry, "version");
        Version version;
        version.game.id = json_io::text(v, "id").trimmed();
        if (version.game.id.isEmpty())
            continue;
        version.game.release = game_version::is_release_id(version.game.id);
        version.support_status = json_io::text(member(v, "support"), "status");
        version.java_minimum = std::max(0, json_io::integer(member(member(v, "java"), "version"), "minimum", 0));
        out.append(version);
    }
    std::stable_sort(out.begin(), out.end(), [](const Version& a, const Version& b) {
        return game_version::compare_ids(a.game.id, b.game.id) > 0;
    });
    return out;
}

std::optional<Build> parse_build(const Json& b)
{
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-f]{64}$"));
    const Json& id = member(b, "id");
    if (!id.is_number_integer() || id.get<std::int64_t>() <= 0 || id.get<std::int64_t>() > INT32_MAX)
        return std::nullopt;
    const Json& server = member(member(b, "downloads"), "server:default");
    Build build;
    build.id = int(id.get<std::int64_t>());
    build.channel = json_io::text(b, "channel").trimmed().toUpper();
    build.time = QDateTime::fromString(json_io::text(b, "time"), Qt::ISODate);
    build.name = json_io::text(server, "name").trimmed();
    build.url = json_io::text(server, "url").trimmed();
    build.sha256 = json_io::text(member(server, "checksums"), "sha256").trimmed().toLower();
    const Json& size = member(server, "size");
    if (size.is_number_integer())
        build.size = size.get<std::int64_t>();
    // A download whose name could leave the server folder is as unusable as none.
    if (build.name.isEmpty() || build.name.contains(QLatin1Char('/')) || build.name.contains(QLatin1Char('\\')) ||
        build.name.startsWith(QLatin1Char('.')) || build.url.isEmpty() || !hex64.match(build.sha256).hasMatch() ||
        build.size <= 0)
        return std::nullopt;
    return build;
}

QList<Build> parse_builds(const Json& body)
{
    if (!body.is_array())
        list_cache::fail_unexpected(PROJECT, i18n::tr("paper_versions", "no list of builds"));
    QList<Build> out;
    for (const Json& b : body) {
        if (auto build = parse_build(b))
            out.append(*build);
    }
    std::stable_sort(out.begin(), out.end(), [](const Build& a, const Build& b) { return a.id > b.id; });
    if (!out.isEmpty()) {
        const auto it = std::find_if(out.begin(), out.end(), [](const Build& b) { return b.stable(); });
        (it == out.end() ? out.first() : *it).recommended = true;
    }
    return out;
}

QString versions_url() { return endpoints::paper_api() + QStringLiteral("/v3/projects/paper/versions"); }

QString builds_url(const QString& version)
{
    return endpoints::paper_api() + QStringLiteral("/v3/projects/paper/versions/%1/builds").arg(path_part(version));
}

QList<Version> fetch_versions(http::Client& client)
{
    const QString url = versions_url();
    return list_cache::cached_json(client, url, PROJECT, parse_versions);
}

QList<Build> fetch_builds(http::Client& client, const QString& version)
{
    const QString url = builds_url(version);
    return list_cache::cached_json(client, url, PROJECT, parse_builds);
}

Build fetch_build(http::Client& client, const QString& version, int build)
{
    for (const Build& b : fetch_builds(client, version))
        if (b.id == build)
            return b;
    throw Error(i18n::tr("paper_versions", "Paper has no build %1 of version %2 that can be downloaded.")
                    .arg(QString::number(build), version));
}

std::optional<Build> recommended(const QList<Build>& builds)
{
    for (const Build& b : builds)
        if (b.recommended)
            return b;
    return std::nullopt;
}

} // namespace hy::installers::paper_versions

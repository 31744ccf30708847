#include "core/installers/versions/quilt_versions.h"

#include "core/base/endpoints.h"
#include "core/installers/versions/list_cache.h"
#include "core/installers/versions/maven_metadata.h"
#include "core/installers/versions/meta_lists.h"

#include <algorithm>

namespace hy::installers::quilt_versions {

namespace {

const QString PROJECT = QStringLiteral("Quilt");
const QString GROUP = QStringLiteral("org.quiltmc");
const QString ARTIFACT = QStringLiteral("quilt-installer");

} // namespace

QList<game_version::GameVersion> parse_game_versions(const json_io::Json& body)
{
    return meta_lists::game_versions(body, PROJECT);
}

QList<game_version::LoaderVersion> parse_loader_versions(const json_io::Json& body)
{
    return meta_lists::loader_versions(body, PROJECT, "loader", meta_lists::Stability::Suffix);
}

QList<Installer> parse_installers(const QByteArray& xml)
{
    const maven_metadata::Metadata m = maven_metadata::parse(xml, PROJECT);
    QStringList names = m.versions;
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return game_version::compare_ids(a, b) > 0; });
    names.removeDuplicates();
    QList<game_version::LoaderVersion> versions;
    for (const QString& n : names)
        versions.append({n, !n.contains(QLatin1Char('-')), false});
    game_version::mark_recommended(versions);
    QList<Installer> out;
    for (const auto& v : versions) {
        const QString jar = installer_jar_url(v.version);
        out.append({v, jar, jar + QStringLiteral(".sha256"), jar + QStringLiteral(".sha1")});
    }
    return out;
}

QString game_versions_url() { return endpoints::quilt_meta() + QStringLiteral("/v3/versions/game"); }

QString loader_versions_url(const QString& game)
{
    return endpoints::quilt_meta() + QStringLiteral("/v3/versions/loader/") + meta_lists::path_part(game);
}

QString installer_metadata_url() { return maven_metadata::metadata_url(endpoints::quilt_maven(), GROUP, ARTIFACT); }

QString installer_jar_url(const QString& version)
{
    return maven_metadata::artifact_url(endpoints::quilt_maven(), GROUP, ARTIFACT, version, QStringLiteral(".jar"));
}

QList<game_version::GameVersion> fetch_game_versions(http::Client& client)
{
    const QString url = game_versions_url();
    return list_cache::cached_json(client, url, PROJECT, parse_game_versions);
}

QList<game_version::LoaderVersion> fetch_loader_versions(http::Client& client, const QString& game)
{
    const QString url = loader_versions_url(game);
    return list_cache::cached_json(client, url, PROJECT, parse_loader_versions);
}

QList<Installer> fetch_installers(http::Client& client)
{
    const QString url = installer_metadata_url();
    return list_cache::cached_body(client, url, PROJECT, parse_installers);
}

} // namespace hy::installers::quilt_versions

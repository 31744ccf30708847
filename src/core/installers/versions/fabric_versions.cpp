#include "core/installers/versions/fabric_versions.h"

#include "core/base/endpoints.h"
#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"
#include "core/installers/versions/meta_lists.h"

namespace hy::installers::fabric_versions {

namespace {

const QString PROJECT = QStringLiteral("Fabric");

} // namespace

QList<game_version::GameVersion> parse_game_versions(const json_io::Json& body)
{
    return meta_lists::game_versions(body, PROJECT);
}

QList<game_version::LoaderVersion> parse_loader_versions(const json_io::Json& body)
{
    return meta_lists::loader_versions(body, PROJECT, "loader", meta_lists::Stability::Flag);
}

QList<game_version::LoaderVersion> parse_installer_versions(const json_io::Json& body)
{
    return meta_lists::loader_versions(body, PROJECT, nullptr, meta_lists::Stability::Flag);
}

QString game_versions_url() { return endpoints::fabric_meta() + QStringLiteral("/v2/versions/game"); }

QString loader_versions_url(const QString& game)
{
    return endpoints::fabric_meta() + QStringLiteral("/v2/versions/loader/") + meta_lists::path_part(game);
}

QString installer_versions_url() { return endpoints::fabric_meta() + QStringLiteral("/v2/versions/installer"); }

QString server_jar_url(const QString& game, const QString& loader, const QString& installer)
{
    return QStringLiteral("%1/%2/%3/server/jar")
        .arg(loader_versions_url(game), meta_lists::path_part(loader), meta_lists::path_part(installer));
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

QList<game_version::LoaderVersion> fetch_installer_versions(http::Client& client)
{
    const QString url = installer_versions_url();
    return list_cache::cached_json(client, url, PROJECT, parse_installer_versions);
}

} // namespace hy::installers::fabric_versions

#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>

namespace hy::http {
class Client;
}

// Fabric's game, loader and installer versions, from its meta service (v2), and the
// address of the server launcher jar for a choice of the three. The lists come newest
// first, as the service orders them.
namespace hy::installers::fabric_versions {

// GET /v2/versions/game: [{"version", "stable"}]; stable marks a release.
QList<game_version::GameVersion> parse_game_versions(const json_io::Json& body);

// GET /v2/versions/loader/{game}: [{"loader": {"version", "stable", ...},
// "intermediary": {...}}]. The first stable loader is marked recommended.
QList<game_version::LoaderVersion> parse_loader_versions(const json_io::Json& body);

// GET /v2/versions/installer: [{"url", "maven", "version", "stable"}]. The first
// stable installer is marked recommended.
QList<game_version::LoaderVersion> parse_installer_versions(const json_io::Json& body);

QString game_versions_url();
QString loader_versions_url(const QString& game);
QString installer_versions_url();

// The server launcher for the three: /v2/versions/loader/{game}/{loader}/{installer}/server/jar.
QString server_jar_url(const QString& game, const QString& loader, const QString& installer);

// The lists at endpoints::fabric_meta(), cached for the session. A game version
// Fabric does not support has an empty list of loaders.
QList<game_version::GameVersion> fetch_game_versions(http::Client& client);
QList<game_version::LoaderVersion> fetch_loader_versions(http::Client& client, const QString& game);
QList<game_version::LoaderVersion> fetch_installer_versions(http::Client& client);

} // namespace hy::installers::fabric_versions

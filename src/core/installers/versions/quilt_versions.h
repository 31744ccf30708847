#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace hy::http {
class Client;
}

// Quilt's game and loader versions, from its meta service (v3), and its installer's
// versions, from the maven-metadata.xml of org.quiltmc:quilt-installer in its release
// repository, with the addresses of the jar and the checksum files beside it.
namespace hy::installers::quilt_versions {

struct Installer {
    game_version::LoaderVersion version; // stable: no "-" suffix; the newest stable one recommended
    QString jar_url;
    QString sha256_url; // the checksum files published beside the jar
    QString sha1_url;
};

// GET /v3/versions/game: [{"version", "stable"}], newest first.
QList<game_version::GameVersion> parse_game_versions(const json_io::Json& body);

// GET /v3/versions/loader/{game}: [{"loader": {"separator", "build", "maven",
// "version"}, "hashed": {...}, "intermediary": {...}}], newest first. Quilt marks no
// loader stable: a version with a "-" suffix ("0.26.0-beta.1") is taken for a beta.
QList<game_version::LoaderVersion> parse_loader_versions(const json_io::Json& body);

// The installer's maven-metadata.xml, newest first.
QList<Installer> parse_installers(const QByteArray& maven_metadata);

QString game_versions_url();
QString loader_versions_url(const QString& game);
QString installer_metadata_url();
QString installer_jar_url(const QString& version);

// The lists at endpoints::quilt_meta() and endpoints::quilt_maven(), cached for the session.
QList<game_version::GameVersion> fetch_game_versions(http::Client& client);
QList<game_version::LoaderVersion> fetch_loader_versions(http::Client& client, const QString& game);
QList<Installer> fetch_installers(http::Client& client);

} // namespace hy::installers::quilt_versions

#pragma once

#include "core/installers/versions/game_version.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace hy::http {
class Client;
}

// NeoForge's builds, from the maven-metadata.xml of net.neoforged:neoforge, with the
// game version each one is for, and the addresses of its installer and the checksum
// files beside it.
namespace hy::installers::neoforge_versions {

struct Release {
    QString version;     // "21.1.77", "20.2.3-beta", "26.1.0.1-beta"
    QString game;        // "1.21.1", "1.20.2", "26.1"
    bool stable = false; // no "-beta" or "-alpha"
};

// The game version a NeoForge version is for, read from its number:
//   three numbers M.m.p (M from 20): game 1.M.m, or 1.M when m is 0 (21.0.167 is for 1.21,
//   21.1.77 for 1.21.1, 20.4.237 for 1.20.4);
//   four numbers Y.D.H.b (Y from 26, the year-numbered game versions): game Y.D, or
//   Y.D.H when H is not 0 (26.1.0.3 is for 26.1, 26.1.2.5 for 26.1.2).
// Either may end in "-beta" or "-alpha" (with an optional ".N"). Anything else (other
// suffixes, such as builds for a snapshot or pre-release of the game, whose name the
// number does not give) is for no game version it can name: none.
std::optional<QString> game_for(const QString& version);

// The maven-metadata.xml: the releases whose game version is known, newest first.
QList<Release> parse_releases(const QByteArray& maven_metadata);

// The game versions that have builds, newest first.
QList<game_version::GameVersion> game_versions(const QList<Release>& releases);

// The builds of one game version, newest first; the newest stable one (else the
// newest) is preselected.
QList<game_version::LoaderVersion> loader_versions(const QList<Release>& releases, const QString& game);

QString metadata_url();
QString installer_url(const QString& version);
QString installer_sha1_url(const QString& version);
QString installer_sha256_url(const QString& version);

// The list at endpoints::neoforge_maven(), cached for the session.
QList<Release> fetch_releases(http::Client& client);

} // namespace hy::installers::neoforge_versions

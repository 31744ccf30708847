#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace hy::http {
class Client;
}

// Forge's builds: the promotions (recommended and latest build per game version) and
// every build its maven repository lists for net.minecraftforge:forge.
namespace hy::installers::forge_versions {

struct Promotion {
    QString game;
    QString recommended; // Forge's own version ("47.2.0"); empty when none is promoted
    QString latest;
};

struct Release {
    QString game;          // "1.20.1"
    QString version;       // Forge's own version: "47.3.0", "10.13.4.1614-1.7.10"
    QString maven_version; // as the repository names it: "1.20.1-47.3.0"
};

// promotions_slim.json: {"homepage": ..., "promos": {"1.20.1-latest": "47.3.0",
// "1.20.1-recommended": "47.2.0", ...}}. Newest game version first. Keys of another
// form and values that are not text are skipped; no "promos" object: unexpected form.
QList<Promotion> parse_promotions(const json_io::Json& body);

// The maven-metadata.xml: each <version> is "<game>-<forge version>". Newest first (by
// game version, then by Forge's version); names without a game part are skipped.
QList<Release> parse_releases(const QByteArray& maven_metadata);

// The game versions that have builds, newest first; a release flag for plain release
// names ("1.7.10_pre4" is a pre-release).
QList<game_version::GameVersion> game_versions(const QList<Release>& releases);

// The builds of one game version, newest first. The promoted recommended build is the
// stable one and is preselected; without one, the promoted latest build, else the
// newest.
QList<game_version::LoaderVersion> loader_versions(const QList<Release>& releases, const QList<Promotion>& promotions,
                                                   const QString& game);

// The repository's name of a build ("1.20.1" and "47.3.0" give "1.20.1-47.3.0"), from
// the releases when they hold it; none when they do not.
std::optional<QString> maven_version(const QList<Release>& releases, const QString& game, const QString& version);

QString metadata_url();
QString installer_url(const QString& maven_version);

// The lists at endpoints::forge_promotions_url() and endpoints::forge_maven(), cached
// for the session.
QList<Promotion> fetch_promotions(http::Client& client);
QList<Release> fetch_releases(http::Client& client);

} // namespace hy::installers::forge_versions

#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hy::http {
class Client;
}

// Purpur's versions and builds, from its API (v2). Purpur publishes only an MD5 per
// build: it tells a damaged download, not a forged one.
namespace hy::installers::purpur_versions {

struct Builds {
    QString latest;  // builds.latest
    QStringList all; // newest first
};

struct Build {
    QString version;
    QString build;          // Purpur's build names are numbers written as text
    bool succeeded = false; // result "SUCCESS"
    QDateTime time;         // from the timestamp in milliseconds
    QString md5;            // lowercase hex, 32 digits
    QString download_url;
};

// GET /v2/purpur: {"project": "purpur", "versions": ["1.14.1", ...]}. Newest first.
QList<game_version::GameVersion> parse_versions(const json_io::Json& body);

// GET /v2/purpur/{v}: {"builds": {"latest": "2400", "all": ["2300", ...]}}.
Builds parse_builds(const json_io::Json& body);

// GET /v2/purpur/{v}/{build}: {"version", "build", "result", "timestamp", "md5"}. None
// when the build failed or has no MD5 to check the download against.
std::optional<Build> parse_build(const json_io::Json& body, const QString& version);

QString versions_url();
QString builds_url(const QString& version);
QString build_url(const QString& version, const QString& build);
QString download_url(const QString& version, const QString& build);

// The lists at endpoints::purpur_api(), cached for the session.
QList<game_version::GameVersion> fetch_versions(http::Client& client);
Builds fetch_builds(http::Client& client, const QString& version);

// A build (its name, or "latest" for builds.latest); a build the version does not list,
// or one without a usable download, fails with a message that names it.
Build fetch_build(http::Client& client, const QString& version, const QString& build = QStringLiteral("latest"));

} // namespace hy::installers::purpur_versions

#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>

namespace hy::http {
class Client;
}

// Paper's versions and builds, from its downloads service (v3).
namespace hy::installers::paper_versions {

struct Version {
    game_version::GameVersion game;
    int java_minimum = 0;   // java.version.minimum; 0 when not given
    QString support_status; // "SUPPORTED", "DEPRECATED", "UNSUPPORTED", ... as given
};

struct Build {
    int id = 0;
    QString channel; // "ALPHA", "BETA", "STABLE", "RECOMMENDED"
    QDateTime time;
    QString name; // of the download "server:default", e.g. "paper-1.21.4-231.jar"
    QString url;
    QString sha256; // lowercase hex, 64 digits
    qint64 size = 0;
    bool recommended = false; // the one to preselect: the newest STABLE or RECOMMENDED, else the newest

    bool stable() const; // channel STABLE or RECOMMENDED
};

// GET /v3/projects/paper/versions: {"versions": [{"version": {"id", "support":
// {"status"}, "java": {"version": {"minimum"}}}, "builds": [...]}, ...]}. Newest first;
// a version without a readable id is skipped. No "versions" array: unexpected form.
QList<Version> parse_versions(const json_io::Json& body);

// GET /v3/projects/paper/versions/{v}/builds: an array of builds, each {"id", "time",
// "channel", "downloads": {"server:default": {"name", "url", "size", "checksums":
// {"sha256"}}}}. Newest first, one marked recommended; builds without a complete
// server download are skipped. Not an array: unexpected form.
QList<Build> parse_builds(const json_io::Json& body);

// One build object, as in the list above; none when it lacks a complete download.
std::optional<Build> parse_build(const json_io::Json& build);

QString versions_url();
QString builds_url(const QString& version);

// The lists at endpoints::paper_api(), cached for the session.
QList<Version> fetch_versions(http::Client& client);
QList<Build> fetch_builds(http::Client& client, const QString& version);

// A build of a version, by its number from the build list; a number the list does not
// hold fails with a message that names the version and the build.
Build fetch_build(http::Client& client, const QString& version, int build);

// The recommended build of a list; none for an empty one.
std::optional<Build> recommended(const QList<Build>& builds);

} // namespace hy::installers::paper_versions

#include "version_routes.h"

#include <QCryptographicHash>

namespace hy::test::version_routes {

using nlohmann::json;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

QByteArray bytes(const json& j) { return QByteArray::fromStdString(j.dump(2)); }

QString hex64(char c) { return QString(64, QLatin1Char(c)); }

struct ManifestVersion {
    const char* id;
    const char* type;
    const char* release_time;
    int java;
};

// Newest first, as the manifest lists them.
const ManifestVersion MANIFEST_VERSIONS[] = {
    {"25w02a", "snapshot", "2025-01-08T12:00:00+00:00", 21},
    {"1.21.4", "release", "2024-12-03T10:12:57+00:00", 21},
    {"1.21.4-pre1", "snapshot", "2024-11-13T13:00:00+00:00", 21},
    {"1.20.4", "release", "2023-12-07T12:56:20+00:00", 17},
    {"1.16.5", "release", "2021-01-14T16:05:32+00:00", 8},
    {"1.2.5", "release", "2012-03-29T22:00:00+00:00", 8},
    {"1.2.4", "release", "2012-03-22T00:00:00+00:00", 8},
    {"b1.8.1", "old_beta", "2011-09-18T22:00:00+00:00", 8},
    {"a1.0.4", "old_alpha", "2010-07-08T22:00:00+00:00", 8},
};

} // namespace

void point_endpoints_at(const HttpFake& fake)
{
    qputenv("HEARTHYARD_MANIFEST_URL", fake.url(MANIFEST).toUtf8());
    qputenv("HEARTHYARD_PAPER_API", fake.base().toUtf8());
    qputenv("HEARTHYARD_PURPUR_API", fake.base().toUtf8());
    qputenv("HEARTHYARD_FABRIC_META", fake.base().toUtf8());
    qputenv("HEARTHYARD_QUILT_META", fake.base().toUtf8());
    qputenv("HEARTHYARD_QUILT_MAVEN", fake.url(QUILT_MAVEN).toUtf8());
    qputenv("HEARTHYARD_FORGE_PROMOTIONS_URL", fake.url(FORGE_PROMOTIONS).toUtf8());
    qputenv("HEARTHYARD_FORGE_MAVEN", fake.url(FORGE_MAVEN).toUtf8());
    qputenv("HEARTHYARD_NEOFORGE_MAVEN", fake.url(NEOFORGE_MAVEN).toUtf8());
}

QString version_document_path(const QString& id) { return QStringLiteral("/v1/packages/%1.json").arg(id); }

json version_document(const QString& id, int java_major, bool with_server)
{
    json doc = {
        {"id", s(id)},
        {"type", "release"},
        {"javaVersion", {{"component", "java-runtime-delta"}, {"majorVersion", java_major}}},
        {"downloads",
         {{"client",
           {{"sha1", s(QString(40, QLatin1Char('c')))}, {"size", 100}, {"url", "http://127.0.0.1:1/client.jar"}}}}}};
    if (with_server) {
        doc["downloads"]["server"] = {{"sha1", s(QString(40, QLatin1Char('5')))},
                                      {"size", 54321},
                                      {"url", s(QStringLiteral("http://127.0.0.1:1/%1/server.jar").arg(id))}};
    }
    return doc;
}

json manifest(const HttpFake& fake)
{
    json versions = json::array();
    for (const ManifestVersion& v : MANIFEST_VERSIONS) {
        const QByteArray doc = bytes(version_document(QString::fromLatin1(v.id), v.java));
        versions.push_back({{"id", v.id},
                            {"type", v.type},
                            {"url", s(fake.url(version_document_path(QString::fromLatin1(v.id))))},
                            {"time", v.release_time},
                            {"releaseTime", v.release_time},
                            {"sha1", QCryptographicHash::hash(doc, QCryptographicHash::Sha1).toHex().toStdString()},
                            {"complianceLevel", 1}});
    }
    return {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}}, {"versions", versions}};
}

json paper_versions()
{
    const auto version = [](const char* id, int java, const char* status, json builds) {
        return json{{"version",
                     {{"id", id},
                      {"support", {{"status", status}}},
                      {"java", {{"version", {{"minimum", java}}}, {"flags", {{"recommended", json::array()}}}}}}},
                    {"builds", std::move(builds)}};
    };
    // Not in order: the list is sorted by the reader.
    return {{"versions",
             {version("1.20.4", 17, "UNSUPPORTED", {499, 498}), version("1.21.10", 21, "SUPPORTED", {1}),
              version("1.21.4", 21, "SUPPORTED", {232, 231, 230}), version("1.21.9", 21, "SUPPORTED", {60}),
              version("1.21.6-pre1", 21, "SUPPORTED", {3})}}};
}

json paper_builds(const QString& version)
{
    const auto build = [&](int id, const char* channel, char digit) {
        const QString name = QStringLiteral("paper-%1-%2.jar").arg(version).arg(id);
        return json{
            {"id", id},
            {"time", "2025-01-10T10:00:00.000Z"},
            {"channel", channel},
            {"commits", json::array({{{"sha", "abc"}, {"message", "Fix things"}, {"time", "2025-01-10T09:00:00Z"}}})},
            {"downloads",
             {{"server:default",
               {{"name", s(name)},
                {"checksums", {{"sha256", s(hex64(digit))}}},
                {"size", 51234567},
                {"url", s(QStringLiteral("http://127.0.0.1:1/v1/objects/%1/%2").arg(hex64(digit), name))}}}}}};
    };
    // Newest first, as the service lists them: the newest is still a beta.
    return json::array({build(232, "BETA", 'c'), build(231, "STABLE", 'b'), build(230, "STABLE", 'a')});
}

json purpur_project()
{
    return {{"project", "purpur"},
            {"metadata", {{"current", "1.21.4"}}},
            {"versions", {"1.14.1", "1.16.5", "1.20.4", "1.21.3", "1.21.4"}}};
}

json purpur_version(const QString& version)
{
    return {{"project", "purpur"},
            {"version", s(version)},
            {"builds", {{"latest", "2400"}, {"all", {"2398", "2399", "2400"}}}}};
}

json purpur_build(const QString& version, const QString& build)
{
    return {{"project", "purpur"},
            {"version", s(version)},
            {"build", s(build)},
            {"result", "SUCCESS"},
            {"timestamp", 1736500000000LL},
            {"duration", 120000},
            {"commits", json::array()},
            {"md5", "0123456789abcdef0123456789abcdef"}};
}

json fabric_game()
{
    return json::array({{{"version", "25w02a"}, {"stable", false}},
                        {{"version", "1.21.4"}, {"stable", true}},
                        {{"version", "1.21.4-rc3"}, {"stable", false}},
                        {{"version", "1.14 Pre-Release 5"}, {"stable", false}},
                        {{"version", "1.14"}, {"stable", true}}});
}

json fabric_loaders()
{
    const auto loader = [](const char* version, int build, bool stable) {
        return json{
            {"loader",
             {{"separator", "."},
              {"build", build},
              {"maven", std::string("net.fabricmc:fabric-loader:") + version},
              {"version", version},
              {"stable", stable}}},
            {"intermediary", {{"maven", "net.fabricmc:intermediary:1.21.4"}, {"version", "1.21.4"}, {"stable", true}}}};
    };
    return json::array({loader("0.16.11", 11, false), loader("0.16.10", 10, true), loader("0.16.9", 9, true)});
}

json fabric_installers()
{
    const auto installer = [](const char* version, bool stable) {
        return json{{"url", std::string("http://127.0.0.1:1/fabric-installer-") + version + ".jar"},
                    {"maven", std::string("net.fabricmc:fabric-installer:") + version},
                    {"version", version},
                    {"stable", stable}};
    };
    return json::array({installer("1.0.2", true), installer("1.0.1", true), installer("0.11.2", false)});
}

json quilt_game()
{
    return json::array({{{"version", "1.21.4"}, {"stable", true}}, {{"version", "1.21.4-rc1"}, {"stable", false}}});
}

json quilt_loaders()
{
    const auto loader = [](const char* version, int build) {
        return json{{"loader",
                     {{"separator", "."},
                      {"build", build},
                      {"maven", std::string("org.quiltmc:quilt-loader:") + version},
                      {"version", version}}},
                    {"hashed", {{"maven", "org.quiltmc:hashed:1.21.4"}, {"version", "1.21.4"}}},
                    {"intermediary", {{"maven", "net.fabricmc:intermediary:1.21.4"}, {"version", "1.21.4"}}}};
    };
    return json::array({loader("0.28.0-beta.2", 2), loader("0.27.1", 1), loader("0.27.0", 0)});
}

QByteArray maven_metadata(const QString& group, const QString& artifact, const QStringList& versions)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metadata>\n  <groupId>" + group.toUtf8() +
                     "</groupId>\n  <artifactId>" + artifact.toUtf8() + "</artifactId>\n  <versioning>\n    <latest>" +
                     versions.last().toUtf8() + "</latest>\n    <release>" + versions.last().toUtf8() +
                     "</release>\n    <versions>\n";
    for (const QString& v : versions)
        xml += "      <version>" + v.toUtf8() + "</version>\n";
    xml += "    </versions>\n    <lastUpdated>20250110100000</lastUpdated>\n  </versioning>\n</metadata>\n";
    return xml;
}

QByteArray quilt_installer_metadata()
{
    return maven_metadata(
        QStringLiteral("org.quiltmc"), QStringLiteral("quilt-installer"),
        {QStringLiteral("0.9.0"), QStringLiteral("0.9.2"), QStringLiteral("0.10.0"), QStringLiteral("0.11.0-beta.1")});
}

json forge_promotions()
{
    return {{"homepage", "http://127.0.0.1:1/"},
            {"promos",
             {{"1.7.10-latest", "10.13.4.1614"},
              {"1.7.10-recommended", "10.13.4.1614"},
              {"1.20.1-latest", "47.3.22"},
              {"1.20.1-recommended", "47.3.0"},
              {"1.21.4-latest", "54.0.26"}}}};
}

QByteArray forge_metadata()
{
    return maven_metadata(QStringLiteral("net.minecraftforge"), QStringLiteral("forge"),
                          {QStringLiteral("1.7.10-10.13.4.1558-1.7.10"), QStringLiteral("1.7.10-10.13.4.1614-1.7.10"),
                           QStringLiteral("1.20.1-47.2.0"), QStringLiteral("1.20.1-47.3.0"),
                           QStringLiteral("1.20.1-47.3.22"), QStringLiteral("1.21.4-54.0.16"),
                           QStringLiteral("1.21.4-54.0.26")});
}

QByteArray neoforge_metadata()
{
    return maven_metadata(QStringLiteral("net.neoforged"), QStringLiteral("neoforge"),
                          {QStringLiteral("20.2.3-beta"), QStringLiteral("20.4.237"), QStringLiteral("21.0.167"),
                           QStringLiteral("21.1.76"), QStringLiteral("21.1.77"), QStringLiteral("21.4.0-beta"),
                           QStringLiteral("26.1.0.1-beta"), QStringLiteral("26.1.0.0-alpha.2+snapshot-3")});
}

void serve(HttpFake& fake)
{
    fake.json(MANIFEST, bytes(manifest(fake)));
    for (const ManifestVersion& v : MANIFEST_VERSIONS) {
        const QString id = QString::fromLatin1(v.id);
        fake.json(version_document_path(id), bytes(version_document(id, v.java)));
    }
    fake.json(QStringLiteral("/v3/projects/paper/versions"), bytes(paper_versions()));
    for (const QString& v : {QStringLiteral("1.21.4"), QStringLiteral("1.20.4")})
        fake.json(QStringLiteral("/v3/projects/paper/versions/%1/builds").arg(v), bytes(paper_builds(v)));
    fake.json(QStringLiteral("/v2/purpur"), bytes(purpur_project()));
    fake.json(QStringLiteral("/v2/purpur/1.21.4"), bytes(purpur_version(QStringLiteral("1.21.4"))));
    for (const QString& b : {QStringLiteral("2398"), QStringLiteral("2399"), QStringLiteral("2400")})
        fake.json(QStringLiteral("/v2/purpur/1.21.4/") + b, bytes(purpur_build(QStringLiteral("1.21.4"), b)));
    fake.json(QStringLiteral("/v2/versions/game"), bytes(fabric_game()));
    fake.json(QStringLiteral("/v2/versions/loader/1.21.4"), bytes(fabric_loaders()));
    fake.json(QStringLiteral("/v2/versions/installer"), bytes(fabric_installers()));
    fake.json(QStringLiteral("/v3/versions/game"), bytes(quilt_game()));
    fake.json(QStringLiteral("/v3/versions/loader/1.21.4"), bytes(quilt_loaders()));
    fake.body(QUILT_MAVEN + QStringLiteral("/org/quiltmc/quilt-installer/maven-metadata.xml"),
              quilt_installer_metadata());
    fake.json(FORGE_PROMOTIONS, bytes(forge_promotions()));
    fake.body(FORGE_MAVEN + QStringLiteral("/net/minecraftforge/forge/maven-metadata.xml"), forge_metadata());
    fake.body(NEOFORGE_MAVEN + QStringLiteral("/net/neoforged/neoforge/maven-metadata.xml"), neoforge_metadata());
}

} // namespace hy::test::version_routes

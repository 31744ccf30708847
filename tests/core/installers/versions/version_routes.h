#pragma once

// Stand-ins for the version metadata of every server kind, in the forms the projects
// document for their responses: the game's version manifest (v2) and version
// documents, Paper's downloads service (v3), Purpur's API (v2), the Fabric and Quilt
// meta services, and the maven-metadata.xml files of the Quilt installer, Forge and
// NeoForge, with Forge's promotions. Served on an HttpFake; the endpoint settings point
// at it.

#include "fakes/http_fake.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace hy::test::version_routes {

// Where each service sits on the fake (paths below its base()).
inline const QString MANIFEST = QStringLiteral("/mc/game/version_manifest_v2.json");
inline const QString QUILT_MAVEN = QStringLiteral("/quilt-maven");
inline const QString FORGE_PROMOTIONS = QStringLiteral("/forge-files/promotions_slim.json");
inline const QString FORGE_MAVEN = QStringLiteral("/forge-maven");
inline const QString NEOFORGE_MAVEN = QStringLiteral("/neoforged/releases");

// Sets every HEARTHYARD_* endpoint of the version lists to the fake. Endpoints are read
// once per process: call before the first use.
void point_endpoints_at(const HttpFake& fake);

// Registers every route with the bodies below.
void serve(HttpFake& fake);

// The bodies, for tests that serve a changed copy.
nlohmann::json manifest(const HttpFake& fake);
QString version_document_path(const QString& id);
nlohmann::json version_document(const QString& id, int java_major, bool with_server = true);
nlohmann::json paper_versions();
nlohmann::json paper_builds(const QString& version);
nlohmann::json purpur_project();
nlohmann::json purpur_version(const QString& version);
nlohmann::json purpur_build(const QString& version, const QString& build);
nlohmann::json fabric_game();
nlohmann::json fabric_loaders();
nlohmann::json fabric_installers();
nlohmann::json quilt_game();
nlohmann::json quilt_loaders();
QByteArray maven_metadata(const QString& group, const QString& artifact, const QStringList& versions_oldest_first);
QByteArray quilt_installer_metadata();
nlohmann::json forge_promotions();
QByteArray forge_metadata();
QByteArray neoforge_metadata();

} // namespace hy::test::version_routes

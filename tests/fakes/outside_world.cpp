#include "fakes/outside_world.h"

#include "core/platform/platform_profile.h"
#include "fakes/archive_builder.h"
#include "fakes/runtime_routes.h"

#include <QCryptographicHash>
#include <QFile>

namespace hy::test {

namespace {

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

QByteArray hex(const QByteArray& data, QCryptographicHash::Algorithm algo)
{
    return QCryptographicHash::hash(data, algo).toHex();
}

} // namespace

OutsideWorld serve_outside_world(HttpFake& fake, const QString& java_program, const QString& playit_program)
{
    const auto& profile = platform::PlatformProfile::host();
    const QByteArray base = fake.base().toUtf8();
    OutsideWorld world;
    // A trial inside network namespaces sets the address its router has.
    world.public_address = qEnvironmentVariable("HY_TRIAL_PUBLIC_ADDRESS", QStringLiteral("203.0.113.7"));
    world.release = QStringLiteral("1.21.4");

    const QByteArray jar = "fake server.jar: the runtime's java is the fake game server\n";
    fake.body(QStringLiteral("/data/server.jar"), jar);
    world.server_jar = jar;
    const auto version_doc = [&](const char* id, int java) {
        return QByteArray("{\"id\": \"") + id + "\", \"javaVersion\": {\"majorVersion\": " + QByteArray::number(java) +
               "}, \"downloads\": {\"server\": {\"sha1\": \"" + hex(jar, QCryptographicHash::Sha1) +
               "\", \"size\": " + QByteArray::number(jar.size()) + ", \"url\": \"" + base + "/data/server.jar\"}}}";
    };
    fake.json(QStringLiteral("/v1/1.21.4.json"), version_doc("1.21.4", 21));
    fake.json(QStringLiteral("/v1/26.1.json"), version_doc("26.1", 25));
    fake.json(QStringLiteral("/mc/game/version_manifest.json"),
              "{\"latest\": {\"release\": \"1.21.4\", \"snapshot\": \"26.1\"}, \"versions\": [{\"id\": \"26.1\", "
              "\"url\": \"" +
                  base + "/v1/26.1.json\"}, {\"id\": \"1.21.4\", \"url\": \"" + base + "/v1/1.21.4.json\"}]}");

    const QByteArray runtime = runtime_archive(profile, java_program);
    for (const int major : {8, 17, 21, 25})
        serve_runtime(fake, profile, major, runtime);

    fake.body(QStringLiteral("/"), world.public_address.toUtf8() + "\n");
    fake.body(QStringLiteral("/ip"), world.public_address.toUtf8() + "\n");

    const QByteArray agent = file_bytes(playit_program);
    const QByteArray asset = QByteArray::fromStdString(profile.playit_asset);
    fake.body(QStringLiteral("/playit/") + QString::fromUtf8(asset), agent);
    fake.json(QStringLiteral("/playit/release.json"),
              "{\"tag_name\": \"v0.0-trial\", \"assets\": [{\"name\": \"" + asset +
                  "\", \"digest\": \"sha256:" + hex(agent, QCryptographicHash::Sha256) + "\"}]}");
    HttpFake::Body page{QByteArray("<html><body><h1>Tunnels (trial)</h1></body></html>")};
    page.content_type = "text/html";
    fake.body(QStringLiteral("/account/tunnels"), page);

    const QString b = fake.base();
    world.env = {
        QStringLiteral("HEARTHYARD_MANIFEST_URL=%1/mc/game/version_manifest.json").arg(b),
        QStringLiteral("HEARTHYARD_ADOPTIUM_API=%1").arg(b),
        QStringLiteral("HEARTHYARD_PLAYIT_EXE_URL=%1/playit/").arg(b),
        QStringLiteral("HEARTHYARD_PLAYIT_RELEASE_API=%1/playit/release.json").arg(b),
        QStringLiteral("HEARTHYARD_PLAYIT_DASHBOARD_URL=%1/account/tunnels").arg(b),
        QStringLiteral("HEARTHYARD_PUBLIC_IP_SERVICES=%1,%1/ip,%1/ip").arg(b),
        QStringLiteral("HEARTHYARD_LOCAL_IP_PROBE_ADDR=127.0.0.1"),
        // No router is searched for on the real network, and the made-up public
        // address is never connected to.
        QStringLiteral("HEARTHYARD_UPNP_DISCOVERY=off"),
        QStringLiteral("HEARTHYARD_NATPMP_GATEWAY=off"),
        QStringLiteral("HEARTHYARD_NAT_LOOPBACK_CHECK=off"),
    };
    return world;
}

void apply_env(const OutsideWorld& world)
{
    for (const QString& kv : world.env) {
        const auto eq = kv.indexOf(QLatin1Char('='));
        qputenv(kv.left(eq).toUtf8().constData(), kv.mid(eq + 1).toUtf8());
    }
}

} // namespace hy::test

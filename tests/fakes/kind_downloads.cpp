#include "fakes/kind_downloads.h"

#include "fakes/archive_builder.h"
#include "version_routes.h"

#include <QCryptographicHash>

namespace hy::test {

namespace {

std::string hex(const QByteArray& data, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(data, algorithm).toHex().toStdString();
}

QByteArray bytes(const nlohmann::json& j) { return QByteArray::fromStdString(j.dump()); }

} // namespace

KindDownloads serve_kind_downloads(HttpFake& fake)
{
    version_routes::serve(fake);
    KindDownloads out;
    const QString game = QStringLiteral("1.21.4");

    nlohmann::json builds = version_routes::paper_builds(game);
    for (auto& build : builds) {
        const QString name = QStringLiteral("paper-%1-%2.jar").arg(game).arg(build["id"].get<int>());
        const QByteArray jar = HttpFake::pattern(build["id"].get<int>(), 4096);
        const QString path = QStringLiteral("/files/") + name;
        fake.body(path, jar);
        auto& download = build["downloads"]["server:default"];
        download["url"] = fake.url(path).toStdString();
        download["size"] = jar.size();
        download["checksums"]["sha256"] = hex(jar, QCryptographicHash::Sha256);
    }
    fake.json(QStringLiteral("/v3/projects/paper/versions/%1/builds").arg(game), bytes(builds));
    out.paper_build = 231; // the newest stable one

    out.purpur_build = QStringLiteral("2400");
    for (const QString& b : {QStringLiteral("2398"), QStringLiteral("2399"), QStringLiteral("2400")}) {
        const QByteArray jar = HttpFake::pattern(b.toInt(), 3000);
        const QString base = QStringLiteral("/v2/purpur/%1/%2").arg(game, b);
        fake.body(base + QStringLiteral("/download"), jar);
        nlohmann::json doc = version_routes::purpur_build(game, b);
        doc["md5"] = hex(jar, QCryptographicHash::Md5);
        fake.json(base, bytes(doc));
    }

    out.fabric_loader = QStringLiteral("0.16.10");
    const QByteArray properties =
        "fabric-loader-version=" + out.fabric_loader.toLatin1() + "\r\ngame-version=" + game.toLatin1() + "\r\n";
    const QByteArray launcher = build_archive(
        ArchiveFormat::Zip, {{ArchiveEntry::File,
                              "META-INF/MANIFEST.MF",
                              "Manifest-Version: 1.0\r\nMain-Class: net.fabricmc.installer.ServerLauncher\r\n",
                              {},
                              0644},
                             {ArchiveEntry::File, "install.properties", properties, {}, 0644}});
    for (const QString& installer : {QStringLiteral("1.0.2"), QStringLiteral("1.0.1")})
        fake.body(QStringLiteral("/v2/versions/loader/%1/%2/%3/server/jar").arg(game, out.fabric_loader, installer),
                  launcher);

    const QString base = fake.base();
    out.env = {QStringLiteral("HEARTHYARD_PAPER_API=") + base, QStringLiteral("HEARTHYARD_PURPUR_API=") + base,
               QStringLiteral("HEARTHYARD_FABRIC_META=") + base};
    return out;
}

} // namespace hy::test

// Reading each project's version metadata into lists: the documented shapes give
// the versions newest first with their flags and the preselected loader or build;
// entries with missing or mistyped fields are skipped; a body of another form is
// refused with the plain-words message, never a crash.

#include "core/base/error.h"
#include "core/installers/versions/fabric_versions.h"
#include "core/installers/versions/forge_versions.h"
#include "core/installers/versions/neoforge_versions.h"
#include "core/installers/versions/paper_versions.h"
#include "core/installers/versions/purpur_versions.h"
#include "core/installers/versions/quilt_versions.h"
#include "core/installers/versions/vanilla_versions.h"
#include "version_routes.h"

#include <QtTest>

using namespace Qt::StringLiterals;

#include <functional>

using namespace hy;
using namespace hy::installers;
using game_version::GameVersion;
using game_version::LoaderVersion;
using nlohmann::json;
namespace routes = hy::test::version_routes;

using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

namespace {

QStringList ids(const QList<GameVersion>& list)
{
    QStringList out;
    for (const auto& v : list)
        out << v.id + (v.release ? QString() : QStringLiteral("*"));
    return out;
}

// Versions with "!" after the preselected one and "~" after those not stable.
QStringList marked(const QList<LoaderVersion>& list)
{
    QStringList out;
    for (const auto& v : list)
        out << v.version + (v.stable ? QString() : QStringLiteral("~")) +
                   (v.recommended ? QStringLiteral("!") : QString());
    return out;
}

json parsed(const QByteArray& text) { return json::parse(text.toStdString()); }

} // namespace

class TestVersionLists : public QObject {
    Q_OBJECT

    test::HttpFake m_fake; // only for the addresses written into the manifest

private Q_SLOTS:
    // The addresses built from each project's base, here a closed port on this computer.
    void initTestCase()
    {
        qputenv("HEARTHYARD_FABRIC_META", "http://127.0.0.1:9/fabric");
        qputenv("HEARTHYARD_QUILT_MAVEN", "http://127.0.0.1:9/quilt/repository/release");
        qputenv("HEARTHYARD_FORGE_MAVEN", "http://127.0.0.1:9/forge");
        qputenv("HEARTHYARD_NEOFORGE_MAVEN", "http://127.0.0.1:9/neoforge/releases");
    }

    void vanilla_manifest()
    {
        json m = routes::manifest(m_fake);
        m["versions"].push_back({{"id", 12}, {"type", "release"}, {"url", "http://x/y.json"}}); // id of another type
        m["versions"].push_back({{"id", "1.0"}, {"type", "release"}});                          // no address
        m["versions"].push_back("not an object");
        const auto manifest = vanilla_versions::parse_manifest(m);
        QCOMPARE(manifest.latest_release, QStringLiteral("1.21.4"));
        QStringList got;
        for (const auto& e : manifest.versions)
            got << e.game.id + (e.game.release ? QString() : QStringLiteral("*"));
        // The old alpha and beta types, and what came before 1.2.5, have no server.
        QCOMPARE(got,
                 (QStringList{u"25w02a*"_s, u"1.21.4"_s, u"1.21.4-pre1*"_s, u"1.20.4"_s, u"1.16.5"_s, u"1.2.5"_s}));
        const auto e = vanilla_versions::find(manifest, QStringLiteral("1.21.4"));
        QVERIFY(e);
        QCOMPARE(e->sha1.size(), 40);
        QCOMPARE(e->game.release_time, QDateTime(QDate(2024, 12, 3), QTime(10, 12, 57), Qt::UTC));
        QVERIFY(!vanilla_versions::find(manifest, QStringLiteral("b1.8.1")));
    }

    void vanilla_server_download_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("java"); // 0: unknown
        QTest::addColumn<qint64>("size");
        const json doc = routes::version_document(QStringLiteral("1.20.4"), 17);
        QTest::addRow("as published") << QByteArray::fromStdString(doc.dump()) << true << 17 << qint64(54321);
        json no_java = doc;
        no_java.erase("javaVersion");
        QTest::addRow("no javaVersion: the table")
            << QByteArray::fromStdString(no_java.dump()) << true << 17 << qint64(54321);
        json java_text = doc;
        java_text["javaVersion"]["majorVersion"] = "22";
        QTest::addRow("a major that is text: the table")
            << QByteArray::fromStdString(java_text.dump()) << true << 17 << qint64(54321);
        json no_size = doc;
        no_size["downloads"]["server"]["size"] = "big";
        QTest::addRow("a size that is text") << QByteArray::fromStdString(no_size.dump()) << true << 17 << qint64(-1);
        QTest::addRow("no server download")
            << QByteArray::fromStdString(routes::version_document(QStringLiteral("1.20.4"), 17, false).dump()) << false
            << 0 << qint64(0);
        json short_sha = doc;
        short_sha["downloads"]["server"]["sha1"] = "abc";
        QTest::addRow("a SHA-1 too short") << QByteArray::fromStdString(short_sha.dump()) << false << 0 << qint64(0);
        json server_list = doc;
        server_list["downloads"]["server"] = json::array();
        QTest::addRow("a server of another type")
            << QByteArray::fromStdString(server_list.dump()) << false << 0 << qint64(0);
        QTest::addRow("downloads of another type")
            << QByteArray(R"({"id":"1.20.4","downloads":"none"})") << false << 0 << qint64(0);
    }
    void vanilla_server_download()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, offered);
        QFETCH(int, java);
        QFETCH(qint64, size);
        const auto d = vanilla_versions::parse_server_download(parsed(document), QStringLiteral("1.20.4"));
        QCOMPARE(bool(d), offered);
        if (!d)
            return;
        QCOMPARE(d->java_major.value_or(0), java);
        QCOMPARE(d->size, size);
        QCOMPARE(d->sha1, QString(40, QLatin1Char('5')));
        QVERIFY(d->url.endsWith(QStringLiteral("/1.20.4/server.jar")));
    }

    void paper()
    {
        json body = routes::paper_versions();
        body["versions"].push_back({{"version", {{"id", 121}}}, {"builds", json::array()}}); // id of another type
        body["versions"].push_back({{"builds", {1}}});                                       // no version
        body["versions"].push_back(
            {{"version", {{"id", "1.19.4"}, {"java", {{"version", {{"minimum", "seventeen"}}}}}}}});
        const auto versions = paper_versions::parse_versions(body);
        QStringList got;
        for (const auto& v : versions)
            got << v.game.id + (v.game.release ? QString() : QStringLiteral("*"));
        QCOMPARE(got,
                 (QStringList{u"1.21.10"_s, u"1.21.9"_s, u"1.21.6-pre1*"_s, u"1.21.4"_s, u"1.20.4"_s, u"1.19.4"_s}));
        QCOMPARE(versions[3].java_minimum, 21);
        QCOMPARE(versions[4].support_status, QStringLiteral("UNSUPPORTED"));
        QCOMPARE(versions[5].java_minimum, 0);

        json builds = routes::paper_builds(QStringLiteral("1.21.4"));
        json no_sha = builds[0];
        no_sha["id"] = 240;
        no_sha["downloads"]["server:default"].erase("checksums");
        json bad_name = builds[0];
        bad_name["id"] = 241;
        bad_name["downloads"]["server:default"]["name"] = "../paper.jar";
        json text_size = builds[0];
        text_size["id"] = 242;
        text_size["downloads"]["server:default"]["size"] = "51234567";
        json text_id = builds[0];
        text_id["id"] = "243";
        builds.push_back(no_sha);
        builds.push_back(bad_name);
        builds.push_back(text_size);
        builds.push_back(text_id);
        builds.push_back(nullptr);
        const auto list = paper_versions::parse_builds(builds);
        QStringList seen;
        for (const auto& b : list)
            seen << QStringLiteral("%1 %2%3").arg(b.id).arg(b.channel, b.recommended ? QStringLiteral("!") : QString());
        // The newest build is a beta: the newest stable one is preselected.
        QCOMPARE(seen, (QStringList{u"232 BETA"_s, u"231 STABLE!"_s, u"230 STABLE"_s}));
        const auto chosen = paper_versions::recommended(list);
        QVERIFY(chosen);
        QCOMPARE(chosen->name, QStringLiteral("paper-1.21.4-231.jar"));
        QCOMPARE(chosen->sha256, QString(64, QLatin1Char('b')));
        QCOMPARE(chosen->size, 51234567);
        QVERIFY(chosen->url.endsWith(QStringLiteral("/paper-1.21.4-231.jar")));
        QCOMPARE(chosen->time, QDateTime(QDate(2025, 1, 10), QTime(10, 0), Qt::UTC));
    }

    void purpur()
    {
        json project = routes::purpur_project();
        project["versions"].push_back(1214);
        QCOMPARE(ids(purpur_versions::parse_versions(project)),
                 (QStringList{u"1.21.4"_s, u"1.21.3"_s, u"1.20.4"_s, u"1.16.5"_s, u"1.14.1"_s}));

        json version = routes::purpur_version(QStringLiteral("1.21.4"));
        version["builds"]["all"].push_back(2401); // a number where text is documented
        version["builds"]["all"].push_back("../x");
        const auto builds = purpur_versions::parse_builds(version);
        QCOMPARE(builds.all, (QStringList{u"2401"_s, u"2400"_s, u"2399"_s, u"2398"_s}));
        QCOMPARE(builds.latest, QStringLiteral("2400"));

        const auto build = purpur_versions::parse_build(
            routes::purpur_build(QStringLiteral("1.21.4"), QStringLiteral("2400")), QStringLiteral("1.21.4"));
        QVERIFY(build);
        QCOMPARE(build->md5, QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(build->time, QDateTime::fromMSecsSinceEpoch(1736500000000LL, Qt::UTC));
        QVERIFY(build->download_url.endsWith(QStringLiteral("/v2/purpur/1.21.4/2400/download")));
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, json>>{
                 {"result", "FAILURE"}, {"md5", nullptr}, {"md5", "1234"}, {"version", "1.21.3"}}) {
            json b = routes::purpur_build(QStringLiteral("1.21.4"), QStringLiteral("2400"));
            b[key] = value;
            QVERIFY2(!purpur_versions::parse_build(b, QStringLiteral("1.21.4")), key);
        }
    }

    void fabric_and_quilt()
    {
        QCOMPARE(ids(fabric_versions::parse_game_versions(routes::fabric_game())),
                 (QStringList{u"25w02a*"_s, u"1.21.4"_s, u"1.21.4-rc3*"_s, u"1.14 Pre-Release 5*"_s, u"1.14"_s}));
        json loaders = routes::fabric_loaders();
        loaders.push_back({{"intermediary", {{"version", "1.21.4"}}}}); // no loader
        loaders.push_back({{"loader", {{"version", 17}, {"stable", true}}}});
        QCOMPARE(marked(fabric_versions::parse_loader_versions(loaders)),
                 (QStringList{u"0.16.11~"_s, u"0.16.10!"_s, u"0.16.9"_s}));
        QCOMPARE(marked(fabric_versions::parse_installer_versions(routes::fabric_installers())),
                 (QStringList{u"1.0.2!"_s, u"1.0.1"_s, u"0.11.2~"_s}));
        QCOMPARE(fabric_versions::server_jar_url(QStringLiteral("1.14 Pre-Release 5"), QStringLiteral("0.16.10"),
                                                 QStringLiteral("1.0.2")),
                 QStringLiteral("http://127.0.0.1:9/fabric/v2/versions/loader/1.14%20Pre-Release%205/0.16.10/1.0.2/"
                                "server/jar"));

        QCOMPARE(ids(quilt_versions::parse_game_versions(routes::quilt_game())),
                 (QStringList{u"1.21.4"_s, u"1.21.4-rc1*"_s}));
        QCOMPARE(marked(quilt_versions::parse_loader_versions(routes::quilt_loaders())),
                 (QStringList{u"0.28.0-beta.2~"_s, u"0.27.1!"_s, u"0.27.0"_s}));
        const auto installers = quilt_versions::parse_installers(routes::quilt_installer_metadata());
        QStringList got;
        for (const auto& i : installers)
            got << i.version.version + (i.version.recommended ? QStringLiteral("!") : QString());
        QCOMPARE(got, (QStringList{u"0.11.0-beta.1"_s, u"0.10.0!"_s, u"0.9.2"_s, u"0.9.0"_s}));
        QCOMPARE(installers[1].jar_url, QStringLiteral("http://127.0.0.1:9/quilt/repository/release/org/quiltmc/"
                                                       "quilt-installer/0.10.0/quilt-installer-0.10.0.jar"));
        QCOMPARE(installers[1].sha256_url, installers[1].jar_url + QStringLiteral(".sha256"));
        QCOMPARE(installers[1].sha1_url, installers[1].jar_url + QStringLiteral(".sha1"));
    }

    void forge()
    {
        json promos = routes::forge_promotions();
        promos["promos"]["1.19-latest"] = 41; // a value of another type
        promos["promos"]["nonsense"] = "1.0";
        const auto promotions = forge_versions::parse_promotions(promos);
        QStringList games;
        for (const auto& p : promotions)
            games << p.game + QLatin1Char(':') + p.recommended + QLatin1Char('/') + p.latest;
        QCOMPARE(games, (QStringList{u"1.21.4:/54.0.26"_s, u"1.20.1:47.3.0/47.3.22"_s,
                                     u"1.7.10:10.13.4.1614/10.13.4.1614"_s}));

        const auto releases = forge_versions::parse_releases(routes::forge_metadata() /* oldest first */);
        QCOMPARE(ids(forge_versions::game_versions(releases)), (QStringList{u"1.21.4"_s, u"1.20.1"_s, u"1.7.10"_s}));
        // The promoted recommended build is stable and preselected; without one, the
        // promoted latest; old builds carry the game version after their own.
        QCOMPARE(marked(forge_versions::loader_versions(releases, promotions, QStringLiteral("1.20.1"))),
                 (QStringList{u"47.3.22~"_s, u"47.3.0!"_s, u"47.2.0~"_s}));
        QCOMPARE(marked(forge_versions::loader_versions(releases, promotions, QStringLiteral("1.21.4"))),
                 (QStringList{u"54.0.26~!"_s, u"54.0.16~"_s}));
        QCOMPARE(marked(forge_versions::loader_versions(releases, promotions, QStringLiteral("1.7.10"))),
                 (QStringList{u"10.13.4.1614-1.7.10!"_s, u"10.13.4.1558-1.7.10~"_s}));
        const auto maven = forge_versions::maven_version(releases, QStringLiteral("1.20.1"), QStringLiteral("47.3.0"));
        QCOMPARE(maven.value_or(QString()), QStringLiteral("1.20.1-47.3.0"));
        QCOMPARE(forge_versions::installer_url(*maven),
                 QStringLiteral("http://127.0.0.1:9/forge/net/minecraftforge/forge/1.20.1-47.3.0/"
                                "forge-1.20.1-47.3.0-installer.jar"));
    }

    void neoforge_game_versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("game"); // empty: none
        QTest::addRow("21.1.x is 1.21.1") << "21.1.77"
                                          << "1.21.1";
        QTest::addRow("21.0.x is 1.21") << "21.0.167"
                                        << "1.21";
        QTest::addRow("20.4.x is 1.20.4") << "20.4.237"
                                          << "1.20.4";
        QTest::addRow("a beta of 1.20.2") << "20.2.3-beta"
                                          << "1.20.2";
        QTest::addRow("21.11.x is 1.21.11") << "21.11.12-beta"
                                            << "1.21.11";
        QTest::addRow("year numbered, no hotfix") << "26.1.0.1-beta"
                                                  << "26.1";
        QTest::addRow("year numbered, a hotfix") << "26.1.2.15"
                                                 << "26.1.2";
        QTest::addRow("year numbered, an alpha") << "26.2.0.3-alpha.1"
                                                 << "26.2";
        QTest::addRow("a build for a snapshot") << "26.1.0.0-alpha.2+snapshot-3"
                                                << "";
        QTest::addRow("an old-style alpha for a snapshot") << "20.5.0-alpha.24w14a.20240403.143713"
                                                           << "";
        QTest::addRow("three numbers past 1.x") << "26.1.5"
                                                << "";
        QTest::addRow("four numbers before the years") << "21.1.1.1"
                                                       << "";
        QTest::addRow("before NeoForge's own numbering") << "47.1.79"
                                                         << "";
        QTest::addRow("text") << "latest"
                              << "";
    }
    void neoforge_game_versions()
    {
        QFETCH(QString, version);
        QFETCH(QString, game);
        QCOMPARE(neoforge_versions::game_for(version).value_or(QString()), game);
    }

    void neoforge()
    {
        const auto releases = neoforge_versions::parse_releases(routes::neoforge_metadata());
        QCOMPARE(ids(neoforge_versions::game_versions(releases)),
                 (QStringList{u"26.1"_s, u"1.21.4"_s, u"1.21.1"_s, u"1.21"_s, u"1.20.4"_s, u"1.20.2"_s}));
        QCOMPARE(marked(neoforge_versions::loader_versions(releases, QStringLiteral("1.21.1"))),
                 (QStringList{u"21.1.77!"_s, u"21.1.76"_s}));
        QCOMPARE(marked(neoforge_versions::loader_versions(releases, QStringLiteral("26.1"))),
                 (QStringList{u"26.1.0.1-beta~!"_s}));
        QCOMPARE(neoforge_versions::installer_sha256_url(QStringLiteral("21.1.77")),
                 QStringLiteral("http://127.0.0.1:9/neoforge/releases/net/neoforged/neoforge/21.1.77/"
                                "neoforge-21.1.77-installer.jar.sha256"));
    }

    void other_forms_are_refused_data()
    {
        QTest::addColumn<Check>("read");
        const auto j = [](const char* text) { return json::parse(text); };
        QTest::addRow("manifest without versions") << Check([=] { vanilla_versions::parse_manifest(j("{}")); });
        QTest::addRow("manifest versions of another type")
            << Check([=] { vanilla_versions::parse_manifest(j(R"({"versions": {"id": "1.21.4"}})")); });
        QTest::addRow("manifest that is a list") << Check([=] { vanilla_versions::parse_manifest(j("[]")); });
        QTest::addRow("Paper versions as a list") << Check([=] { paper_versions::parse_versions(j("[]")); });
        QTest::addRow("Paper builds as an object")
            << Check([=] { paper_versions::parse_builds(j(R"({"builds": []})")); });
        QTest::addRow("Purpur without versions")
            << Check([=] { purpur_versions::parse_versions(j("{\"error\": 1}")); });
        QTest::addRow("Purpur builds without all")
            << Check([=] { purpur_versions::parse_builds(j(R"({"builds": {"latest": "1"}})")); });
        QTest::addRow("Fabric games as an object")
            << Check([=] { fabric_versions::parse_game_versions(j(R"({"version": "1.21.4"})")); });
        QTest::addRow("Fabric loaders as text") << Check([=] { fabric_versions::parse_loader_versions(j("\"x\"")); });
        QTest::addRow("Quilt loaders as null") << Check([=] { quilt_versions::parse_loader_versions(j("null")); });
        QTest::addRow("Forge promotions as a list")
            << Check([=] { forge_versions::parse_promotions(j(R"({"promos": []})")); });
        QTest::addRow("maven metadata that is not XML")
            << Check([] { neoforge_versions::parse_releases("{\"versions\": []}"); });
        QTest::addRow("maven metadata cut short")
            << Check([] { forge_versions::parse_releases(routes::forge_metadata().left(200)); });
        QTest::addRow("another XML document")
            << Check([] { quilt_versions::parse_installers("<html><body>Maintenance</body></html>"); });
    }
    void other_forms_are_refused()
    {
        QFETCH(Check, read);
        try {
            read();
            QFAIL("read without a failure");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("does not have the expected form")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestVersionLists)
#include "test_version_lists.moc"

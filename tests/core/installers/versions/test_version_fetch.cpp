// The version lists fetched from loopback stand-ins of each project's service: each
// list is fetched once per session, also when threads ask at the same time; a failure
// (no network, an error status, a body of another form) says so in plain words and is
// not kept, so a retry fetches again; missing builds and versions without a server
// download are named; Paper's service is told who is asking.

#include "core/base/error.h"
#include "core/installers/versions/fabric_versions.h"
#include "core/installers/versions/forge_versions.h"
#include "core/installers/versions/list_cache.h"
#include "core/installers/versions/neoforge_versions.h"
#include "core/installers/versions/paper_versions.h"
#include "core/installers/versions/purpur_versions.h"
#include "core/installers/versions/quilt_versions.h"
#include "core/installers/versions/vanilla_versions.h"
#include "core/net/http.h"
#include "version_routes.h"

#include <QTcpServer>
#include <QtTest>

using namespace Qt::StringLiterals;

#include <functional>
#include <thread>
#include <vector>

using namespace hy;
using namespace hy::installers;
using hy::test::HttpFake;
namespace routes = hy::test::version_routes;

using Fetch = std::function<qsizetype(http::Client&)>;
Q_DECLARE_METATYPE(Fetch)

namespace {

const QString OFFLINE_WORDS = QStringLiteral("Check that this computer is connected to the internet");

QString failure_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

quint16 closed_port()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost))
        qFatal("no free port");
    return s.serverPort(); // closed again when `s` goes
}

} // namespace

class TestVersionFetch : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QString m_offline_base;

private Q_SLOTS:
    void initTestCase()
    {
        routes::point_endpoints_at(m_fake);
        // Quilt's repository is a port where nothing listens: the computer is offline for it.
        m_offline_base = QStringLiteral("http://127.0.0.1:%1/repository/release").arg(closed_port());
        qputenv("HEARTHYARD_QUILT_MAVEN", m_offline_base.toUtf8());
    }

    void init()
    {
        m_fake.clear();
        routes::serve(m_fake);
        list_cache::clear();
    }

    void each_list_is_fetched_once_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fetch>("fetch");
        QTest::addColumn<qsizetype>("count");
        QTest::addRow("manifest") << routes::MANIFEST
                                  << Fetch([](auto& c) { return vanilla_versions::fetch_manifest(c).versions.size(); })
                                  << qsizetype(6);
        QTest::addRow("Paper versions") << "/v3/projects/paper/versions"
                                        << Fetch([](auto& c) { return paper_versions::fetch_versions(c).size(); })
                                        << qsizetype(5);
        QTest::addRow("Paper builds") << "/v3/projects/paper/versions/1.21.4/builds" << Fetch([](auto& c) {
            return paper_versions::fetch_builds(c, QStringLiteral("1.21.4")).size();
        }) << qsizetype(3);
        QTest::addRow("Purpur versions") << "/v2/purpur"
                                         << Fetch([](auto& c) { return purpur_versions::fetch_versions(c).size(); })
                                         << qsizetype(5);
        QTest::addRow("Purpur builds") << "/v2/purpur/1.21.4" << Fetch([](auto& c) {
            return purpur_versions::fetch_builds(c, QStringLiteral("1.21.4")).all.size();
        }) << qsizetype(3);
        QTest::addRow("Fabric games") << "/v2/versions/game"
                                      << Fetch([](auto& c) { return fabric_versions::fetch_game_versions(c).size(); })
                                      << qsizetype(5);
        QTest::addRow("Fabric loaders") << "/v2/versions/loader/1.21.4" << Fetch([](auto& c) {
            return fabric_versions::fetch_loader_versions(c, QStringLiteral("1.21.4")).size();
        }) << qsizetype(3);
        QTest::addRow("Fabric installers")
            << "/v2/versions/installer"
            << Fetch([](auto& c) { return fabric_versions::fetch_installer_versions(c).size(); }) << qsizetype(3);
        QTest::addRow("Quilt games") << "/v3/versions/game"
                                     << Fetch([](auto& c) { return quilt_versions::fetch_game_versions(c).size(); })
                                     << qsizetype(2);
        QTest::addRow("Quilt loaders") << "/v3/versions/loader/1.21.4" << Fetch([](auto& c) {
            return quilt_versions::fetch_loader_versions(c, QStringLiteral("1.21.4")).size();
        }) << qsizetype(3);
        QTest::addRow("Forge promotions")
            << routes::FORGE_PROMOTIONS << Fetch([](auto& c) { return forge_versions::fetch_promotions(c).size(); })
            << qsizetype(3);
        QTest::addRow("Forge builds") << routes::FORGE_MAVEN + u"/net/minecraftforge/forge/maven-metadata.xml"_s
                                      << Fetch([](auto& c) { return forge_versions::fetch_releases(c).size(); })
                                      << qsizetype(7);
        QTest::addRow("NeoForge builds") << routes::NEOFORGE_MAVEN + u"/net/neoforged/neoforge/maven-metadata.xml"_s
                                         << Fetch([](auto& c) { return neoforge_versions::fetch_releases(c).size(); })
                                         << qsizetype(7);
    }
    void each_list_is_fetched_once()
    {
        QFETCH(QString, path);
        QFETCH(Fetch, fetch);
        QFETCH(qsizetype, count);
        http::Client client;
        QCOMPARE(fetch(client), count);
        QCOMPARE(fetch(client), count);
        QCOMPARE(m_fake.hits(path), 1);
    }

    void threads_asking_together_share_one_fetch()
    {
        HttpFake::Body slow{QByteArray::fromStdString(routes::fabric_game().dump())};
        slow.piece = 16;
        slow.pause = std::chrono::milliseconds(20);
        m_fake.body(QStringLiteral("/v2/versions/game"), slow);
        std::vector<std::thread> threads;
        std::vector<qsizetype> sizes(4, -1);
        for (size_t i = 0; i < sizes.size(); ++i) {
            threads.emplace_back([&sizes, i] {
                try {
                    http::Client client;
                    sizes[i] = fabric_versions::fetch_game_versions(client).size();
                } catch (...) {
                }
            });
        }
        for (auto& t : threads)
            t.join();
        QCOMPARE(sizes, std::vector<qsizetype>(4, 5));
        QCOMPARE(m_fake.hits(QStringLiteral("/v2/versions/game")), 1);
    }

    void offline_is_said_plainly_and_retried()
    {
        http::Client client;
        const QString url = quilt_versions::installer_metadata_url();
        QVERIFY(url.startsWith(m_offline_base));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const QString msg = failure_of([&] { quilt_versions::fetch_installers(client); });
            QVERIFY2(msg.startsWith(QStringLiteral("Cannot get the list of Quilt versions. ") + OFFLINE_WORDS),
                     qPrintable(msg));
            QVERIFY2(msg.contains(url), qPrintable(msg)); // the client's own words follow
            QCOMPARE(list_cache::fetch_count(url), attempt);
        }
    }

    void failures_are_not_kept_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        QTest::addRow("an error status") << QByteArray("busy") << 503 << OFFLINE_WORDS;
        QTest::addRow("a page instead of JSON")
            << QByteArray("<html>Maintenance</html>") << 200 << QStringLiteral("does not have the expected form");
        QTest::addRow("JSON of another form")
            << QByteArray(R"({"error": "no"})") << 200 << QStringLiteral("does not have the expected form");
    }
    void failures_are_not_kept()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, words);
        const QString path = QStringLiteral("/v2/versions/installer");
        m_fake.json(path, body, status);
        http::Client client;
        const QString msg = failure_of([&] { fabric_versions::fetch_installer_versions(client); });
        QVERIFY2(msg.contains(QStringLiteral("Fabric")) && msg.contains(words), qPrintable(msg));
        // The service is back: the retry fetches and succeeds.
        m_fake.json(path, QByteArray::fromStdString(routes::fabric_installers().dump()));
        QCOMPARE(fabric_versions::fetch_installer_versions(client).size(), 3);
        QCOMPARE(m_fake.hits(path), 1);
    }

    void missing_builds_are_named()
    {
        http::Client client;
        QCOMPARE(paper_versions::fetch_build(client, QStringLiteral("1.21.4"), 231).sha256,
                 QString(64, QLatin1Char('b')));
        QCOMPARE(failure_of([&] { paper_versions::fetch_build(client, QStringLiteral("1.21.4"), 999); }),
                 QStringLiteral("Paper has no build 999 of version 1.21.4 that can be downloaded."));

        QCOMPARE(purpur_versions::fetch_build(client, QStringLiteral("1.21.4")).build, QStringLiteral("2400"));
        QCOMPARE(
            failure_of([&] { purpur_versions::fetch_build(client, QStringLiteral("1.21.4"), QStringLiteral("17")); }),
            QStringLiteral("Purpur has no build 17 of version 1.21.4 that can be downloaded."));
        // Listed, but the build failed: nothing to download.
        auto failed = routes::purpur_build(QStringLiteral("1.21.4"), QStringLiteral("2399"));
        failed["result"] = "FAILURE";
        m_fake.json(QStringLiteral("/v2/purpur/1.21.4/2399"), QByteArray::fromStdString(failed.dump()));
        QCOMPARE(
            failure_of([&] { purpur_versions::fetch_build(client, QStringLiteral("1.21.4"), QStringLiteral("2399")); }),
            QStringLiteral("Purpur has no build 2399 of version 1.21.4 that can be downloaded."));
        // A version the service does not know answers 404: a failure, named.
        const QString msg = failure_of([&] { paper_versions::fetch_build(client, QStringLiteral("9.9"), 1); });
        QVERIFY2(msg.contains(QStringLiteral("HTTP 404")), qPrintable(msg));
    }

    void paper_is_told_who_asks()
    {
        http::Client client;
        paper_versions::fetch_versions(client);
        const QByteArray agent = m_fake.last_header(QStringLiteral("/v3/projects/paper/versions"), "User-Agent");
        QCOMPARE(QString::fromUtf8(agent), http::user_agent());
        QVERIFY2(agent.startsWith("Hearthyard/") && agent.contains("(https://"), agent.constData());
    }

    void vanilla_server_downloads()
    {
        http::Client client;
        const auto manifest = vanilla_versions::fetch_manifest(client);
        const auto d = vanilla_versions::fetch_server_download(client, *vanilla_versions::find(manifest, u"1.20.4"_s));
        QCOMPARE(d.version, QStringLiteral("1.20.4"));
        QCOMPARE(d.java_major.value_or(0), 17);
        QCOMPARE(d.size, 54321);

        // A document that is not the one the manifest's SHA-1 names.
        m_fake.json(routes::version_document_path(QStringLiteral("1.16.5")),
                    QByteArray::fromStdString(routes::version_document(QStringLiteral("1.16.5"), 16).dump(2)));
        QCOMPARE(failure_of([&] {
                     vanilla_versions::fetch_server_download(client, *vanilla_versions::find(manifest, u"1.16.5"_s));
                 }),
                 QStringLiteral("The description of version 1.16.5 does not match its published SHA-1 checksum, so it "
                                "was not used. Try again later."));

        // A version whose document has no server download is not offered once chosen.
        auto entry = *vanilla_versions::find(manifest, QStringLiteral("1.2.5"));
        const QByteArray bare =
            QByteArray::fromStdString(routes::version_document(QStringLiteral("1.2.5"), 8, false).dump());
        m_fake.json(routes::version_document_path(QStringLiteral("1.2.5")), bare);
        entry.sha1 = QString::fromLatin1(QCryptographicHash::hash(bare, QCryptographicHash::Sha1).toHex());
        for (int i = 0; i < 2; ++i)
            QCOMPARE(failure_of([&] { vanilla_versions::fetch_server_download(client, entry); }),
                     QStringLiteral("Version 1.2.5 has no server download; choose another version."));
        QCOMPARE(m_fake.hits(routes::version_document_path(QStringLiteral("1.2.5"))), 1);
    }
};

QTEST_GUILESS_MAIN(TestVersionFetch)
#include "test_version_fetch.moc"

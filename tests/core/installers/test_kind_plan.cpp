// From a chosen kind and version to what its installer is given, against stand-ins of
// each project's lists: the build, its checksum and address, the Java it needs; a
// missing build or version named; no network said plainly.

#include "core/base/error.h"
#include "core/installers/kind_plan.h"
#include "core/installers/versions/list_cache.h"
#include "core/net/http.h"
#include "fakes/kind_downloads.h"
#include "version_routes.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace hy;
using namespace hy::installers;
using hy::test::HttpFake;

namespace {

QString failure_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestKindPlan : public QObject {
    Q_OBJECT
    std::unique_ptr<HttpFake> m_fake = std::make_unique<HttpFake>();
    test::KindDownloads m_served;

private Q_SLOTS:
    void initTestCase()
    {
        m_served = test::serve_kind_downloads(*m_fake);
        test::version_routes::point_endpoints_at(*m_fake);
    }

    void paper_takes_the_recommended_build()
    {
        http::Client client;
        const paper::Build b = kind_plan::paper_build(client, u"1.21.4"_s);
        QCOMPARE(b.game_version, u"1.21.4"_s);
        QCOMPARE(b.build, 231); // 232 is a beta
        QCOMPARE(b.file_name, u"paper-1.21.4-231.jar"_s);
        QCOMPARE(b.url, m_fake->url(u"/files/paper-1.21.4-231.jar"_s));
        const QByteArray jar = HttpFake::pattern(231, 4096);
        QCOMPARE(b.sha256, QString::fromLatin1(QCryptographicHash::hash(jar, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(b.size, std::optional<qint64>(jar.size()));
        QCOMPARE(b.java_major, 21);

        // A named build, and an older game version with its own Java.
        QCOMPARE(kind_plan::paper_build(client, u"1.21.4"_s, 230).build, 230);
        QCOMPARE(kind_plan::paper_build(client, u"1.20.4"_s).java_major, 17);
    }

    void purpur_and_fabric()
    {
        http::Client client;
        const purpur::Build p = kind_plan::purpur_build(client, u"1.21.4"_s);
        QCOMPARE(p.build, u"2400"_s);
        QCOMPARE(p.url, m_fake->url(u"/v2/purpur/1.21.4/2400/download"_s));
        QCOMPARE(p.md5, QString::fromLatin1(
                            QCryptographicHash::hash(HttpFake::pattern(2400, 3000), QCryptographicHash::Md5).toHex()));
        QCOMPARE(p.java_major, 21);

        const fabric::Build f = kind_plan::fabric_build(client, u"1.21.4"_s, std::nullopt);
        QCOMPARE(f.loader_version, u"0.16.10"_s); // 0.16.11 is not stable
        QCOMPARE(f.installer_version, u"1.0.2"_s);
        QCOMPARE(f.launcher_url, m_fake->url(u"/v2/versions/loader/1.21.4/0.16.10/1.0.2/server/jar"_s));
        QVERIFY(!f.server); // the installer takes the game's jar from the manifest
        QCOMPARE(kind_plan::fabric_build(client, u"1.21.4"_s, u"0.16.9"_s).loader_version, u"0.16.9"_s);
    }

    void resolve_fills_only_what_is_missing()
    {
        http::Client client;
        InstallParams params;
        params.kind = u"fabric"_s;
        params.mc_version = u"1.21.4"_s;
        params.loader_version = u"0.16.9"_s;
        kind_plan::resolve(client, params);
        QVERIFY(params.fabric);
        QCOMPARE(params.fabric->loader_version, u"0.16.9"_s);

        InstallParams vanilla;
        vanilla.kind = u"vanilla"_s;
        kind_plan::resolve(client, vanilla);
        QVERIFY(!vanilla.paper && !vanilla.purpur && !vanilla.fabric);
    }

    // The lists the wizard offers: newest first, the newest release to preselect.
    void lists_and_their_preselection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("preselected");
        QTest::addRow("vanilla") << u"vanilla"_s << u"25w02a"_s << u"1.21.4"_s;
        QTest::addRow("paper") << u"paper"_s << u"1.21.10"_s << u"1.21.10"_s;
        QTest::addRow("fabric") << u"fabric"_s << u"25w02a"_s << u"1.21.4"_s;
        QTest::addRow("purpur") << u"purpur"_s << u"1.21.4"_s << u"1.21.4"_s;
    }

    void lists_and_their_preselection()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, preselected);
        http::Client client;
        const auto versions = kind_plan::game_versions(client, kind);
        QVERIFY(!versions.isEmpty());
        QCOMPARE(versions.first().id, first);
        QCOMPARE(versions[kind_plan::newest_release(versions)].id, preselected);
    }

    void missing_builds_and_versions_are_named_data()
    {
        QTest::addColumn<std::function<void(http::Client&)>>("plan");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("paper build") << std::function<void(http::Client&)>([](http::Client& c) {
            kind_plan::paper_build(c, u"1.21.4"_s, 999);
        }) << QStringList{u"999"_s, u"1.21.4"_s};
        QTest::addRow("purpur build") << std::function<void(http::Client&)>([](http::Client& c) {
            kind_plan::purpur_build(c, u"1.21.4"_s, u"1"_s);
        }) << QStringList{u"1.21.4"_s};
        QTest::addRow("paper version") << std::function<void(http::Client&)>([](http::Client& c) {
            kind_plan::paper_build(c, u"1.7.10"_s);
        }) << QStringList{u"Paper"_s, u"1.7.10"_s};
        QTest::addRow("fabric version") << std::function<void(http::Client&)>([](http::Client& c) {
            kind_plan::fabric_build(c, u"1.99"_s, std::nullopt);
        }) << QStringList{u"Fabric"_s, u"1.99"_s};
    }

    void missing_builds_and_versions_are_named()
    {
        QFETCH(std::function<void(http::Client&)>, plan);
        QFETCH(QStringList, words);
        http::Client client;
        const QString failure = failure_of([&] { plan(client); });
        QVERIFY(!failure.isEmpty());
        for (const QString& w : words)
            QVERIFY2(failure.contains(w), qPrintable(failure));
    }

    // Last: the services go away, and nothing kept from before answers for them.
    void offline_is_said_plainly()
    {
        m_fake.reset();
        list_cache::clear();
        http::Client client;
        for (const QString& kind : {u"paper"_s, u"purpur"_s, u"fabric"_s}) {
            InstallParams params;
            params.kind = kind;
            params.mc_version = u"1.21.4"_s;
            const QString failure = failure_of([&] { kind_plan::resolve(client, params); });
            QVERIFY2(failure.contains(u"internet"_s), qPrintable(failure));
        }
    }
};

QTEST_GUILESS_MAIN(TestKindPlan)
#include "test_kind_plan.moc"

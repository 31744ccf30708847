// Endpoint settings taken from the environment (read once per process, so every
// variable is set before the first read).

#include "core/base/endpoints.h"

#include <QtTest>

using namespace hy;

class TestEndpoints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HEARTHYARD_ADOPTIUM_API", " http://127.0.0.1:1234/api/ ");
        qputenv("HEARTHYARD_PLAYIT_EXE_URL", "http://127.0.0.1:1234/assets/");
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES", "http://127.0.0.1:1/a, ,http://127.0.0.1:2/ip ,");
        qputenv("HEARTHYARD_MANIFEST_URL", "");
    }

    void overrides_and_defaults()
    {
        QCOMPARE(
            endpoints::jre_url(25, platform::PlatformProfile::windows()),
            QStringLiteral(
                "http://127.0.0.1:1234/api/v3/binary/latest/25/ga/windows/x64/jre/hotspot/normal/eclipse?project=jdk"));
        QCOMPARE(endpoints::playit_exe_url(platform::PlatformProfile::linux()),
                 QStringLiteral("http://127.0.0.1:1234/assets/playit-linux-amd64"));
        QCOMPARE(endpoints::public_ip_services(),
                 (QStringList{QStringLiteral("http://127.0.0.1:1/a"), QStringLiteral("http://127.0.0.1:2/ip")}));
        // An empty variable keeps the default.
        QCOMPARE(endpoints::manifest_url(),
                 QStringLiteral("https://piston-meta.mojang.com/mc/game/version_manifest_v2.json"));
        // Read once: later changes do not count.
        qputenv("HEARTHYARD_ADOPTIUM_API", "http://127.0.0.1:9");
        QVERIFY(endpoints::adoptium_api().startsWith(QStringLiteral("http://127.0.0.1:1234")));
    }
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "test_endpoints.moc"

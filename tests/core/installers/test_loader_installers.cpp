// The installers that run a loader's own installer (Forge, NeoForge, Quilt) against the
// HTTP fake, with a runtime whose java plays those installers: the downloads and runs
// each one refuses, leaving nothing in the folder that could be started, and an
// installer that is stopped or runs too long.

#include "core/installers/forge.h"
#include "core/installers/loader_installer.h"
#include "core/installers/neoforge.h"
#include "core/installers/quilt.h"
#include "core/server/pack_start.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/runtime_routes.h"
#include "installer_fixture.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace hy::installers;
using hy::test::failure_of;
using hy::test::HttpFake;

namespace {

enum class Sums { Good, Wrong, Missing };

QString hex(const QByteArray& data, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex());
}

} // namespace

Q_DECLARE_METATYPE(Sums)

class TestLoaderInstallers : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QTemporaryDir m_root;
    int m_count = 0;

    QString new_server_dir() { return m_root.filePath(QStringLiteral("servers/l%1").arg(++m_count)); }

    // Serves an installer of `kind` with the content `jar` and its checksum files;
    // returns where it is.
    loader_installer::Download serve_installer(const QString& kind, const QByteArray& jar, Sums sums)
    {
        const QString path =
            kind == QLatin1String("forge") ? QStringLiteral("/forge/1.20.1-47.3.0/forge-1.20.1-47.3.0-installer.jar")
            : kind == QLatin1String("old forge")
                ? QStringLiteral("/forge/1.16.5-36.2.39/forge-1.16.5-36.2.39-installer.jar")
            : kind == QLatin1String("neoforge") ? QStringLiteral("/neoforge/21.1.77/neoforge-21.1.77-installer.jar")
                                                : QStringLiteral("/quilt/0.9.2/quilt-installer-0.9.2.jar");
        m_fake.body(path, jar);
        if (sums != Sums::Missing) {
            const QByteArray served = sums == Sums::Good ? jar : jar + "changed on the way";
            m_fake.body(path + QStringLiteral(".sha256"), hex(served, QCryptographicHash::Sha256).toUtf8());
            m_fake.body(path + QStringLiteral(".sha1"), hex(served, QCryptographicHash::Sha1).toUtf8());
        }
        const QString url = m_fake.url(path);
        return {url, url + QStringLiteral(".sha256"), url + QStringLiteral(".sha1")};
    }

    static InstallResult install(const QString& kind, const QString& dir, const loader_installer::Download& download,
                                 const loader_installer::RunLimits& limits = {}, const ProgressFn& progress = {})
    {
        if (kind == QLatin1String("forge")) {
            return forge::install_forge(
                dir, 2, true,
                {QStringLiteral("1.20.1"), QStringLiteral("47.3.0"), QStringLiteral("1.20.1-47.3.0"), download},
                progress, limits);
        }
        if (kind == QLatin1String("old forge")) {
            return forge::install_forge(
                dir, 2, true,
                {QStringLiteral("1.16.5"), QStringLiteral("36.2.39"), QStringLiteral("1.16.5-36.2.39"), download},
                progress, limits);
        }
        if (kind == QLatin1String("neoforge")) {
            return neoforge::install_neoforge(
                dir, 2, true, {QStringLiteral("1.21.1"), QStringLiteral("21.1.77"), download}, progress, limits);
        }
        return quilt::install_quilt(dir, 2, true, {QStringLiteral("1.21.4"), QStringLiteral("0.27.1"), download},
                                    progress, limits);
    }

    // Nothing the pack start or a person could start is left, nor the installer.
    static void verify_nothing_runnable(const QString& dir)
    {
        QCOMPARE(pack_start::plan(dir).kind, pack_start::Plan::Kind::Nothing);
        const QStringList left =
            QDir(dir).entryList({QStringLiteral("*.jar"), QStringLiteral("run.*"), QStringLiteral("*.log"),
                                 QStringLiteral("eula.txt"), QStringLiteral("user_jvm_args.txt")},
                                QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::point_endpoints_at(m_fake);
        const auto& profile = platform::PlatformProfile::host();
        for (const int major : {8, 17, 21})
            test::serve_runtime(m_fake, profile, major, test::runtime_archive(profile, test::fake_java_stub()));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("jar");
        QTest::addColumn<Sums>("sums");
        QTest::addColumn<QStringList>("message"); // parts the message must have
        const QByteArray good = "fake installer\n";
        const QString forge = QStringLiteral("forge-1.20.1-47.3.0-installer.jar");
        const QString quilt = QStringLiteral("quilt-installer-0.9.2.jar");
        const QString neoforge = QStringLiteral("neoforge-21.1.77-installer.jar");
        QTest::newRow("forge, bad checksum")
            << "forge" << good << Sums::Wrong
            << QStringList{forge + QStringLiteral(" no coincide"), QStringLiteral("SHA-256")};
        QTest::newRow("quilt, bad checksum")
            << "quilt" << good << Sums::Wrong << QStringList{quilt + QStringLiteral(" no coincide")};
        QTest::newRow("neoforge, no checksum file")
            << "neoforge" << good << Sums::Missing
            << QStringList{neoforge + QStringLiteral(" was not installed"), neoforge + QStringLiteral(".sha256"),
                           neoforge + QStringLiteral(".sha1")};
        QTest::newRow("forge, installer fails: its last lines quoted")
            << "forge" << QByteArray("mode=fail\n") << Sums::Good
            << QStringList{forge + QStringLiteral(" failed (exit code 1)"),
                           QStringLiteral("Failed to validate certificates"),
                           QStringLiteral("There was an error during installation")};
        QTest::newRow("quilt, installer fails after fetching the game's jar")
            << "quilt" << QByteArray("mode=fail\n") << Sums::Good
            << QStringList{quilt + QStringLiteral(" failed (exit code 1)"), QStringLiteral("UnknownHostException")};
        QTest::newRow("neoforge, installer leaves no start files")
            << "neoforge" << QByteArray("mode=nothing\n") << Sums::Good
            << QStringList{neoforge + QStringLiteral(" ended without writing run.sh")};
        QTest::newRow("old forge leaves only the game's jar")
            << "old forge" << QByteArray("mode=nothing\n") << Sums::Good
            << QStringList{QStringLiteral("ended without writing forge-1.16.5-36.2.39.jar")};
        QTest::newRow("quilt leaves no launcher")
            << "quilt" << QByteArray("mode=nothing\n") << Sums::Good
            << QStringList{quilt + QStringLiteral(" ended without writing quilt-server-launch.jar")};
    }

    // Each refusal names the file and leaves nothing to start.
    void refused()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, jar);
        QFETCH(Sums, sums);
        QFETCH(QStringList, message);
        const auto download = serve_installer(kind, jar, sums);
        const QString dir = new_server_dir();
        const QString failure = failure_of([&] { install(kind, dir, download); });
        for (const QString& part : message)
            QVERIFY2(failure.contains(part), qPrintable(failure));
        verify_nothing_runnable(dir);
    }

    void ended_early_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("message");
        QTest::newRow("stopped") << true << "forge-1.20.1-47.3.0-installer.jar was stopped before it had finished";
        QTest::newRow("too slow") << false << "forge-1.20.1-47.3.0-installer.jar was still running after 1 minutes";
    }

    // An installer that hangs is ended (not waited for) when the installation is
    // stopped or its time is up, and leaves nothing to start.
    void ended_early()
    {
        QFETCH(bool, stop);
        QFETCH(QString, message);
        const auto download = serve_installer(QStringLiteral("forge"), "mode=hang\n", Sums::Good);
        const QString dir = new_server_dir();
        bool running = false;
        loader_installer::RunLimits limits;
        if (stop)
            limits.should_stop = [&] { return running; };
        else
            limits.timeout = std::chrono::milliseconds(800);
        const ProgressFn progress = [&](const Progress& p) {
            running = running || p.detail == QStringLiteral("Considering minecraft server jar");
        };
        QElapsedTimer timer;
        timer.start();
        const QString failure = failure_of([&] { install(QStringLiteral("forge"), dir, download, limits, progress); });
        QVERIFY2(failure.contains(message), qPrintable(failure));
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        verify_nothing_runnable(dir);
    }

    void checksum_text_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("digest");
        const QByteArray sha1 = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
        QTest::newRow("digest alone") << sha1 << QString::fromLatin1(sha1);
        QTest::newRow("upper case, line break") << sha1.toUpper() + "\r\n" << QString::fromLatin1(sha1);
        QTest::newRow("followed by the file name") << sha1 + "  forge-installer.jar\n" << QString::fromLatin1(sha1);
        QTest::newRow("too short") << sha1.left(39) << QString();
        QTest::newRow("not hex") << QByteArray(sha1).replace('d', 'g') << QString();
        QTest::newRow("an error page") << QByteArray("<html>404 Not Found</html>") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void checksum_text()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, digest);
        QCOMPARE(loader_installer::_checksum_of(body, QCryptographicHash::Sha1), digest);
    }
};

QTEST_GUILESS_MAIN(TestLoaderInstallers)
#include "test_loader_installers.moc"

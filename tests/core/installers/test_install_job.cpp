// The installation job without a window: which installer runs, its reports in order,
// exactly one of finished_ok and failed, and a stop taking effect at the next report.

#include "core/installers/install_job.h"
#include "core/installers/java_runtime.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/runtime_routes.h"
#include "installer_fixture.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;
using installers::InstallerThread;
using installers::InstallParams;
using installers::Progress;

namespace {

struct Run {
    QStringList reports; // "step fraction"
    int finished = 0;
    int failures = 0;
    QString failure;
};

// Runs the job to its end, with a stop asked for before it starts when `stop`.
Run run_job(const InstallParams& params, bool stop = false)
{
    Run run;
    InstallerThread job(params);
    QObject::connect(
        &job, &InstallerThread::progress, &job,
        [&](const Progress& p) { run.reports << u"%1 %2"_s.arg(p.step).arg(p.fraction); }, Qt::QueuedConnection);
    QObject::connect(
        &job, &InstallerThread::finished_ok, &job, [&] { ++run.finished; }, Qt::QueuedConnection);
    QObject::connect(
        &job, &InstallerThread::failed, &job,
        [&](const QString& m) {
            ++run.failures;
            run.failure = m;
        },
        Qt::QueuedConnection);
    if (stop)
        job.request_stop();
    job.start();
    if (!job.wait(30000))
        qFatal("the installation did not end");
    QCoreApplication::processEvents(); // the queued reports arrive
    return run;
}

} // namespace

class TestInstallJob : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    test::HttpFake m_fake;
    QString m_closed_url; // a loopback address nobody listens on

    // A server pack on disk and a folder whose portable runtime is already there, so
    // that the pack installs without a download.
    InstallParams pack(const QString& name)
    {
        const QString zip = m_tmp.filePath(name + u".zip"_s);
        test::write_file(zip, test::build_archive(test::ArchiveFormat::Zip,
                                                  {{test::ArchiveEntry::File, "start.sh", "#!/bin/sh\n", {}, 0755}}));
        InstallParams p;
        p.server_dir = m_tmp.filePath(name);
        p.kind = u"modpack"_s;
        p.ram_gb = 4;
        p.zip_path = zip;
        test::write_file(QDir(p.server_dir).filePath(u"runtime/java/bin/java"_s), "#!/bin/sh\n");
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_closed_url = u"http://127.0.0.1:%1/manifest.json"_s.arg(probe.serverPort());
        probe.close();
        qputenv("HEARTHYARD_MANIFEST_URL", m_closed_url.toUtf8());
        for (const char* api : {"HEARTHYARD_PAPER_API", "HEARTHYARD_PURPUR_API", "HEARTHYARD_FABRIC_META"})
            qputenv(api, m_closed_url.toUtf8());
        // Read once per process: every runtime of these tests is served here.
        qputenv("HEARTHYARD_ADOPTIUM_API", m_fake.base().toUtf8());
    }

    // A pack for a game that needs a newer Java than its folder holds: the runtime is
    // replaced once the new one is downloaded and verified, the old one kept aside; a
    // download that fails leaves the old one in place.
    void a_runtime_is_replaced_by_a_newer_one()
    {
        const auto profile = platform::PlatformProfile::host();
        test::RuntimeShape shape;
        shape.top = "jdk-25.0.1+8-jre";
        shape.version = "25.0.1";
        test::serve_runtime(m_fake, profile, 25, test::runtime_archive(profile, test::fake_java_stub(), shape));
        InstallParams p;
        p.server_dir = m_tmp.filePath(u"upgrade"_s);
        p.kind = u"runtime"_s;
        test::write_file(QDir(p.server_dir).filePath(u"runtime/java/jdk-21.0.5+11-jre/bin/java"_s), "#!/bin/sh\n");
        test::write_file(QDir(p.server_dir).filePath(u"runtime/java/jdk-21.0.5+11-jre/release"_s),
                         "IMPLEMENTOR=\"Eclipse Adoptium\"\nJAVA_VERSION=\"21.0.5\"\n");
        QCOMPARE(installers::java_runtime::installed_major(p.server_dir).value_or(0), 21);

        p.java_major = 17; // not served: the download fails
        Run run = run_job(p);
        QCOMPARE(run.failures, 1);
        QCOMPARE(installers::java_runtime::installed_major(p.server_dir).value_or(0), 21);

        p.java_major = 25;
        run = run_job(p);
        QVERIFY2(run.finished == 1, qPrintable(run.failure));
        QCOMPARE(installers::java_runtime::installed_major(p.server_dir).value_or(0), 25);
        const QStringList aside = QDir(p.server_dir + u"/deleted"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo::exists(p.server_dir + u"/deleted/"_s + aside[0] + u"/jdk-21.0.5+11-jre/release"_s));
    }

    void a_pack_installs_and_finishes_once()
    {
        const Run run = run_job(pack(u"ok"_s));
        QCOMPARE(run.reports, (QStringList{u"zip 0.05"_s, u"pack 0.1"_s, u"config 0.55"_s, u"done 1"_s}));
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.failures, 0);
    }

    void failures_end_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("zip"); // invalid: none given
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("failure"); // the start of it
        QTest::addRow("modpack, no ZIP") << u"modpack"_s << QVariant() << QStringList()
                                         << u"Missing zip_path for modpack"_s;
        QTest::addRow("modpack, empty ZIP path")
            << u"modpack"_s << QVariant(QString()) << QStringList() << u"Missing zip_path for modpack"_s;
        QTest::addRow("any other kind is a pack")
            << u"bmc5"_s << QVariant() << QStringList() << u"Missing zip_path for modpack"_s;
        QTest::addRow("a ZIP that is not there")
            << u"modpack"_s << QVariant(u"/nonexistent/pack.zip"_s) << QStringList() << u"ZIP no encontrado: "_s;
        // The vanilla installer runs: its first step, then the manifest cannot be had.
        QTest::addRow("vanilla") << u"vanilla"_s << QVariant() << QStringList{u"manifest 0.02"_s} << QString();
        // The kinds that install one build are not taken for packs without it: the
        // build is looked up first, and here its project cannot be reached.
        for (const QString& kind : {u"paper"_s, u"purpur"_s, u"fabric"_s}) {
            QTest::addRow("%s without its build", qPrintable(kind))
                << kind << QVariant() << QStringList{u"plan 0.01"_s} << QString();
        }
        // The loaders' installers are not looked up yet: without a build they refuse.
        for (const QString& kind : {u"quilt"_s, u"forge"_s, u"neoforge"_s}) {
            QTest::addRow("%s without its build", qPrintable(kind))
                << kind << QVariant() << QStringList()
                << u"The installation was started without the build to install"_s;
        }
    }

    void failures_end_once()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, zip);
        QFETCH(QStringList, reports);
        QFETCH(QString, failure);
        InstallParams p;
        p.server_dir = m_tmp.filePath(u"f-"_s + QString::fromLatin1(QTest::currentDataTag()));
        p.kind = kind;
        if (zip.isValid())
            p.zip_path = zip.toString();
        const Run run = run_job(p);
        QCOMPARE(run.reports, reports);
        QCOMPARE(run.finished, 0);
        QCOMPARE(run.failures, 1);
        QVERIFY2(!run.failure.isEmpty() && run.failure.startsWith(failure), qPrintable(run.failure));
    }

    // A stop asked for before the first report ends the job there: nothing is reported
    // and nothing of the pack is extracted.
    void a_stop_ends_at_the_next_report()
    {
        const InstallParams p = pack(u"stopped"_s);
        const Run run = run_job(p, true);
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.finished, 0);
        QCOMPARE(run.failures, 1);
        QCOMPARE(run.failure, InstallerThread::stopped_text());
        QVERIFY(!QFile::exists(QDir(p.server_dir).filePath(u"start.sh"_s)));
    }

    // A stop asked for while a loader's installer runs (one that would hang for a
    // minute; the stop comes with its last line) ends that installer at once, and the
    // job with the stop's own text.
    void a_stop_ends_a_running_loader_installer()
    {
        const auto& profile = platform::PlatformProfile::host();
        test::serve_runtime(m_fake, profile, 17, test::runtime_archive(profile, test::fake_java_stub()));
        const QByteArray jar = "mode=hang\n";
        const QString path = u"/forge/forge-1.20.1-47.3.0-installer.jar"_s;
        m_fake.body(path, jar);
        m_fake.body(path + u".sha1"_s, QCryptographicHash::hash(jar, QCryptographicHash::Sha1).toHex());
        InstallParams p;
        p.server_dir = m_tmp.filePath(u"hanging"_s);
        p.kind = u"forge"_s;
        const QString url = m_fake.url(path);
        p.forge = installers::forge::Build{u"1.20.1"_s, u"47.3.0"_s, u"1.20.1-47.3.0"_s, {url, {}, url + u".sha1"_s}};
        InstallerThread job(p);
        QString failure;
        QObject::connect(
            &job, &InstallerThread::progress, &job,
            [&](const Progress& r) {
                if (r.detail == u"Considering minecraft server jar"_s)
                    job.request_stop();
            },
            Qt::DirectConnection);
        QObject::connect(
            &job, &InstallerThread::failed, &job, [&](const QString& m) { failure = m; }, Qt::DirectConnection);
        QElapsedTimer timer;
        timer.start();
        job.start();
        QVERIFY(job.wait(30000));
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(failure, InstallerThread::stopped_text());
        QVERIFY(!QFile::exists(QDir(p.server_dir).filePath(u"forge-1.20.1-47.3.0-installer.jar"_s)));
    }
};

QTEST_GUILESS_MAIN(TestInstallJob)
#include "test_install_job.moc"

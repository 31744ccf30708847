// Servers installed from the fake outside services, then run through the registry:
// a vanilla server, a Paper, Purpur and Fabric server, Forge, NeoForge and Quilt
// servers set up by their own installers (played by the fake game server), and a
// server pack. The console
// reaches the ring, the server answers "list" (and the status ping), and it stops.

#include "core/base/text_io.h"
#include "core/installers/fabric.h"
#include "core/installers/forge.h"
#include "core/installers/modpack_zip.h"
#include "core/installers/neoforge.h"
#include "core/installers/paper.h"
#include "core/installers/purpur.h"
#include "core/installers/quilt.h"
#include "core/installers/vanilla.h"
#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/pack_start.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/outside_world.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

class TestInstallAndRun : public QObject {
    Q_OBJECT

    test::HttpFake m_fake;

private Q_SLOTS:
    void initTestCase()
    {
        test::apply_env(test::serve_outside_world(m_fake, test::fake_server_program(),
                                                  test::sleeper_copy(QStringLiteral("agent"))));
    }

    void installed_server_runs_answers_and_stops()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("servers/0123456789"));
        const auto result = installers::vanilla::install_vanilla(dir, 2, true, std::nullopt, [](const auto&) {});
        QCOMPARE(result.first().second, QStringLiteral("1.21.4"));

        // The installer writes the default ports; give this run free ones.
        const int game = test::free_port(), rcon = test::free_port();
        QString props = text_io::read_text_lossy(dir + QStringLiteral("/server.properties"));
        props.replace(QStringLiteral("server-port=25565"), QStringLiteral("server-port=%1").arg(game));
        props.replace(QStringLiteral("rcon.port=25575"), QStringLiteral("rcon.port=%1").arg(rcon));
        text_io::write_text(dir + QStringLiteral("/server.properties"), props);
        const QString password = text_io::read_ascii(dir + QStringLiteral("/rcon_password.txt"));
        QCOMPARE(password.size(), 24);

        const auto row = runtime::REGISTRY.start(QStringLiteral("0123456789"), QStringLiteral("vanilla"), dir, 2);
        QVERIFY(test::wait_until(
            [&] { return row->log.copy().join(QLatin1Char('\n')).contains(QStringLiteral("Done (")); }));
        QVERIFY(test::wait_until([&] { return test::port_answers(rcon); }));

        const auto proc = launch::find_server_proc(dir);
        QVERIFY(proc && proc->is_running());
        const QString list =
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), rcon, password, QStringLiteral("list"));
        QVERIFY2(list.contains(QStringLiteral("players online:")), qPrintable(list));
        const auto status = mc_control::query_status(QStringLiteral("127.0.0.1"), game);
        QCOMPARE(status.online, std::optional<int>(0));
        QVERIFY(status.max.has_value());

        server_stop::stop_and_drop(QStringLiteral("0123456789"), dir);
        QVERIFY(!proc->is_running());
        QVERIFY(runtime::REGISTRY.list_running_ids().isEmpty());
        QVERIFY(test::wait_until([&] { return row->output_ended.load(); }));
    }

    void installed_kind_runs_answers_and_stops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("paper") << "paper";
        QTest::newRow("purpur") << "purpur";
        QTest::newRow("fabric") << "fabric";
    }

    // Each kind's folder starts unattended like a vanilla one (the runtime's java on
    // server.jar), answers, and saves its world as it stops.
    void installed_kind_runs_answers_and_stops()
    {
        QFETCH(QString, kind);
        const QByteArray jar = "fake " + kind.toUtf8() + " server jar\n";
        const auto sum = [&](QCryptographicHash::Algorithm a) {
            return QString::fromLatin1(QCryptographicHash::hash(jar, a).toHex());
        };
        QTemporaryDir tmp;
        const QString id = kind + QStringLiteral("0123456");
        const QString dir = tmp.filePath(QStringLiteral("servers/") + id);
        const installers::ProgressFn quiet = [](const auto&) {};
        if (kind == QLatin1String("paper")) {
            m_fake.body(QStringLiteral("/paper/paper-1.21.4-231.jar"), jar);
            installers::paper::install_paper(dir, 2, true,
                                             {QStringLiteral("1.21.4"),
                                              231,
                                              m_fake.url(QStringLiteral("/paper/paper-1.21.4-231.jar")),
                                              {},
                                              sum(QCryptographicHash::Sha256),
                                              jar.size(),
                                              21},
                                             quiet);
        } else if (kind == QLatin1String("purpur")) {
            m_fake.body(QStringLiteral("/purpur/1.21.4/2416/download"), jar);
            installers::purpur::install_purpur(dir, 2, true,
                                               {QStringLiteral("1.21.4"), QStringLiteral("2416"),
                                                m_fake.url(QStringLiteral("/purpur/1.21.4/2416/download")),
                                                sum(QCryptographicHash::Md5), 21},
                                               quiet);
        } else {
            const QByteArray launcher =
                test::build_archive(test::ArchiveFormat::Zip, {{test::ArchiveEntry::File,
                                                                "install.properties",
                                                                "fabric-loader-version=0.16.9\ngame-version=1.21.4\n",
                                                                {},
                                                                0644}});
            m_fake.body(QStringLiteral("/fabric/server/jar"), launcher);
            installers::fabric::install_fabric(dir, 2, true,
                                               {QStringLiteral("1.21.4"), QStringLiteral("0.16.9"),
                                                QStringLiteral("1.0.1"),
                                                m_fake.url(QStringLiteral("/fabric/server/jar")), std::nullopt},
                                               quiet);
            QVERIFY(QFileInfo::exists(dir + QStringLiteral("/.fabric/server/1.21.4-server.jar")));
        }

        const int game = test::free_port(), rcon = test::free_port();
        QString props = text_io::read_text_lossy(dir + QStringLiteral("/server.properties"));
        props.replace(QStringLiteral("server-port=25565"), QStringLiteral("server-port=%1").arg(game));
        props.replace(QStringLiteral("rcon.port=25575"), QStringLiteral("rcon.port=%1").arg(rcon));
        text_io::write_text(dir + QStringLiteral("/server.properties"), props);
        const QString password = text_io::read_ascii(dir + QStringLiteral("/rcon_password.txt"));

        const auto row = runtime::REGISTRY.start(id, QStringLiteral("vanilla"), dir, 2);
        const auto console = [&] { return row->log.copy().join(QLatin1Char('\n')); };
        QVERIFY2(test::wait_until([&] { return console().contains(QStringLiteral("Done (")); }), qPrintable(console()));
        QVERIFY(console().contains(QStringLiteral("jar ") + dir + QStringLiteral("/server.jar")));
        QVERIFY(test::wait_until([&] { return test::port_answers(rcon); }));
        const QString list =
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), rcon, password, QStringLiteral("list"));
        QVERIFY2(list.contains(QStringLiteral("players online:")), qPrintable(list));
        QCOMPARE(mc_control::query_status(QStringLiteral("127.0.0.1"), game).online, std::optional<int>(0));

        const auto proc = launch::find_server_proc(dir);
        QVERIFY(proc && proc->is_running());
        server_stop::stop_and_drop(id, dir);
        QVERIFY(!proc->is_running());
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/world/stop-saved.txt")));
        QVERIFY(runtime::REGISTRY.list_running_ids().isEmpty());
    }

    void installed_loader_runs_answers_and_stops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("maven_path"); // the installer on the fake, below /maven/
        QTest::addColumn<QString>("start");      // what the pack start runs
        QTest::addColumn<QString>("java");       // what the fake game server says it was given
        // Forge's repository serves the SHA-1 file only here: the SHA-256 one is tried first.
        QTest::newRow("forge 1.20.1") << "forge"
                                      << "net/minecraftforge/forge/1.20.1-47.3.0/forge-1.20.1-47.3.0-installer.jar"
                                      << "run.sh"
                                      << "main class cpw.mods.bootstraplauncher.BootstrapLauncher";
        QTest::newRow("forge 1.16.5 starts from its universal jar")
            << "forge"
            << "net/minecraftforge/forge/1.16.5-36.2.39/forge-1.16.5-36.2.39-installer.jar"
            << "forge-1.16.5-36.2.39.jar"
            << "forge-1.16.5-36.2.39.jar";
        QTest::newRow("neoforge 21.1") << "neoforge"
                                       << "net/neoforged/neoforge/21.1.77/neoforge-21.1.77-installer.jar"
                                       << "run.sh"
                                       << "main class cpw.mods.bootstraplauncher.BootstrapLauncher";
        QTest::newRow("quilt") << "quilt"
                               << "org/quiltmc/quilt-installer/0.9.2/quilt-installer-0.9.2.jar"
                               << "quilt-server-launch.jar"
                               << "quilt-server-launch.jar";
    }

    // A loader's own installer (run with the server's runtime, whose java here is the
    // fake game server) leaves a folder that starts unattended through the pack start,
    // with the memory setting, answers, and saves its world as it stops.
    void installed_loader_runs_answers_and_stops()
    {
        QFETCH(QString, kind);
        QFETCH(QString, maven_path);
        QFETCH(QString, start);
        QFETCH(QString, java);
        const QByteArray jar = "fake " + kind.toUtf8() + " installer\n";
        const QString url = m_fake.url(QStringLiteral("/maven/") + maven_path);
        m_fake.body(QStringLiteral("/maven/") + maven_path, jar);
        const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(jar, QCryptographicHash::Sha256).toHex());
        const QString sha1 = QString::fromLatin1(QCryptographicHash::hash(jar, QCryptographicHash::Sha1).toHex());
        // A checksum file may name the file after the digest.
        m_fake.body(QStringLiteral("/maven/") + maven_path + QStringLiteral(".sha256"),
                    (sha256 + QStringLiteral("  ") + QFileInfo(maven_path).fileName() + QStringLiteral("\n")).toUtf8());
        m_fake.body(QStringLiteral("/maven/") + maven_path + QStringLiteral(".sha1"), sha1.toUtf8());
        if (kind == QLatin1String("forge"))
            m_fake.remove(QStringLiteral("/maven/") + maven_path + QStringLiteral(".sha256"));
        const installers::loader_installer::Download download{url, url + QStringLiteral(".sha256"),
                                                              url + QStringLiteral(".sha1")};

        QTemporaryDir tmp;
        const QString id = kind + QStringLiteral("0123456");
        const QString dir = tmp.filePath(QStringLiteral("servers/") + id);
        QStringList lines;
        const installers::ProgressFn note = [&](const installers::Progress& p) {
            if (p.step == QLatin1String("installer"))
                lines << p.detail;
        };
        installers::InstallResult result;
        if (kind == QLatin1String("forge")) {
            const QString maven = maven_path.section(QLatin1Char('/'), 3, 3);
            result = installers::forge::install_forge(
                dir, 2, true,
                {maven.section(QLatin1Char('-'), 0, 0), maven.section(QLatin1Char('-'), 1), maven, download}, note);
        } else if (kind == QLatin1String("neoforge")) {
            result = installers::neoforge::install_neoforge(
                dir, 2, true, {QStringLiteral("1.21.1"), QStringLiteral("21.1.77"), download}, note);
        } else {
            result = installers::quilt::install_quilt(
                dir, 2, true, {QStringLiteral("1.21.4"), QStringLiteral("0.27.1"), download}, note);
        }
        QCOMPARE(result.value(3).first, QStringLiteral("start"));
        QCOMPARE(result.value(3).second, start);
        QCOMPARE(pack_start::plan(dir).file, start);
        // The installer's output reached the reports; the installer and its log are gone.
        QVERIFY2(lines.contains(kind == QLatin1String("quilt") ? QStringLiteral("Server installed")
                                                               : QStringLiteral("The server installed successfully")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(QDir(dir).entryList({QStringLiteral("*installer*")}, QDir::Files).isEmpty());

        const int game = test::free_port(), rcon = test::free_port();
        QString props = text_io::read_text_lossy(dir + QStringLiteral("/server.properties"));
        props.replace(QStringLiteral("server-port=25565"), QStringLiteral("server-port=%1").arg(game));
        props.replace(QStringLiteral("rcon.port=25575"), QStringLiteral("rcon.port=%1").arg(rcon));
        text_io::write_text(dir + QStringLiteral("/server.properties"), props);
        const QString password = text_io::read_ascii(dir + QStringLiteral("/rcon_password.txt"));

        const auto row = runtime::REGISTRY.start(id, QStringLiteral("modpack"), dir, 2);
        const qint64 launcher = row->popen->pid();
        const auto console = [&] { return row->log.copy().join(QLatin1Char('\n')); };
        QVERIFY2(test::wait_until([&] { return console().contains(QStringLiteral("Done (")); }), qPrintable(console()));
        QVERIFY2(console().contains(QStringLiteral("-Xmx2G")) && console().contains(java), qPrintable(console()));
        QVERIFY(test::wait_until([&] { return test::port_answers(rcon); }));
        const QString list =
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), rcon, password, QStringLiteral("list"));
        QVERIFY2(list.contains(QStringLiteral("players online:")), qPrintable(list));
        QCOMPARE(mc_control::query_status(QStringLiteral("127.0.0.1"), game).online, std::optional<int>(0));

        QVERIFY(launch::find_server_proc(dir));
        server_stop::stop_and_drop(id, dir);
        QVERIFY(!launch::find_server_proc(dir));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/world/stop-saved.txt")));
        QVERIFY(test::wait_until([&] { return test::processes_in_group(launcher).isEmpty(); }, 3000));
    }

    // A server pack as generators write them and people zip them: every file in one
    // top folder, scripts made on Windows (CR LF), a variables.txt the script sources.
    // Installed, it starts unattended, answers, and stops leaving no process behind.
    void pack_in_a_top_folder_with_windows_scripts_runs_and_stops()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("servers/pack012345"));
        const int game = test::free_port(), rcon = test::free_port();
        const QByteArray top = "MyPack-1.0.0-server/";
        const auto file = [&](const QByteArray& name, const QByteArray& data, int mode = 0644) {
            return test::ArchiveEntry{test::ArchiveEntry::File, top + name, data, {}, mode};
        };
        const QByteArray start =
            "#!/usr/bin/env bash\r\n"
            "source ./variables.txt\r\n"
            "if [[ \"${WAIT_FOR_USER_INPUT}\" == \"true\" ]]; then read -r -p \"Press enter\" _; exit 3; fi\r\n"
            "echo \"Pack script for ${MINECRAFT_VERSION} with ${JAVA_ARGS}\"\r\n"
            "exec \"${JAVA}\" ${JAVA_ARGS} -jar \"$PWD/server.jar\" nogui\r\n";
        const QByteArray zip = test::build_archive(
            test::ArchiveFormat::Zip,
            {test::ArchiveEntry{test::ArchiveEntry::Dir, top, {}, {}, 0755}, file("start.sh", start, 0755),
             file("variables.txt", "MINECRAFT_VERSION=1.20.1\r\nJAVA_ARGS=\"-Xmx4G -Xms4G\"\r\nJAVA=\"java\"\r\n"
                                   "WAIT_FOR_USER_INPUT=true\r\nSKIP_JAVA_CHECK=false\r\nRESTART=false\r\n"),
             file("server.properties",
                  QStringLiteral("server-port=%1\r\nrcon.port=%2\r\nmotd=Pack\r\n").arg(game).arg(rcon).toUtf8()),
             file("server.jar", "jar"), file("mods/a.jar", "mod")});
        const QString zip_path = tmp.filePath(QStringLiteral("MyPack-1.0.0-server.zip"));
        test::write_file(zip_path, zip);
        installers::modpack_zip::install_modpack_from_zip(dir, zip_path, true, 2, {});
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/MyPack-1.0.0-server")));
        const QString password = text_io::read_ascii(dir + QStringLiteral("/rcon_password.txt"));

        const auto row = runtime::REGISTRY.start(QStringLiteral("pack012345"), QStringLiteral("modpack"), dir, 2);
        const qint64 launcher = row->popen->pid();
        const auto console = [&] { return row->log.copy().join(QLatin1Char('\n')); };
        QVERIFY2(test::wait_until([&] { return console().contains(QStringLiteral("Done (")); }), qPrintable(console()));
        QVERIFY(console().contains(QStringLiteral("Pack script for 1.20.1 with -Xmx2G -Xms2G")));
        QVERIFY(!console().contains(QStringLiteral("\r")));
        QVERIFY(test::wait_until([&] { return test::port_answers(rcon); }));
        const QString list =
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), rcon, password, QStringLiteral("list"));
        QVERIFY2(list.contains(QStringLiteral("players online:")), qPrintable(list));
        QVERIFY(launch::find_server_proc(dir));

        server_stop::stop_and_drop(QStringLiteral("pack012345"), dir);
        QVERIFY(!launch::find_server_proc(dir));
        QVERIFY(test::wait_until([&] { return test::processes_in_group(launcher).isEmpty(); }, 3000));
    }
};

QTEST_GUILESS_MAIN(TestInstallAndRun)
#include "test_install_and_run.moc"

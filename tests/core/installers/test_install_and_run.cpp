// Servers installed from the fake outside services, then run through the registry:
// a vanilla server, a Paper, Purpur and Fabric server, and a server pack. The console
// reaches the ring, the server answers "list" (and the status ping), and it stops.

#include "core/base/text_io.h"
#include "core/installers/fabric.h"
#include "core/installers/modpack_zip.h"
#include "core/installers/paper.h"
#include "core/installers/purpur.h"
#include "core/installers/vanilla.h"
#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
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

// Server packs with the start files the loaders' installers and the common packs
// write (written here from their documented output), the fake game server behind
// them, on a computer without a system Java: each is found running with its process
// while it runs, its stop waits for a save that takes longer than the old fixed pause,
// its world is saved, and it starts again.

#include "core/installers/modpack_zip.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_poll.h"
#include "core/run/server_stop.h"
#include "core/server/user_jvm_args.h"
#include "support/fake_server_folder.h"
#include "support/loader_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;
using Files = QMap<QString, QByteArray>;

class TestPackShapes : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_path_without_java;
    int m_n = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // A search path with the tools the scripts use and no Java at all.
        m_path_without_java = m_tmp.filePath(u"bin-without-java"_s);
        QVERIFY(QDir().mkpath(m_path_without_java));
        for (const char* tool : {"sh", "bash", "env", "dirname", "sleep", "cat", "seq", "uname"}) {
            const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QVERIFY2(!found.isEmpty(), tool);
            QVERIFY(QFile::link(found, m_path_without_java + u'/' + QString::fromLatin1(tool)));
        }
    }

    void cleanup()
    {
        for (const auto& id : runtime::REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, runtime::REGISTRY.get(id)->server_dir);
    }

    void a_pack_runs_stops_after_its_save_and_starts_again_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("started_by"); // what the start ran: a script, or a jar
        QTest::addColumn<bool>("jvm_args");      // the memory setting goes into user_jvm_args.txt
        QTest::addRow("Forge 1.20.1's installer")
            << test::loader_installer_files("libraries/net/minecraftforge/forge/1.20.1-47.3.0",
                                            "--fml.forgeVersion 47.3.0\n--fml.mcVersion 1.20.1\n--fml.forgeGroup "
                                            "net.minecraftforge\n--fml.mcpVersion 20230612.114412\n")
            << u"run.sh"_s << true;
        QTest::addRow("Forge 1.21's installer")
            << test::loader_installer_files("libraries/net/minecraftforge/forge/1.21-51.0.33",
                                            "--fml.forgeVersion 51.0.33\n--fml.mcVersion 1.21\n")
            << u"run.sh"_s << true;
        QTest::addRow("NeoForge 21.1's installer")
            << test::loader_installer_files(
                   "libraries/net/neoforged/neoforge/21.1.77",
                   "--fml.neoForgeVersion 21.1.77\n--fml.fmlVersion 4.0.24\n--fml.mcVersion 1.21.1\n")
            << u"run.sh"_s << true;
        QTest::addRow("the Fabric installer's start.sh")
            << Files{{u"fabric-server-launch.jar"_s, "jar"},
                     {u"start.sh"_s, "#!/usr/bin/env bash\njava -Xmx2G -jar fabric-server-launch.jar nogui\n"}}
            << u"start.sh"_s << false;
        Files starter = test::loader_installer_files("libraries/net/minecraftforge/forge/1.20.1-47.2.0",
                                                     "--fml.mcVersion 1.20.1\n");
        starter.remove(u"run.sh"_s);
        starter.insert(u"startserver.sh"_s,
                       "#!/bin/bash\n"
                       "# Checks for a Java and starts the pack, as the big packs' scripts do.\n"
                       "if ! command -v java >/dev/null 2>&1; then\n"
                       "  echo \"Java was not found on your PATH.\"\n"
                       "  exit 1\n"
                       "fi\n"
                       "java -version\n"
                       "java @user_jvm_args.txt @libraries/net/minecraftforge/forge/1.20.1-47.2.0/unix_args.txt "
                       "nogui\n");
        QTest::addRow("a big pack's startserver.sh") << starter << u"startserver.sh"_s << true;
        QTest::addRow("a pre-1.13 pack of jars only")
            << Files{{u"forge-1.12.2-14.23.5.2860.jar"_s, "jar"},
                     {u"minecraft_server.1.12.2.jar"_s, "jar"},
                     {u"libraries/net/minecraft/launchwrapper/1.12/launchwrapper-1.12.jar"_s, "jar"}}
            << u"forge-1.12.2-14.23.5.2860.jar"_s << false;
        Files windows_only = test::loader_installer_files("libraries/net/minecraftforge/forge/1.20.1-47.3.0", "");
        windows_only.remove(u"run.sh"_s);
        QTest::addRow("a pack with only run.bat") << windows_only << u"start.sh"_s << true;
    }

    void a_pack_runs_stops_after_its_save_and_starts_again()
    {
        QFETCH(Files, files);
        QFETCH(QString, started_by);
        QFETCH(bool, jvm_args);
        const auto srv = test::make_fake_server_folder(m_tmp.filePath(u"pack%1"_s.arg(++m_n)));
        QVERIFY(QFile::remove(srv.dir + u"/server.jar"_s)); // a pack has no vanilla server.jar
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            test::write_file(QDir(srv.dir).filePath(it.key()), it.value());
        // As the installer settles it: a Windows-only pack gets its start.sh here.
        QString written_from;
        const auto plan =
            installers::modpack_zip::_start_plan(srv.dir, platform::PlatformProfile::host(), written_from);
        QCOMPARE(plan.file, started_by);
        QCOMPARE(written_from,
                 started_by == u"start.sh"_s && !files.contains(u"start.sh"_s) ? u"run.bat"_s : QString());

        const test::ScopedEnv no_java({u"PATH="_s + m_path_without_java});
        const QString id = u"p%1"_s.arg(m_n);
        runtime::RunningServerPtr row;
        {
            // The stop's save takes longer than the fixed pause the stop once made.
            const test::ScopedEnv slow_save({u"HY_FAKE_SLOW_STOP=4"_s});
            row = runtime::REGISTRY.start(id, u"modpack"_s, srv.dir, 6);
        }
        const auto running = [&] {
            const auto proc = launch::find_server_proc(srv.dir);
            return proc && proc->is_running();
        };
        QVERIFY2(test::wait_until(running, 15000), qPrintable(row->log.copy().join(u'\n')));
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }, 15000));

        // Its own Java, with the memory setting, and found as the page finds it.
        const QString console = row->log.copy().join(u'\n');
        QVERIFY2(!console.contains(u"command not found"_s), qPrintable(console));
        if (jvm_args) {
            QVERIFY(test::read_file(user_jvm_args::args_path(srv.dir)).endsWith("-Xms3G\n-Xmx6G\n"));
            QVERIFY2(console.contains(u"Fake Java: -Xms3G -Xmx6G, main class cpw.mods.bootstraplauncher"_s),
                     qPrintable(console));
        }
        server_poll::PollTarget target;
        target.server_dir = srv.dir;
        target.port = srv.game_port;
        target.server_id = id;
        const auto snapshot = server_poll::poll(target);
        QCOMPARE(snapshot.proc, std::optional<bool>(true));
        QCOMPARE(snapshot.pid.value_or(0), qint64(launch::find_server_proc(srv.dir)->pid()));
        QVERIFY(snapshot.cpu.has_value());

        // The stop waits for the save, however long, within its bound.
        server_stop::StopTarget stop;
        stop.server_id = id;
        stop.server_dir = srv.dir;
        stop.rcon_port = srv.rcon_port;
        stop.rcon_password = srv.password;
        server_stop::stop(stop);
        QVERIFY(!running());
        const QString stopped = row->log.copy().join(u'\n');
        QVERIFY2(stopped.contains(u"All chunks are saved"_s), qPrintable(stopped));
        QVERIFY(!stopped.contains(u"[Hearthyard]"_s));
        QCOMPARE(test::read_file(srv.dir + u"/world/stop-saved.txt"_s), QByteArray("saved at the stop\n"));

        // And it starts again.
        server_stop::stop_and_drop(id, srv.dir);
        row = runtime::REGISTRY.start(id, u"modpack"_s, srv.dir, 6);
        QVERIFY(test::wait_until(running, 15000));
    }
};

QTEST_GUILESS_MAIN(TestPackShapes)
#include "test_pack_shapes.moc"

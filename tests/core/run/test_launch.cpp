// Finding and ending server processes, against real processes: copies of a waiting
// program named like Java, started with a server folder among their arguments. And
// starting servers: the commands for both platforms, the start scripts of packs, the
// re-patch of variables.txt, and real starts of the fake game server.

#include "core/base/error.h"
#include "core/base/text_io.h"
#include "core/run/launch.h"
#include "core/server/memory_limit.h"
#include "core/server/server_folder.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

using namespace hy;
using platform::PlatformProfile;
using test::Child;
using namespace Qt::Literals::StringLiterals;

namespace {

PlatformProfile profile_named(const QString& os)
{
    return os == QLatin1String("windows") ? PlatformProfile::windows() : PlatformProfile::linux();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QStringList names(const char* comma_separated) { return QString::fromLatin1(comma_separated).split(QLatin1Char(',')); }

// Runs a started child to its end so that nothing outlives the test.
QByteArray output_of(const processes::ChildHandle& child)
{
    QByteArray out;
    char buf[4096];
    for (;;) {
        const auto n = child->read_output(buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, n);
    }
    child->wait(std::chrono::seconds(5));
    return out;
}

} // namespace

class TestLaunch : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString folder() const { return m_tmp.filePath(QStringLiteral("servers/a1b2c3d4e5")); }

private Q_SLOTS:
    // Whose server a Java process is, from its command line, its working folder and
    // where it descends from.
    void belongs_to_data()
    {
        using Pids = QList<platform::Pid>;
        QTest::addColumn<QString>("command_line");
        QTest::addColumn<QString>("cwd");
        QTest::addColumn<int>("session"); // 0: unknown
        QTest::addColumn<Pids>("ancestors");
        QTest::addColumn<int>("launcher"); // 0: this run started none there
        QTest::addColumn<bool>("belongs");
        const QString key = launch::folder_key(u"/srv/Survival One"_s);
        const QString forge = u"java @user_jvm_args.txt @libraries/net/minecraftforge/forge/1.20.1-47.3.0/unix_args.txt "
                              "nogui"_s;
        QTest::addRow("vanilla: the folder in its command line")
            << (u"java -xmx4g -jar "_s + key + u"/server.jar nogui"_s) << QString() << 0 << Pids{} << 0 << true;
        QTest::addRow("a pack's java in the folder") << forge << key << 0 << Pids{} << 0 << true;
        QTest::addRow("in a folder below it") << forge << key + QDir::separator() + u"mods"_s << 0 << Pids{} << 0
                                              << true;
        QTest::addRow("a neighbour whose name begins alike")
            << forge << launch::folder_key(u"/srv/Survival One 2"_s) << 0 << Pids{} << 0 << false;
        QTest::addRow("another server's java") << forge << launch::folder_key(u"/srv/Other"_s) << 77 << Pids{76, 1}
                                               << 0 << false;
        QTest::addRow("the launcher's session") << forge << QString() << 500 << Pids{} << 500 << true;
        QTest::addRow("started by the launcher's child") << forge << u"/tmp"_s << 0 << Pids{501, 500, 1} << 500
                                                         << true;
        QTest::addRow("a launcher this run did not start") << forge << QString() << 500 << Pids{500} << 0 << false;
        QTest::addRow("nothing known") << forge << QString() << 0 << Pids{} << 500 << false;
    }

    void belongs_to()
    {
        QFETCH(QString, command_line);
        QFETCH(QString, cwd);
        QFETCH(int, session);
        QFETCH(QList<platform::Pid>, ancestors);
        QFETCH(int, launcher);
        QFETCH(bool, belongs);
        launch::Candidate c;
        c.command_line = command_line.toLower();
        c.cwd = cwd;
        if (session)
            c.session = platform::Pid(session);
        c.ancestors = ancestors;
        const auto from = launcher ? std::optional<platform::Pid>(platform::Pid(launcher)) : std::nullopt;
        QCOMPARE(launch::belongs_to(c, launch::folder_key(u"/srv/Survival One"_s), from), belongs);
    }

    void initTestCase() { QVERIFY(QDir().mkpath(folder())); }

    void matching_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("in_folder"); // its working folder is the server folder
        QTest::addColumn<bool>("found");
        QTest::addRow("java with the folder") << "java"
                                              << "FOLDER/server.jar" << false << true;
        QTest::addRow("other letter case") << "java"
                                           << "UPPER/server.jar" << false << true;
        QTest::addRow("javaw-like name") << "javaw"
                                         << "FOLDER/server.jar" << false << true;
        QTest::addRow("upper-case name") << "JAVA"
                                         << "FOLDER/server.jar" << false << true;
        QTest::addRow("not java") << "sleeper"
                                  << "FOLDER/server.jar" << true << false;
        QTest::addRow("relative path, elsewhere") << "java"
                                                  << "server.jar" << false << false;
        QTest::addRow("another folder") << "java"
                                        << "/elsewhere/server.jar" << false << false;
        // A pack script's `java @user_jvm_args.txt …` names no folder, but runs in it.
        QTest::addRow("relative path, in the folder") << "java"
                                                      << "@user_jvm_args.txt" << true << true;
    }

    void matching()
    {
        QFETCH(QString, exe);
        QFETCH(QString, arg);
        QFETCH(bool, in_folder);
        QFETCH(bool, found);
        arg.replace(QStringLiteral("FOLDER"), folder()).replace(QStringLiteral("UPPER"), folder().toUpper());
        Child child(test::sleeper_copy(exe), {QStringLiteral("-Xmx2G"), QStringLiteral("-jar"), arg},
                    in_folder ? folder() : QDir::tempPath());

        const auto proc = launch::find_server_proc(folder());
        QCOMPARE(bool(proc), found);
        if (found) {
            QCOMPARE(qint64(proc->pid()), child.pid());
            QVERIFY(proc->is_running());
        }
    }

    // Pack scripts check the runtime with a short "java -version" before they start
    // the server with it; the portable runtime's path holds the folder either way.
    void version_probe_is_not_a_server_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("found");
        QTest::addRow("-version") << QStringList{u"-version"_s} << false;
        QTest::addRow("--version") << QStringList{u"--version"_s} << false;
        QTest::addRow("settings and version") << QStringList{u"-XshowSettings:properties"_s, u"-version"_s} << false;
        QTest::addRow("-XshowSettings alone") << QStringList{u"-XshowSettings"_s} << false;
        QTest::addRow("a server") << QStringList{u"-Xmx2G"_s, u"-jar"_s, u"server.jar"_s, u"nogui"_s} << true;
        QTest::addRow("a server that shows its version")
            << QStringList{u"-showversion"_s, u"-jar"_s, u"server.jar"_s} << true;
        QTest::addRow("version with a server option") << QStringList{u"-version"_s, u"-Xmx2G"_s} << true;
        QTest::addRow("no arguments") << QStringList{} << true;
    }

    void version_probe_is_not_a_server()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, found);
        const QString java = folder() + u"/runtime/java/jre/bin/java"_s;
        if (!QFileInfo::exists(java)) {
            QVERIFY(QDir().mkpath(QFileInfo(java).absolutePath()));
            QVERIFY(QFile::copy(test::sleeper_copy(u"java"_s), java));
        }
        Child child(java, args, folder());
        const auto proc = launch::find_server_proc(folder());
        QCOMPARE(bool(proc), found);
    }

    void empty_folder_finds_nothing()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        QVERIFY(!launch::find_server_proc(QString()));
    }

    void later_created_process_wins()
    {
        const QString java = test::sleeper_copy(QStringLiteral("java"));
        Child first(java, {folder() + QStringLiteral("/server.jar")});
        QThread::msleep(50); // creation times tick every 10 ms
        Child second(java, {folder() + QStringLiteral("/server.jar")});
        QThread::msleep(50);
        Child third(test::sleeper_copy(QStringLiteral("sleeper")), {folder()});

        auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QCOMPARE(qint64(proc->pid()), second.pid());

        second.end();
        proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QCOMPARE(qint64(proc->pid()), first.pid());
    }

    // One walk for many folders answers each as a search for it alone would: the later
    // process wins per folder, one process can answer several folders (the key is a
    // substring, so a folder whose name extends another's also matches the shorter),
    // and folders that are empty or have no Java find nothing.
    void many_folders_at_once()
    {
        const QString a = folder(), longer = folder() + QStringLiteral("-copy"),
                      other = m_tmp.filePath(QStringLiteral("servers/zz"));
        const QString java = test::sleeper_copy(QStringLiteral("java"));
        Child first(java, {a + QStringLiteral("/server.jar")});
        QThread::msleep(50); // creation times tick every 10 ms
        Child second(java, {a + QStringLiteral("/server.jar")});
        QThread::msleep(50);
        Child copy(java, {longer + QStringLiteral("/server.jar")});
        Child not_java(test::sleeper_copy(QStringLiteral("sleeper")), {other});

        const QStringList dirs{a,         longer,      other,
                               QString(), a.toUpper(), m_tmp.filePath(QStringLiteral("servers/none"))};
        const auto found = launch::find_server_procs(dirs);
        QCOMPARE(found.size(), size_t(dirs.size()));
        QList<qint64> pids, alone;
        for (qsizetype i = 0; i < dirs.size(); ++i) {
            pids << (found[size_t(i)] ? qint64(found[size_t(i)]->pid()) : 0);
            const auto single = launch::find_server_proc(dirs[i]);
            alone << (single ? qint64(single->pid()) : 0);
        }
        QCOMPARE(pids, alone);
        QCOMPARE(pids, (QList<qint64>{copy.pid(), copy.pid(), 0, 0, copy.pid(), 0}));

        copy.end();
        const auto after = launch::find_server_procs({a, longer});
        QCOMPARE(qint64(after[0]->pid()), second.pid());
        QVERIFY(!after[1]);
    }

    void handle_of_ended_process()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QVERIFY(proc->rss_bytes().value_or(0) > 0);
        QCOMPARE(proc->cpu_percent().value_or(-1), 0.0); // first reading
        QVERIFY(proc->cpu_percent().value_or(-1) >= 0.0);

        child.end(); // killed and reaped
        QVERIFY(!proc->is_running());
        QVERIFY(!proc->terminate());
        QVERIFY(!proc->cpu_percent());
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc); // default 15 s time-out
        QVERIFY2(t.elapsed() < 1000, "terminate_proc waited for a process that had ended");
    }

    void terminate_ends_a_polite_process()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        const auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc, 10.0);
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(child.process().waitForFinished(5000));
        QCOMPARE(child.process().exitStatus(), QProcess::CrashExit); // ended by SIGTERM
        QCOMPARE(child.process().exitCode(), int(SIGTERM));
    }

    void process_ignoring_termination_is_killed_after_the_timeout()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()}, {},
                    {QStringLiteral("HY_SLEEPER_IGNORE_TERM=1")});
        QThread::msleep(100); // let it install its handler
        const auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc, 0.4);
        const auto waited = t.elapsed();
        QVERIFY2(waited >= 350 && waited < 3000, qPrintable(QString::number(waited)));
        QVERIFY(child.process().waitForFinished(5000));
        QCOMPARE(child.process().exitCode(), int(SIGKILL));
    }

    // ---- Starting servers ---------------------------------------------------------

    void vanilla_command_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("ram_gb");
        QTest::addColumn<QString>("java_at"); // below the folder; empty: none
        QTest::addColumn<bool>("uses_portable");
        QTest::addColumn<QString>("xms");
        QTest::addColumn<QString>("xmx");
        QTest::addRow("linux 2 GB portable") << "linux" << 2 << "runtime/java/jdk-21/bin/java" << true << "-Xms2G"
                                             << "-Xmx2G";
        QTest::addRow("linux 3 GB portable") << "linux" << 3 << "runtime/java/jdk-21/bin/java" << true << "-Xms2G"
                                             << "-Xmx3G";
        QTest::addRow("linux 24 GB no runtime") << "linux" << 24 << "" << false << "-Xms12G"
                                                << "-Xmx24G";
        QTest::addRow("linux runtime without bin/java")
            << "linux" << 8 << "runtime/java/jdk-21/lib/java" << false << "-Xms4G"
            << "-Xmx8G";
        QTest::addRow("windows 8 GB portable")
            << "windows" << 8 << "runtime/java/jdk-21/bin/java.exe" << true << "-Xms4G"
            << "-Xmx8G";
        QTest::addRow("windows runtime with a linux java only")
            << "windows" << 3 << "runtime/java/jdk-21/bin/java" << false << "-Xms2G"
            << "-Xmx3G";
        // A hand-edited catalogue: the JVM would refuse -Xms2G -Xmx1G.
        QTest::addRow("1 GB raised to 2") << "linux" << 1 << "" << false << "-Xms2G"
                                          << "-Xmx2G";
        QTest::addRow("0 GB raised to 2") << "linux" << 0 << "" << false << "-Xms2G"
                                          << "-Xmx2G";
        QTest::addRow("99 GB lowered to 24") << "windows" << 99 << "" << false << "-Xms12G"
                                             << "-Xmx24G";
    }

    // ram_gb as a person may leave it in servers.json: what a start uses, and what the
    // configuration tab shows (the stored value as it is).
    void memory_limit_of_stored_values_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("launch_gb");
        QTest::addColumn<QString>("field");
        QTest::addRow("in range") << QByteArray(R"({"ram_gb": 12})") << 12 << "12";
        QTest::addRow("bounds kept") << QByteArray(R"({"ram_gb": 24})") << 24 << "24";
        QTest::addRow("one") << QByteArray(R"({"ram_gb": 1})") << 2 << "1";
        QTest::addRow("zero") << QByteArray(R"({"ram_gb": 0})") << 2 << "0";
        QTest::addRow("negative") << QByteArray(R"({"ram_gb": -4})") << 2 << "-4";
        QTest::addRow("ninety-nine") << QByteArray(R"({"ram_gb": 99})") << 24 << "99";
        QTest::addRow("huge") << QByteArray(R"({"ram_gb": 18446744073709551615})") << 24 << "18446744073709551615";
        QTest::addRow("fraction") << QByteArray(R"({"ram_gb": 8.5})") << 8 << "8.5";
        QTest::addRow("huge fraction") << QByteArray(R"({"ram_gb": 1e300})") << 24 << "1e+300";
        QTest::addRow("number as text") << QByteArray(R"({"ram_gb": "16"})") << 16 << "16";
        QTest::addRow("text") << QByteArray(R"({"ram_gb": "lots"})") << 8 << "lots";
        QTest::addRow("absent") << QByteArray(R"({})") << 8 << "8";
        QTest::addRow("null") << QByteArray(R"({"ram_gb": null})") << 8 << "8";
        QTest::addRow("true") << QByteArray(R"({"ram_gb": true})") << 8 << "true";
    }

    void memory_limit_of_stored_values()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, launch_gb);
        QFETCH(QString, field);
        const auto json = json_io::parse(entry, QStringLiteral("entry"));
        QCOMPARE(memory_limit::for_launch(json), launch_gb);
        QCOMPARE(memory_limit::field_text(json), field);
    }

    void vanilla_command()
    {
        QFETCH(QString, os);
        QFETCH(int, ram_gb);
        QFETCH(QString, java_at);
        QFETCH(bool, uses_portable);
        QFETCH(QString, xms);
        QFETCH(QString, xmx);
        QTemporaryDir dir;
        test::write_file(dir.filePath(QStringLiteral("server.jar")), "jar");
        if (!java_at.isEmpty())
            test::write_file(dir.filePath(java_at), "exe");

        const QStringList cmd = launch::_vanilla_command(dir.path(), ram_gb, profile_named(os));
        const QString java = uses_portable ? native(dir.filePath(java_at)) : QStringLiteral("java");
        QCOMPARE(cmd, (QStringList{java, xms, xmx, QStringLiteral("-jar"),
                                   native(dir.filePath(QStringLiteral("server.jar"))), QStringLiteral("nogui")}));
    }

    void vanilla_without_server_jar_fails()
    {
        QTemporaryDir dir;
        test::write_file(dir.filePath(QStringLiteral("runtime/java/x/bin/java")), "exe");
        try {
            launch::start_vanilla_server(dir.path(), 8);
            QFAIL("started without server.jar");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("server.jar not found. Is it installed?"));
        }
    }

    void modpack_script_choice_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("runner");
        const QStringList bash{QStringLiteral("/bin/bash")};
        const QStringList cmd{QStringLiteral("cmd.exe"), QStringLiteral("/c")};
        QTest::addRow("linux all three") << "linux" << names("run.sh,start_server.sh,start.sh") << "start.sh" << bash;
        QTest::addRow("linux start_server before run")
            << "linux" << names("run.sh,start_server.sh") << "start_server.sh" << bash;
        QTest::addRow("linux only run") << "linux" << names("run.sh,start.bat") << "run.sh" << bash;
        QTest::addRow("windows start and run") << "windows" << names("run.bat,start.bat") << "start.bat" << cmd;
        QTest::addRow("windows only run") << "windows" << names("run.bat,start.sh") << "run.bat" << cmd;
    }

    void modpack_script_choice()
    {
        QFETCH(QString, os);
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        QFETCH(QStringList, runner);
        QTemporaryDir dir;
        for (const auto& name : present)
            test::write_file(dir.filePath(name), "exit 0\n");
        QCOMPARE(launch::_modpack_command(dir.path(), 8, profile_named(os)),
                 runner + QStringList{native(dir.filePath(chosen))});
    }

    void modpack_without_scripts_fails_after_patching_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("message");
        QTest::addRow("linux") << "linux"
                               << "No encuentro start.sh/start_server.sh/run.sh/startserver.sh/ServerStart.sh en el server pack";
        QTest::addRow("windows") << "windows"
                                 << "No encuentro start.bat/start_server.bat/run.bat/startserver.bat/ServerStart.bat en el server pack";
    }

    void modpack_without_scripts_fails_after_patching()
    {
        QFETCH(QString, os);
        QFETCH(QString, message);
        QTemporaryDir dir;
        test::write_file(dir.filePath(QStringLiteral("variables.txt")), "JAVA_ARGS=\"-Xmx4G\"\r\nOTHER=1\r\n");
        try {
            launch::_modpack_command(dir.path(), 8, profile_named(os));
            QFAIL("found a script");
        } catch (const Error& e) {
            QCOMPARE(e.message(), message);
        }
        if (os != QLatin1String("linux"))
            return;
        // The real start patches first, with this system's line breaks.
        try {
            launch::start_modpack_server(dir.path(), 6);
            QFAIL("started a pack without scripts");
        } catch (const Error& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(test::read_file(dir.filePath(QStringLiteral("variables.txt"))),
                 QByteArray("JAVA_ARGS=\"-Xmx6G -Xms3G\"\nOTHER=1\n"));
    }

    void variables_repatched_before_every_start_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addRow("linux") << "linux";
        QTest::addRow("windows") << "windows";
    }

    // The patch follows the memory setting and the runtime at each start, in the
    // profile's line breaks; a pack without variables.txt gets none.
    void variables_repatched_before_every_start()
    {
        QFETCH(QString, os);
        const PlatformProfile profile = profile_named(os);
        const QString eol = QString::fromStdString(profile.eol);
        QTemporaryDir dir;
        const QString vars = dir.filePath(QStringLiteral("variables.txt"));
        test::write_file(vars, "JAVA_ARGS=\"-Xmx4G -Xms2G\"\rJAVA=\"java\"\rWAIT_FOR_USER_INPUT=true\r");

        server_folder::patch_variables_txt(dir.path(), 10, profile);
        QString expected =
            QStringLiteral("JAVA_ARGS=\"-Xmx10G -Xms5G\"%1JAVA=\"java\"%1WAIT_FOR_USER_INPUT=false%1").arg(eol);
        QCOMPARE(QString::fromUtf8(test::read_file(vars)), expected);

        const QString java =
            dir.filePath(QStringLiteral("runtime/java/jre/bin/") + QString::fromStdString(profile.java_exe));
        test::write_file(java, "exe");
        server_folder::patch_variables_txt(dir.path(), 2, profile);
        expected = QStringLiteral("JAVA_ARGS=\"-Xmx2G -Xms2G\"%1JAVA=\"%2\"%1WAIT_FOR_USER_INPUT=false%1")
                       .arg(eol, server_folder::_escape_windows_path_for_variables(native(java)));
        QCOMPARE(QString::fromUtf8(test::read_file(vars)), expected);

        QTemporaryDir bare;
        server_folder::patch_variables_txt(bare.path(), 4, profile);
        QVERIFY(!QFileInfo::exists(bare.filePath(QStringLiteral("variables.txt"))));
    }

    void pack_script_runs_in_the_server_folder()
    {
        QTemporaryDir dir;
        test::write_file(dir.filePath(QStringLiteral("start.sh")), "echo \"script in $PWD\"\necho to-stderr >&2\n");
        test::write_file(dir.filePath(QStringLiteral("variables.txt")), "JAVA_ARGS=\"-Xmx4G\"\n");
        const auto child = launch::start_modpack_server(dir.path(), 12);
        QCOMPARE(output_of(child), "script in " + QFileInfo(dir.path()).canonicalFilePath().toUtf8() + "\nto-stderr\n");
        QCOMPARE(child->exit_code(), 0);
        QCOMPARE(test::read_file(dir.filePath(QStringLiteral("variables.txt"))),
                 QByteArray("JAVA_ARGS=\"-Xmx12G -Xms6G\"\n"));
    }

    // A real start of the fake game server, with the portable runtime or with "java"
    // from the search path: process discovery finds it by its folder.
    void vanilla_start_is_found_by_its_folder_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addRow("portable runtime") << true;
        QTest::addRow("java from the search path") << false;
    }

    void vanilla_start_is_found_by_its_folder()
    {
        QFETCH(bool, portable);
        QTemporaryDir dir;
        test::FakeServerOptions options;
        options.portable_java = portable;
        const auto srv = test::make_fake_server_folder(dir.filePath(QStringLiteral("my server")), options);
        QTemporaryDir bin;
        QVERIFY(QFile::copy(test::fake_server_program(), bin.filePath(QStringLiteral("java"))));
        QFile::setPermissions(bin.filePath(QStringLiteral("java")), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        test::ScopedEnv path({QStringLiteral("PATH=") + bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")});

        const auto child = launch::start_vanilla_server(srv.dir, 4);
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.game_port); })); // up and running
        const auto proc = launch::find_server_proc(srv.dir);
        QCOMPARE(proc->pid(), child->pid());
        QCOMPARE(QString::fromStdString(proc->name().value_or("")), QStringLiteral("java"));
        const auto args = proc->cmdline().value_or(std::vector<std::string>{});
        QCOMPARE(args.size(), size_t(6));
        QCOMPARE(QString::fromStdString(args[0]), portable ? native(srv.java) : QStringLiteral("java"));
        QCOMPARE(QString::fromStdString(args[1]), QStringLiteral("-Xms2G"));

        launch::terminate_proc(*proc, 5.0);
        QVERIFY(output_of(child).contains("For help, type \"help\""));
        QCOMPARE(child->exit_code(), 128 + SIGTERM);
    }

    void missing_java_is_the_systems_failure()
    {
        QTemporaryDir dir;
        test::FakeServerOptions options;
        options.portable_java = false;
        const auto srv = test::make_fake_server_folder(dir.path(), options);
        QTemporaryDir empty;
        test::ScopedEnv path({QStringLiteral("PATH=") + empty.path()});
        try {
            launch::start_vanilla_server(srv.dir, 4);
            QFAIL("started a java that does not exist");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot start java: No such file or directory"));
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch.moc"

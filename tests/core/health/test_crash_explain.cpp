// Explaining why a server ended: one excerpt per signature in the form the game, Java
// and the mod loaders print it, near-misses that must not match, and the bounded reads
// of huge and half-written files.

#include "core/health/crash_explain.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace hy;
using crash_explain::Cause;
using crash_explain::Evidence;
using crash_explain::Offer;

Q_DECLARE_METATYPE(hy::crash_explain::Cause)

namespace {

QStringList lines(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

} // namespace

class TestCrashExplain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signatures_data()
    {
        QTest::addColumn<QStringList>("console");
        QTest::addColumn<bool>("pack");
        QTest::addColumn<bool>("java_seen");
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("sentence_has");

        QTest::addRow("java 8 runtime, java 17 server")
            << lines("Error: LinkageError occurred while loading main class net.minecraft.server.Main\n"
                     "\tjava.lang.UnsupportedClassVersionError: net/minecraft/server/Main has been compiled by a more "
                     "recent version of the Java Runtime (class file version 61.0), this version of the Java Runtime "
                     "only recognizes class file versions up to 52.0")
            << false << true << Cause::JavaTooOld << "This server needs Java 17.";
        QTest::addRow("java 17 runtime, java 21 server (bundler)")
            << lines("Exception in thread \"main\" java.lang.UnsupportedClassVersionError: net/minecraft/bundler/Main "
                     "has been compiled by a more recent version of the Java Runtime (class file version 65.0), this "
                     "version of the Java Runtime only recognizes class file versions up to 61.0\n"
                     "\tat java.base/java.lang.ClassLoader.defineClass1(Native Method)")
            << false << true << Cause::JavaTooOld << "This server needs Java 21.";
        QTest::addRow("java 21 runtime, java 25 server")
            << lines("Error: LinkageError occurred while loading main class net.minecraft.bundler.Main\n"
                     "\tjava.lang.UnsupportedClassVersionError: net/minecraft/bundler/Main has been compiled by a more "
                     "recent version of the Java Runtime (class file version 69.0), this version of the Java Runtime "
                     "only recognizes class file versions up to 65.0")
            << false << true << Cause::JavaTooOld << "This server needs Java 25.";
        QTest::addRow("java 16 mod on java 8")
            << lines(
                   "[main/ERROR] [cpw.mods.modlauncher.Launcher/MODLAUNCHER]: java.lang.UnsupportedClassVersionError: "
                   "com/example/Mod has been compiled by a more recent version of the Java Runtime (class file "
                   "version 60.0), this version of the Java Runtime only recognizes class file versions up to 52.0")
            << true << true << Cause::JavaTooOld << "This server needs Java 16.";
        QTest::addRow("port taken")
            << lines("[12:00:01] [Server thread/INFO]: Starting Minecraft server on *:25565\n"
                     "[12:00:01] [Server thread/WARN]: **** FAILED TO BIND TO PORT!\n"
                     "[12:00:01] [Server thread/WARN]: The exception was: "
                     "io.netty.channel.unix.Errors$NativeIoException: "
                     "bind(..) failed: Address already in use\n"
                     "[12:00:01] [Server thread/WARN]: Perhaps a server is already running on that port?")
            << false << true << Cause::PortInUse << "port is already in use";
        QTest::addRow("port taken, windows form")
            << lines("[12:00:01] [Server thread/WARN]: The exception was: java.net.BindException: Address already in "
                     "use: bind")
            << false << true << Cause::PortInUse << "port is already in use";
        QTest::addRow("eula")
            << lines("[12:00:00] [ServerMain/WARN]: Failed to load eula.txt\n"
                     "[12:00:00] [ServerMain/INFO]: You need to agree to the EULA in order to run the server. Go to "
                     "eula.txt for more info.")
            << false << true << Cause::EulaNotAccepted << "EULA";
        QTest::addRow("heap too large to reserve")
            << lines("Error occurred during initialization of VM\n"
                     "Could not reserve enough space for 25165824KB object heap")
            << false << true << Cause::HeapNotReserved << "could not get the memory";
        QTest::addRow("heap ran out") << lines("[14:02:11] [Server thread/ERROR]: Encountered an unexpected exception\n"
                                               "java.lang.OutOfMemoryError: Java heap space\n"
                                               "\tat java.base/java.util.Arrays.copyOf(Arrays.java:3537)")
                                      << false << true << Cause::OutOfMemory << "ran out of memory";
        QTest::addRow("client-only mod, forge")
            << lines("[main/ERROR] [net.minecraftforge.fml.loading.RuntimeDistCleaner/DISTXFORM]: Attempted to load "
                     "class net/minecraft/client/gui/screens/Screen for invalid dist DEDICATED_SERVER\n"
                     "[main/ERROR] [net.minecraftforge.fml.javafmlmod.FMLModContainer/LOADING]: Failed to create mod "
                     "instance. ModID: oculus, class net.coderbot.iris.Iris\n"
                     "java.lang.BootstrapMethodError: java.lang.RuntimeException: Attempted to load class "
                     "net/minecraft/client/gui/screens/Screen for invalid dist DEDICATED_SERVER")
            << true << true << Cause::ClientOnlyMod << "only for the game's client";
        QTest::addRow("client-only mod, fabric")
            << lines("[main/ERROR]: Failed to start the minecraft server\n"
                     "java.lang.RuntimeException: Cannot load class net.minecraft.client.MinecraftClient in "
                     "environment type SERVER")
            << true << true << Cause::ClientOnlyMod << "only for the game's client";
        QTest::addRow("missing dependency, forge")
            << lines("[main/ERROR] [net.minecraftforge.fml.loading.ModSorter/LOADING]: Missing or unsupported "
                     "mandatory dependencies:\n"
                     "\tMod ID: 'architectury', Requested by: 'roughlyenoughitems', Expected range: '[9.1.12,)', "
                     "Actual version: '[MISSING]'")
            << true << true << Cause::MissingDependency << "needs another mod";
        QTest::addRow("newer loader, fabric")
            << lines("[main/ERROR]: Incompatible mods found!\n"
                     "net.fabricmc.loader.impl.FormattedException: Some of your mods are incompatible with the game "
                     "or each other!\n"
                     "A potential solution has been determined:\n"
                     "\t - Replace mod 'Fabric Loader' (fabricloader) 0.14.21 with version 0.15.0 or later.\n"
                     "Unmet dependency listing:\n"
                     "\t - Mod 'Sodium' (sodium) 0.5.8 requires version 0.15.0 or later of fabricloader, which is "
                     "missing!")
            << true << true << Cause::MissingDependency << "newer version of the mod loader";
        QTest::addRow("level.dat unreadable") << lines("[12:00:02] [main/ERROR]: Failed to load level data\n"
                                                       "[12:00:02] [main/ERROR]: Exception reading ./world/level.dat\n"
                                                       "java.util.zip.ZipException: Not in GZIP format")
                                              << false << true << Cause::LevelDatUnreadable << "level.dat";
        QTest::addRow("pack script without java")
            << lines("Checking Java version...\nread: 1: Press enter to continue\nERROR: Unable to download the "
                     "installer.")
            << true << false << Cause::ScriptWithoutJava << "start script ended before it started Java";
        QTest::addRow("unknown crash")
            << lines("[12:30:00] [Server thread/INFO]: Done (3.1s)! For help, type \"help\"\n"
                     "[12:31:00] [Server thread/ERROR]: Encountered an unexpected exception\n"
                     "net.minecraft.ReportedException: Ticking entity\n"
                     "\tat net.minecraft.server.MinecraftServer.tickChildren(MinecraftServer.java:1015)")
            << false << true << Cause::Unknown << "without being asked";

        // Near-misses: lines that look alike and must not decide the cause.
        QTest::addRow("chat about memory and eula")
            << lines(
                   "[12:00:05] [Server thread/INFO]: <Steve> java.lang.OutOfMemoryError lol\n"
                   "[12:00:06] [Server thread/INFO]: <Alex> You need to agree to the EULA in order to run the server\n"
                   "[12:00:07] [Server thread/INFO]: <Alex> FAILED TO BIND TO PORT!")
            << false << true << Cause::Unknown << "without being asked";
        QTest::addRow("level.dat saved, not failed")
            << lines(
                   "[12:00:05] [Server thread/INFO]: Saving chunks for level 'ServerLevel[world]'/minecraft:overworld\n"
                   "[12:00:05] [Server thread/INFO]: Saved level.dat")
            << false << true << Cause::Unknown << "without being asked";
        QTest::addRow("client package of a mod, not of the game")
            << lines("[main/INFO]: Loading class com.example.client.ClientHooks\n"
                     "[main/ERROR]: java.lang.ClassNotFoundException: com.example.client.ClientHooks")
            << true << true << Cause::Unknown << "without being asked";
        QTest::addRow("pack whose java ran")
            << lines("Starting server...\n[12:00:00] [main/INFO]: Loading mods\nServer exited.") << true << true
            << Cause::Unknown << "without being asked";
    }

    void signatures()
    {
        QFETCH(QStringList, console);
        QFETCH(bool, pack);
        QFETCH(bool, java_seen);
        QFETCH(Cause, cause);
        QFETCH(QString, sentence_has);
        Evidence e;
        e.console = console;
        e.pack = pack;
        e.java_seen = java_seen;
        const auto x = crash_explain::explain(e);
        QCOMPARE(int(x.cause), int(cause));
        QVERIFY2(x.sentence.contains(sentence_has), qPrintable(x.sentence));
        QVERIFY(!x.action.isEmpty());
        QVERIFY(!x.details.isEmpty());
    }

    void class_versions_data()
    {
        QTest::addColumn<int>("class_version");
        QTest::addColumn<int>("java");
        QTest::addRow("8") << 52 << 8;
        QTest::addRow("16") << 60 << 16;
        QTest::addRow("17") << 61 << 17;
        QTest::addRow("21") << 65 << 21;
        QTest::addRow("25") << 69 << 25;
        QTest::addRow("below any") << 44 << 0;
    }

    void class_versions()
    {
        QFETCH(int, class_version);
        QFETCH(int, java);
        QCOMPARE(crash_explain::java_for_class_version(class_version).value_or(0), java);
    }

    // The processes on the port are named, as the start's own port check does.
    void port_holders_are_named()
    {
        Evidence e;
        e.console = lines("[12:00:01] [Server thread/WARN]: **** FAILED TO BIND TO PORT!");
        e.port_holders = {QStringLiteral("PID 4242 (java)")};
        const auto x = crash_explain::explain(e);
        QCOMPARE(int(x.cause), int(Cause::PortInUse));
        QVERIFY2(x.details.join(QLatin1Char('\n')).contains(QLatin1String("PID 4242 (java)")),
                 qPrintable(x.details.join(QLatin1Char('|'))));
    }

    void memory_and_world_make_their_offers()
    {
        Evidence oom;
        oom.latest_log = lines("java.lang.OutOfMemoryError: Java heap space");
        QCOMPARE(int(crash_explain::explain(oom).offer), int(Offer::MemorySetting));
        Evidence level;
        level.crash_report = lines("---- Minecraft Crash Report ----\nDescription: Exception reading level.dat");
        QCOMPARE(int(crash_explain::explain(level).offer), int(Offer::WorldRestore));
    }

    // A 200 MB log is read from its end only: the last lines come back, and no more
    // than the window's bytes are held.
    void huge_latest_log_is_read_at_its_end()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logs/latest.log"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("logs"))));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(200LL * 1024 * 1024)); // sparse: the size without the writing
        QVERIFY(f.seek(f.size()));
        f.write("\n[12:00:00] [Server thread/INFO]: line before\n"
                "java.lang.OutOfMemoryError: Java heap space\n");
        f.close();

        const qint64 window = 64 * 1024;
        const QStringList tail = crash_explain::read_tail_lines(path, window);
        QVERIFY(!tail.isEmpty());
        QCOMPARE(tail.last(), QStringLiteral("java.lang.OutOfMemoryError: Java heap space"));
        qint64 held = 0;
        for (const QString& l : tail)
            held += l.toUtf8().size() + 1;
        QVERIFY2(held <= window, qPrintable(QString::number(held)));

        const auto e = crash_explain::gather(dir.path(), {}, 0);
        QCOMPARE(int(crash_explain::explain(e).cause), int(Cause::OutOfMemory));
    }

    // A crash report still being written: every read gives whole text up to where the
    // writer is, and the signature is found once it is there.
    void crash_report_being_written()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("crash-reports"))));
        const QString path = dir.filePath(QStringLiteral("crash-reports/crash-2026-12-21_05.00.00-server.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("---- Minecraft Crash Report ----\n// Who set us up the TNT?\n\nDescription: Exception in server tick "
                "loop\n\n");
        f.flush();
        std::atomic<bool> done{false};
        std::thread writer([&] {
            const QByteArray trace = "\tat net.minecraft.server.MinecraftServer.runServer(MinecraftServer.java:700)\n";
            for (int i = 0; i < 2000; ++i) {
                f.write(trace.left(20));
                f.flush();
                f.write(trace.mid(20));
                f.flush();
                if (i == 100) { // near the top, where a report names its exception
                    f.write("java.lang.OutOfMemoryError: Java heap space\n");
                    f.flush();
                }
            }
            done = true;
        });
        int reads = 0;
        while (!done.load() || reads == 0) {
            const auto e = crash_explain::gather(dir.path(), {}, 0);
            QVERIFY(!e.crash_report.isEmpty());
            QCOMPARE(e.crash_report.first(), QStringLiteral("---- Minecraft Crash Report ----"));
            ++reads;
        }
        writer.join();
        f.close();
        const auto e = crash_explain::gather(dir.path(), {}, 0);
        QCOMPARE(int(crash_explain::explain(e).cause), int(Cause::OutOfMemory));
    }

    // Files from an earlier run tell nothing about this one.
    void files_older_than_the_start_are_left_out()
    {
        QTemporaryDir dir;
        test::write_file(dir.filePath(QStringLiteral("logs/latest.log")),
                         "java.lang.OutOfMemoryError: Java heap space\n");
        test::write_file(dir.filePath(QStringLiteral("crash-reports/crash-old-server.txt")),
                         "Description: Exception reading level.dat\n");
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        for (const char* name : {"logs/latest.log", "crash-reports/crash-old-server.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const auto e = crash_explain::gather(dir.path(), {}, QDateTime::currentMSecsSinceEpoch() - 60000);
        QVERIFY(e.latest_log.isEmpty());
        QVERIFY(e.crash_report.isEmpty());
        QVERIFY(!crash_explain::gather(dir.path(), {}, 0).crash_report.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCrashExplain)
#include "test_crash_explain.moc"

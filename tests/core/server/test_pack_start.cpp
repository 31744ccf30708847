// How a server pack starts: its start script, else its server jar; and the script of
// this system written from a Windows-only pack's batch file.

#include "core/server/pack_start.h"

#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestPackStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plan_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        const int script = int(pack_start::Plan::Kind::Script), jar = int(pack_start::Plan::Kind::Jar),
                  nothing = int(pack_start::Plan::Kind::Nothing);
        const QStringList forge_117 = {u"run.sh"_s, u"run.bat"_s, u"user_jvm_args.txt"_s};
        QTest::addRow("the installer's run.sh") << forge_117 << u"linux"_s << script << u"run.sh"_s;
        QTest::addRow("its run.bat on Windows") << forge_117 << u"windows"_s << script << u"run.bat"_s;
        QTest::addRow("a generator's start.sh before run.sh")
            << (forge_117 + QStringList{u"start.sh"_s}) << u"linux"_s << script << u"start.sh"_s;
        QTest::addRow("ServerStarter") << QStringList{u"startserver.sh"_s, u"server-setup-config.yaml"_s}
                                       << u"linux"_s << script << u"startserver.sh"_s;
        QTest::addRow("a big pack's ServerStart.sh") << QStringList{u"ServerStart.sh"_s} << u"linux"_s << script
                                                     << u"ServerStart.sh"_s;
        QTest::addRow("pre-1.13: the universal jar beside the game's")
            << QStringList{u"forge-1.12.2-14.23.5.2860.jar"_s, u"minecraft_server.1.12.2.jar"_s,
                           u"forge-1.12.2-14.23.5.2860-installer.jar"_s}
            << u"linux"_s << jar << u"forge-1.12.2-14.23.5.2860.jar"_s;
        QTest::addRow("the newest Forge jar") << QStringList{u"forge-1.16.5-36.2.34.jar"_s, u"forge-1.16.5-36.2.39.jar"_s}
                                              << u"linux"_s << jar << u"forge-1.16.5-36.2.39.jar"_s;
        QTest::addRow("Fabric's launcher") << QStringList{u"fabric-server-launch.jar"_s, u"server.jar"_s} << u"linux"_s
                                           << jar << u"fabric-server-launch.jar"_s;
        QTest::addRow("the Fabric site's launcher")
            << QStringList{u"fabric-server-mc.1.20.1-loader.0.14.21-launcher.0.11.2.jar"_s} << u"linux"_s << jar
            << u"fabric-server-mc.1.20.1-loader.0.14.21-launcher.0.11.2.jar"_s;
        QTest::addRow("a bare game jar") << QStringList{u"minecraft_server.1.7.10.jar"_s} << u"linux"_s << jar
                                         << u"minecraft_server.1.7.10.jar"_s;
        QTest::addRow("an installer alone") << QStringList{u"forge-1.20.1-47.3.0-installer.jar"_s} << u"linux"_s
                                            << nothing << QString();
        QTest::addRow("batch files only, on Linux") << QStringList{u"start.bat"_s} << u"linux"_s << nothing << QString();
        QTest::addRow("mods only") << QStringList{u"mods/a.jar"_s} << u"linux"_s << nothing << QString();
    }

    void plan()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, profile);
        QFETCH(int, kind);
        QFETCH(QString, file);
        QTemporaryDir dir;
        for (const QString& f : files)
            test::write_file(dir.filePath(f), "x");
        const auto p = profile == u"windows"_s ? platform::PlatformProfile::windows() : platform::PlatformProfile::linux();
        const pack_start::Plan plan = pack_start::plan(dir.path(), p);
        QCOMPARE(int(plan.kind), kind);
        QCOMPARE(plan.file, file);
    }

    void script_from_bat_data()
    {
        QTest::addColumn<QString>("bat");
        QTest::addColumn<QString>("java_line"); // empty: no script can be written
        QTest::addRow("Forge's run.bat")
            << u"REM Forge requires a configured set of both JVM and program arguments.\r\n"
               "REM Add custom JVM arguments to the user_jvm_args.txt\r\n"
               "java @user_jvm_args.txt @libraries/net/minecraftforge/forge/1.20.1-47.3.0/win_args.txt %*\r\n"
               "pause\r\n"_s
            << u"exec java @user_jvm_args.txt @libraries/net/minecraftforge/forge/1.20.1-47.3.0/unix_args.txt \"$@\""_s;
        QTest::addRow("a pack's start.bat")
            << u"@echo off\r\n\"C:\\Program Files\\Java\\bin\\java.exe\" -Xmx6G -jar forge-1.16.5-36.2.39.jar nogui\r\n"
               "pause\r\n"_s
            << u"exec java -Xmx6G -jar forge-1.16.5-36.2.39.jar nogui"_s;
        QTest::addRow("its own folder by %%~dp0") << u"@java -jar \"%~dp0server.jar\" nogui\r\n"_s
                                                 << u"exec java -jar \"server.jar\" nogui"_s;
        QTest::addRow("a variable of its own") << u"set RAM=4G\r\njava -Xmx%RAM% -jar server.jar\r\n"_s << QString();
        QTest::addRow("a redirection") << u"java -jar server.jar > log.txt\r\n"_s << QString();
        QTest::addRow("a second command") << u"java -jar server.jar & echo done\r\n"_s << QString();
        QTest::addRow("no java line") << u"@echo off\r\necho Run the installer first\r\npause\r\n"_s << QString();
    }

    void script_from_bat()
    {
        QFETCH(QString, bat);
        QFETCH(QString, java_line);
        const auto script = pack_start::script_from_bat(bat, u"run.bat"_s);
        QCOMPARE(script.has_value(), !java_line.isEmpty());
        if (script) {
            QVERIFY(script->startsWith(u"#!/bin/sh\n# Written by Hearthyard from run.bat"_s));
            QVERIFY2(script->endsWith(u"cd \"$(dirname \"$0\")\"\n"_s + java_line + u"\n"_s), qPrintable(*script));
        }
    }
};

QTEST_GUILESS_MAIN(TestPackStart)
#include "test_pack_start.moc"

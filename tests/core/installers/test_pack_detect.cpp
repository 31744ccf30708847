// What a server pack is, from the files the loaders' installers and the generators
// leave, the Java its game version needs, and the line the installation log shows.

#include "core/installers/pack_detect.h"

#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace hy::installers;
using namespace Qt::StringLiterals;

class TestPackDetect : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void detect_data()
    {
        QTest::addColumn<QStringList>("files"); // "path" or "path=content"
        QTest::addColumn<QString>("found");     // "loader|version|game"
        QTest::addRow("Forge 1.20.1's installer")
            << QStringList{u"run.sh"_s, u"libraries/net/minecraftforge/forge/1.20.1-47.3.0/unix_args.txt"_s}
            << u"Forge|47.3.0|1.20.1"_s;
        QTest::addRow("NeoForge 21.1") << QStringList{u"libraries/net/neoforged/neoforge/21.1.77/unix_args.txt"_s}
                                       << u"NeoForge|21.1.77|1.21.1"_s;
        QTest::addRow("NeoForge for 1.20.1") << QStringList{u"libraries/net/neoforged/forge/1.20.1-47.1.106/x"_s}
                                             << u"NeoForge|47.1.106|1.20.1"_s;
        QTest::addRow("pre-1.13 jars") << QStringList{u"forge-1.12.2-14.23.5.2860.jar"_s, u"minecraft_server.1.12.2.jar"_s}
                                       << u"Forge|14.23.5.2860|1.12.2"_s;
        QTest::addRow("the Fabric site's launcher")
            << QStringList{u"fabric-server-mc.1.20.1-loader.0.14.21-launcher.0.11.2.jar"_s} << u"Fabric|0.14.21|1.20.1"_s;
        QTest::addRow("Fabric's libraries") << QStringList{u"libraries/net/fabricmc/fabric-loader/0.15.11/x.jar"_s,
                                                           u"libraries/net/fabricmc/intermediary/1.20.4/x.jar"_s}
                                            << u"Fabric|0.15.11|1.20.4"_s;
        QTest::addRow("Quilt") << QStringList{u"libraries/org/quiltmc/quilt-loader/0.26.0/x.jar"_s,
                                              u"libraries/net/minecraft/server/1.20.1/server.jar"_s}
                               << u"Quilt|0.26.0|1.20.1"_s;
        QTest::addRow("a ServerPackCreator pack")
            << QStringList{u"variables.txt=MINECRAFT_VERSION=1.19.2\nMODLOADER=Forge\nMODLOADER_VERSION=43.3.0\n"_s}
            << u"Forge|43.3.0|1.19.2"_s;
        QTest::addRow("a version that is no version")
            << QStringList{u"variables.txt=MINECRAFT_VERSION=$(cat version)\nMODLOADER=Fabric\n"_s} << u"Fabric||"_s;
        QTest::addRow("nothing to go by") << QStringList{u"start.sh"_s, u"mods/a.jar"_s} << u"||"_s;
    }

    void detect()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& f : files)
            test::write_file(dir.filePath(f.section(u'=', 0, 0)), f.section(u'=', 1).toUtf8());
        const pack_detect::Found f = pack_detect::detect(dir.path());
        QCOMPARE(f.loader + u'|' + f.loader_version + u'|' + f.game_version, found);
    }

    void java_for_game_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("java"); // 0: none
        QTest::addRow("1.7.10") << u"1.7.10"_s << 8;
        QTest::addRow("1.16.5") << u"1.16.5"_s << 8;
        QTest::addRow("1.17.1") << u"1.17.1"_s << 16;
        QTest::addRow("1.18") << u"1.18"_s << 17;
        QTest::addRow("1.20.4") << u"1.20.4"_s << 17;
        QTest::addRow("1.20.5") << u"1.20.5"_s << 21;
        QTest::addRow("1.21.1") << u"1.21.1"_s << 21;
        QTest::addRow("26.1") << u"26.1"_s << 25;
        QTest::addRow("not a version") << u"latest"_s << 0;
    }

    void java_for_game()
    {
        QFETCH(QString, game);
        QFETCH(int, java);
        QCOMPARE(pack_detect::java_for_game(game).value_or(0), java);
    }

    void summary()
    {
        const pack_start::Plan run{pack_start::Plan::Kind::Script, u"run.sh"_s};
        QCOMPARE(pack_detect::summary({u"Forge"_s, u"47.3.0"_s, u"1.20.1"_s}, run),
                 u"Forge 47.3.0 for 1.20.1, started by run.sh"_s);
        QCOMPARE(pack_detect::summary({}, {pack_start::Plan::Kind::Jar, u"server.jar"_s}),
                 u"a server pack, started from server.jar"_s);
        QCOMPARE(pack_detect::summary({u"Fabric"_s, {}, u"1.20.1"_s}, {pack_start::Plan::Kind::Script, u"start.sh"_s},
                                      u"start.bat"_s),
                 u"Fabric for 1.20.1, started by start.sh (written from start.bat)"_s);
    }
};

QTEST_GUILESS_MAIN(TestPackDetect)
#include "test_pack_detect.moc"

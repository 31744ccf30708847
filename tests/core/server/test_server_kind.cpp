// What a server is, in words: its kind and the versions its installation recorded.

#include "core/installers/install_result.h"
#include "core/server/server_kind.h"

#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;

class TestServerKind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("versions"); // game, loader, loader version, build
        QTest::addColumn<QString>("label");
        QTest::addRow("vanilla of before: no version kept") << u"vanilla"_s << QStringList{} << u"⚡ Vanilla"_s;
        QTest::addRow("vanilla") << u"vanilla"_s << QStringList{u"1.21.4"_s} << u"⚡ Vanilla 1.21.4"_s;
        QTest::addRow("paper build") << u"paper"_s << QStringList{u"1.21.4"_s, {}, {}, u"231"_s}
                                     << u"Paper 1.21.4 · build 231"_s;
        QTest::addRow("fabric loader") << u"fabric"_s << QStringList{u"1.21.4"_s, {}, u"0.16.9"_s}
                                       << u"Fabric 1.21.4 · loader 0.16.9"_s;
        QTest::addRow("forge") << u"forge"_s << QStringList{u"1.20.1"_s, {}, u"47.3.0"_s} << u"Forge 1.20.1 · 47.3.0"_s;
        QTest::addRow("a pack and the loader found in it")
            << u"modpack"_s << QStringList{u"1.20.1"_s, u"Forge"_s, u"47.3.0"_s}
            << u"modpack · Forge 1.20.1 · 47.3.0"_s;
        QTest::addRow("a pack's loader without its game")
            << u"modpack"_s << QStringList{{}, u"NeoForge"_s, u"21.1.77"_s} << u"modpack · NeoForge · 21.1.77"_s;
        QTest::addRow("a pack of nothing known") << u"modpack"_s << QStringList{} << u"modpack"_s;
        QTest::addRow("the older pack kind") << u"bmc5"_s << QStringList{} << u"📦 Better MC 5"_s;
        QTest::addRow("a kind of a later version") << u"spigot"_s << QStringList{u"1.8.8"_s} << u"spigot 1.8.8"_s;
    }

    void label()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, versions);
        QFETCH(QString, label);
        versions.resize(4);
        json_io::Json entry{{"id", "abc"}, {"kind", kind.toStdString()}};
        server_kind::set_versions(entry, {versions[0], versions[1], versions[2], versions[3]});
        QCOMPARE(server_kind::label(entry), label);
    }

    // Only what is known is written, after the members already there; what a later
    // installation does not tell stays as stored.
    void versions_written_when_known()
    {
        json_io::Json entry{{"id", "abc"}, {"kind", "modpack"}, {"loader", "Forge"}};
        server_kind::set_versions(
            entry, installers::versions_of(
                       {{u"zip"_s, u"/p/a.zip"_s}, {u"java"_s, u"/s/bin/java"_s}, {u"game_version"_s, u"1.20.1"_s}}));
        QCOMPARE(QString::fromStdString(entry.dump()),
                 uR"({"id":"abc","kind":"modpack","loader":"Forge","game_version":"1.20.1"})"_s);
        QCOMPARE(installers::versions_of({{u"mc_version"_s, u"1.21.4"_s}, {u"java_exe"_s, u"/j"_s}}).game, u"1.21.4"_s);
    }

    // A change of kind or version: the new kind and versions in the members' places,
    // none of the old installation's left beside them, other members untouched.
    void change_replaces_the_record()
    {
        json_io::Json entry{
            {"id", "abc"}, {"kind", "paper"}, {"game_version", "1.21.4"}, {"build", "231"}, {"ram_gb", 8}};
        server_kind::set_installed(entry, u"fabric"_s, {u"1.21.5"_s, {}, u"0.16.14"_s, {}});
        QCOMPARE(QString::fromStdString(entry.dump()),
                 uR"({"id":"abc","kind":"fabric","game_version":"1.21.5","ram_gb":8,"loader_version":"0.16.14"})"_s);
        QCOMPARE(server_kind::label(entry), u"Fabric 1.21.5 · loader 0.16.14"_s);
    }
};

QTEST_GUILESS_MAIN(TestServerKind)
#include "test_server_kind.moc"

// The file step of a version change: what an installation replaces, the safety backup
// taken before anything moves, the move into deleted/ and the way back.

#include "core/backup/backup_store.h"
#include "core/base/error.h"
#include "core/server/server_folder.h"
#include "core/version_change/version_change.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

namespace {

using Tree = QMap<QString, QByteArray>; // relative path -> content, "/" for folders

Tree snapshot(const QString& root, const QString& below = {})
{
    Tree tree;
    const QString top = below.isEmpty() ? root : QDir(root).filePath(below);
    QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(top).relativeFilePath(path)] = QFileInfo(path).isDir() ? QByteArray("/") : test::read_file(path);
    }
    return tree;
}

// A Forge server as its installer leaves it, after a first start.
void make_installation(const QString& s)
{
    const auto put = [&](const char* rel, const QByteArray& data) {
        test::write_file(s + u'/' + QLatin1String(rel), data);
    };
    put("world/level.dat", QByteArray(300, 'L'));
    put("world/region/r.0.0.mca", "chunk");
    put("server.properties", "level-name=world\n");
    put("eula.txt", "eula=true\n");
    put("mods/a-mod.jar", "mod");
    put("server.jar", "vanilla jar");
    put("forge-1.20.1-47.3.0-shim.jar", "shim");
    put("libraries/net/minecraftforge/forge/1.20.1-47.3.0/unix_args.txt", "-p x");
    put("run.sh", "#!/bin/sh\n");
    put("user_jvm_args.txt", "-Xmx4G\n");
    put(".fabric/remappedJars/x.jar", "x");
    put("runtime/java/jdk-17/bin/java", "java 17");
}

backup_job::Server stopped(const QString& dir) { return {QStringLiteral("id"), dir, 25565, 25575, std::nullopt}; }

} // namespace

class TestVersionChange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lists_what_is_present_data()
    {
        QTest::addColumn<bool>("java_changes");
        QTest::addColumn<QStringList>("items");
        const QStringList jars = {QStringLiteral("server.jar"),        QStringLiteral(".fabric"),
                                  QStringLiteral("libraries"),         QStringLiteral("run.sh"),
                                  QStringLiteral("user_jvm_args.txt"), QStringLiteral("forge-1.20.1-47.3.0-shim.jar")};
        QTest::addRow("same Java") << false << jars;
        QTest::addRow("another Java") << true << (jars + QStringList{QStringLiteral("runtime/java")});
    }
    void lists_what_is_present()
    {
        QFETCH(bool, java_changes);
        QTemporaryDir dir;
        make_installation(dir.path());
        QTEST(version_change::replaced_items(dir.path(), java_changes), "items");
    }

    // Backup, then the move; a failed installation's files are kept when the old ones
    // go back, and the folder ends byte for byte as it was.
    void moves_aside_and_back()
    {
        QTemporaryDir dir;
        const QString s = dir.path();
        make_installation(s);
        const Tree before = snapshot(s);
        const QStringList items = version_change::replaced_items(s, true);

        const version_change::Aside aside = version_change::move_aside(stopped(s), items);

        QVERIFY2(QFileInfo(aside.backup).isFile(), qPrintable(aside.backup));
        QCOMPARE(QFileInfo(aside.backup).absolutePath(), QDir(server_folder::backups_dir(s)).absolutePath());
        QCOMPARE(backup_store::kind_of(QFileInfo(aside.backup).fileName()), backup_store::Kind::Safety);
        QVERIFY(aside.backup.contains(QStringLiteral("version-change")));
        QVERIFY2(QRegularExpression(QStringLiteral("/deleted/version-change_\\d{8}-\\d{6}$"))
                     .match(QDir::fromNativeSeparators(aside.folder))
                     .hasMatch(),
                 qPrintable(aside.folder));
        QCOMPARE(aside.moved.size(), items.size());
        for (const QString& item : items)
            QVERIFY2(!QFileInfo::exists(QDir(s).filePath(item)), qPrintable(item));
        // Everything kept: what moved is under the change's folder, each below its own
        // parent with a timestamp, unchanged.
        const Tree moved = snapshot(aside.folder);
        const QString stamp = QFileInfo(aside.folder).fileName().mid(QStringLiteral("version-change_").size());
        QCOMPARE(moved.value(QStringLiteral("server.jar_") + stamp), QByteArray("vanilla jar"));
        QCOMPARE(moved.value(QStringLiteral("runtime/java_") + stamp + QStringLiteral("/jdk-17/bin/java")),
                 QByteArray("java 17"));
        QCOMPARE(moved.value(QStringLiteral("libraries_") + stamp +
                             QStringLiteral("/net/minecraftforge/forge/1.20.1-47.3.0/unix_args.txt")),
                 QByteArray("-p x"));
        // The rest of the folder is as it was.
        for (const QString& kept :
             {QStringLiteral("world/level.dat"), QStringLiteral("mods/a-mod.jar"), QStringLiteral("server.properties")})
            QCOMPARE(test::read_file(QDir(s).filePath(kept)), before.value(kept));

        // The new installation wrote part of itself, then failed.
        test::write_file(QDir(s).filePath(QStringLiteral("server.jar")), "new jar");
        test::write_file(QDir(s).filePath(QStringLiteral("libraries/new/lib.jar")), "new lib");
        version_change::restore(aside);

        Tree after = snapshot(s);
        for (auto it = after.begin(); it != after.end();)
            it = it.key().startsWith(QStringLiteral("backups")) || it.key().startsWith(QStringLiteral("deleted"))
                     ? after.erase(it)
                     : std::next(it);
        QCOMPARE(after, before);
        const Tree failed = snapshot(aside.folder, QStringLiteral("failed-install"));
        QStringList failed_files;
        for (auto it = failed.cbegin(); it != failed.cend(); ++it)
            if (it.value() != "/")
                failed_files.append(QString::fromUtf8(it.value()));
        failed_files.sort();
        QCOMPARE(failed_files, (QStringList{QStringLiteral("new jar"), QStringLiteral("new lib")}));
    }

    void no_world_no_backup()
    {
        QTemporaryDir dir;
        make_installation(dir.path());
        QVERIFY(QDir(dir.filePath(QStringLiteral("world"))).removeRecursively());
        const auto aside = version_change::move_aside(stopped(dir.path()), {QStringLiteral("server.jar")});
        QCOMPARE(aside.backup, QString());
        QCOMPARE(aside.moved.size(), 1);
        QVERIFY(!QFileInfo::exists(server_folder::backups_dir(dir.path())));
    }

    // A backup that cannot be written stops the change before anything moves.
    void failed_backup_moves_nothing()
    {
        QTemporaryDir dir;
        const QString s = dir.path();
        make_installation(s);
        test::write_file(server_folder::backups_dir(s), "a file where the backups folder belongs");
        const Tree before = snapshot(s);
        try {
            version_change::move_aside(stopped(s), version_change::replaced_items(s, true));
            QFAIL("the change went ahead without its backup");
        } catch (const Error& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("The safety backup failed, so nothing was changed: ")),
                     qPrintable(e.message()));
        }
        QCOMPARE(snapshot(s), before);
    }

    void refuses_items_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addRow("the world") << QStringLiteral("world");
        QTest::addRow("inside the world") << QStringLiteral("world/region");
        QTest::addRow("the backups") << QStringLiteral("backups");
        QTest::addRow("inside deleted") << QStringLiteral("deleted/old");
        QTest::addRow("the folder itself") << QStringLiteral(".");
        QTest::addRow("outside") << QStringLiteral("../other");
        QTest::addRow("absolute") << QStringLiteral("/etc");
        QTest::addRow("back out and in") << QStringLiteral("libraries/../world");
    }
    void refuses_items()
    {
        QFETCH(QString, item);
        QTemporaryDir dir;
        const QString s = dir.path();
        make_installation(s);
        const Tree before = snapshot(s);
        QVERIFY_THROWS_EXCEPTION(Error, version_change::move_aside(stopped(s), {QStringLiteral("server.jar"), item}));
        QCOMPARE(snapshot(s), before); // no backup, nothing moved
    }

    void refuses_running_server()
    {
        QTemporaryDir dir;
        const auto f = test::make_fake_server_folder(dir.filePath(QStringLiteral("srv")));
        test::write_file(QDir(f.dir).filePath(QStringLiteral("libraries/x.jar")), "x");
        test::FakeServerProcess running(f);
        try {
            version_change::move_aside(stopped(f.dir), {QStringLiteral("server.jar"), QStringLiteral("libraries")});
            QFAIL("a running server's files were moved");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("The server is running. Stop it before changing its version."));
        }
        QVERIFY(QFileInfo::exists(QDir(f.dir).filePath(QStringLiteral("server.jar"))));
        QVERIFY(QFileInfo::exists(QDir(f.dir).filePath(QStringLiteral("libraries/x.jar"))));
        QVERIFY(!QFileInfo::exists(server_folder::deleted_dir(f.dir)));
    }
};

QTEST_GUILESS_MAIN(TestVersionChange)
#include "test_version_change.moc"

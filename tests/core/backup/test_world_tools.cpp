// World tools of a server folder: the size line, the backup list, backups, restores,
// regeneration, and the running test behind every refusal.

#include "core/backup/world_tools.h"
#include "core/base/error.h"
#include "core/server/server_folder.h"
#include "fakes/handmade_zip.h"
#include "support/small_fs.h"
#include "support/test_support.h"
#include "support/zip_contents.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace hy;

namespace {

using Tree = QMap<QString, QByteArray>; // relative path -> content, "/" for folders

Tree snapshot(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(root).relativeFilePath(path)] = QFileInfo(path).isDir() ? QByteArray("/") : test::read_file(path);
    }
    return tree;
}

// A world as the game leaves it: level data, overworld regions, the nether, player data.
void make_world(const QString& server)
{
    const QString w = server + QStringLiteral("/world");
    test::write_file(w + QStringLiteral("/level.dat"), QByteArray(3000, 'L'));
    test::write_file(w + QStringLiteral("/region/r.0.0.mca"), QByteArray(20000, '\0') + "chunk");
    test::write_file(w + QStringLiteral("/DIM-1/region/r.0.0.mca"), "nether");
    test::write_file(w + QStringLiteral("/playerdata/0f00.dat"), "player");
    QVERIFY(QDir().mkpath(w + QStringLiteral("/datapacks")));
}

// The entries of the server's deleted folder.
QStringList deleted_names(const QString& server)
{
    return QDir(server_folder::deleted_dir(server)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class TestWorldTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sparse files give exact sizes without the disk space; the overworld holds the nether.
    void size_line()
    {
        QTemporaryDir dir;
        QCOMPARE(world_tools::world_size_line(dir.path()), QStringLiteral("Overworld: 0.00 GB   |   Nether: 0.00 GB"));
        const auto sparse = [](const QString& path, qint64 size) {
            test::write_file(path, {});
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(size));
        };
        sparse(dir.filePath(QStringLiteral("world/region/r.0.0.mca")), 1024LL * 1024 * 1024);
        sparse(dir.filePath(QStringLiteral("world/DIM-1/region/r.0.0.mca")), 512LL * 1024 * 1024);
        QCOMPARE(world_tools::world_size_line(dir.path()), QStringLiteral("Overworld: 1.50 GB   |   Nether: 0.50 GB"));
        QCOMPARE(world_tools::size_unknown(), QStringLiteral("Overworld: \u2014   |   Nether: \u2014"));
    }

    void backup_list_placeholder_data()
    {
        QTest::addColumn<QStringList>("files"); // below the server folder
        QTest::addRow("no backups folder") << QStringList{QStringLiteral("world/level.dat")};
        QTest::addRow("no archives directly in it")
            << QStringList{QStringLiteral("backups/notes.txt"), QStringLiteral("backups/old/world-backup-1.zip"),
                           QStringLiteral("backups/archive.ZIP"), QStringLiteral("backups/folder.zip/x")};
    }

    void backup_list_placeholder()
    {
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        for (const QString& f : files)
            test::write_file(dir.filePath(f), "x");
        const auto items = world_tools::backup_items(dir.path());
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].label, QStringLiteral("(No backups yet)"));
        QVERIFY(items[0].path.isEmpty());
    }

    void backup_list_newest_first()
    {
        QTemporaryDir dir;
        const QDateTime base = QDateTime::currentDateTime().addDays(-3);
        const QStringList names{QStringLiteral("a.zip"), QStringLiteral("world-backup-2.zip"), QStringLiteral("c.zip")};
        const QList<int> age_hours{5, 1, 30};
        for (int i = 0; i < names.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("backups/") + names[i]);
            test::write_file(path, "zip");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(base.addSecs(-3600 * age_hours[i]), QFileDevice::FileModificationTime));
        }
        test::write_file(dir.filePath(QStringLiteral("backups/readme.txt")), "not an archive");

        const auto items = world_tools::backup_items(dir.path());
        QStringList labels, paths;
        for (const auto& item : items) {
            labels << item.label;
            paths << item.path;
        }
        const auto label = [&](int hours, const QString& name) {
            return base.addSecs(-3600 * hours).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                   QStringLiteral("  \u2014  ") + name;
        };
        QCOMPARE(labels, (QStringList{label(1, names[1]), label(5, names[0]), label(30, names[2])}));
        QCOMPARE(paths, (QStringList{dir.filePath(QStringLiteral("backups/") + names[1]),
                                     dir.filePath(QStringLiteral("backups/") + names[0]),
                                     dir.filePath(QStringLiteral("backups/") + names[2])}));
    }

    // Entries relative to world (no world/ folder), an entry per folder, files deflated.
    void backup_of_a_world()
    {
        QTemporaryDir dir;
        make_world(dir.path());
        const auto result = world_tools::backup_world(dir.path());
        QCOMPARE(result.kind, world_tools::BackupResult::Created);
        QVERIFY2(QRegularExpression(QStringLiteral("/backups/world-backup-\\d{8}-\\d{6}\\.zip$"))
                     .match(result.path)
                     .hasMatch(),
                 qPrintable(result.path));

        const auto entries = test::read_zip(result.path);
        QVERIFY(entries);
        QMap<QString, int> methods;
        for (const auto& e : *entries)
            methods[e.name] = e.method;
        QCOMPARE(methods, (QMap<QString, int>{{QStringLiteral("DIM-1/"), 0},
                                              {QStringLiteral("DIM-1/region/"), 0},
                                              {QStringLiteral("DIM-1/region/r.0.0.mca"), 8},
                                              {QStringLiteral("datapacks/"), 0},
                                              {QStringLiteral("level.dat"), 8},
                                              {QStringLiteral("playerdata/"), 0},
                                              {QStringLiteral("playerdata/0f00.dat"), 8},
                                              {QStringLiteral("region/"), 0},
                                              {QStringLiteral("region/r.0.0.mca"), 8}}));
        QCOMPARE(world_tools::backup_items(dir.path())[0].path, result.path);
    }

    void backup_refusals()
    {
        QTemporaryDir dir;
        QCOMPARE(world_tools::backup_world(dir.path()).kind, world_tools::BackupResult::NoWorld);
        make_world(dir.path());
        test::write_file(server_folder::backups_dir(dir.path()), "a file where the folder goes");
        const auto result = world_tools::backup_world(dir.path());
        QCOMPARE(result.kind, world_tools::BackupResult::NoBackupsDir);
        QVERIFY2(result.message.contains(server_folder::backups_dir(dir.path())), qPrintable(result.message));
    }

    void restore_round_trip_data()
    {
        QTest::addColumn<bool>("world_exists");
        QTest::addRow("current world moved to deleted") << true;
        QTest::addRow("no current world") << false;
    }

    void restore_round_trip()
    {
        QFETCH(bool, world_exists);
        QTemporaryDir dir;
        make_world(dir.path());
        const QString world = server_folder::world_paths(dir.path()).overworld;
        const Tree saved = snapshot(world);
        const QString archive = world_tools::backup_world(dir.path()).path;

        test::write_file(world + QStringLiteral("/region/r.0.0.mca"), "changed");
        test::write_file(world + QStringLiteral("/region/r.5.5.mca"), "new");
        const Tree replaced = snapshot(world);
        if (!world_exists)
            QVERIFY(QDir(world).removeRecursively());

        world_tools::restore_backup(dir.path(), archive);

        QCOMPARE(snapshot(world), saved);
        const QStringList deleted = deleted_names(dir.path());
        if (world_exists) {
            QCOMPARE(deleted.size(), 1);
            QVERIFY2(QRegularExpression(QStringLiteral("^world_\\d{8}-\\d{6}$")).match(deleted[0]).hasMatch(),
                     qPrintable(deleted[0]));
            QCOMPARE(snapshot(server_folder::deleted_dir(dir.path()) + QLatin1Char('/') + deleted[0]), replaced);
        } else {
            QVERIFY(deleted.isEmpty());
        }
    }

    void restore_of_an_unreadable_archive_keeps_the_world()
    {
        QTemporaryDir dir;
        make_world(dir.path());
        const QString world = server_folder::world_paths(dir.path()).overworld;
        const Tree before = snapshot(world);
        const QString archive = dir.filePath(QStringLiteral("backups/broken.zip"));
        test::write_file(archive, "PK\x03\x04 not really an archive");

        QString message;
        try {
            world_tools::restore_backup(dir.path(), archive);
        } catch (const Error& e) {
            message = e.message();
        }
        QVERIFY2(message.contains(archive), qPrintable(message));
        QCOMPARE(snapshot(world), before);
        QVERIFY(!QFileInfo::exists(server_folder::deleted_dir(dir.path())));
    }

    // Whatever makes a restore fail (a damaged backup, a write failing half-way, a
    // backup larger than the disk) leaves world/ byte for byte as it was, no partial
    // folder beside it and no deleted/ copy.
    void failed_restore_keeps_the_world_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<qint64>("file_size_limit"); // 0: none
        QTest::addColumn<bool>("small_disk");
        QTest::addColumn<QString>("message"); // what the message holds
        const QString damaged = QString::fromLatin1(test::DAMAGED_ENTRY);
        for (const auto& d : test::damaged_zips())
            QTest::addRow("%s", d.label) << d.bytes << qint64(0) << false << damaged;
        const QByteArray big = test::handmade_zip({{"level.dat", "new level"}, {"region/r.9.9.mca", {}, 4 << 20}});
        QTest::addRow("a write failing half-way")
            << big << qint64(1 << 20) << false << QStringLiteral("File too large");
        const QByteArray bomb = test::handmade_zip({{"level.dat", "new level"}, {"region/r.9.9.mca", {}, 512 << 20}});
        QTest::addRow("larger than the disk")
            << bomb << qint64(0) << true << QStringLiteral("Not enough free space: needs 0.56 GB, 0.0");
    }

    void failed_restore_keeps_the_world()
    {
        QFETCH(QByteArray, archive);
        QFETCH(qint64, file_size_limit);
        QFETCH(bool, small_disk);
        QFETCH(QString, message);
        std::optional<test::SmallFs> disk;
        if (small_disk) {
            disk.emplace(16 << 20);
            if (!disk->ok())
                QSKIP(qPrintable(disk->why()));
        }
        QTemporaryDir dir;
        const QString server =
            small_disk ? disk->path() + QStringLiteral("/server") : dir.filePath(QStringLiteral("server"));
        make_world(server);
        const QString world = server_folder::world_paths(server).overworld;
        const Tree before = snapshot(world);
        const QString path = dir.filePath(QStringLiteral("backup.zip"));
        test::write_file(path, archive);

        QString why;
        {
            std::optional<test::FileSizeLimit> limit;
            if (file_size_limit > 0)
                limit.emplace(file_size_limit);
            why = test::failure_of([&] { world_tools::restore_backup(server, path); });
        }
        QVERIFY2(why.contains(message), qPrintable(why));
        QCOMPARE(snapshot(world), before);
        QCOMPARE(QDir(server).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("world")});
    }

    void regenerate_data()
    {
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("moved"); // below world/
        QTest::addColumn<QString>("label");
        QTest::addRow("overworld") << QStringLiteral("overworld") << QStringLiteral("region")
                                   << QStringLiteral("overworld");
        QTest::addRow("nether") << QStringLiteral("nether") << QStringLiteral("DIM-1") << QStringLiteral("nether");
        QTest::addRow("anything else is the nether")
            << QStringLiteral("end") << QStringLiteral("DIM-1") << QStringLiteral("nether");
    }

    void regenerate()
    {
        QFETCH(QString, dimension);
        QFETCH(QString, moved);
        QFETCH(QString, label);
        QTemporaryDir dir;
        QCOMPARE(world_tools::regenerate(dir.path(), dimension).kind, world_tools::RegenResult::Missing);
        make_world(dir.path());
        const QString world = server_folder::world_paths(dir.path()).overworld;
        const Tree before = snapshot(world);
        QCOMPARE(world_tools::regen_target(dir.path(), dimension).label, label);

        const auto result = world_tools::regenerate(dir.path(), dimension);

        QCOMPARE(result.kind, world_tools::RegenResult::Moved);
        Tree expected;
        Tree moved_away;
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key() == moved || it.key().startsWith(moved + QLatin1Char('/')))
                moved_away.insert(it.key().mid(moved.size() + 1), it.value());
            else
                expected.insert(it.key(), it.value());
        }
        moved_away.remove(QString());
        QCOMPARE(snapshot(world), expected);
        const QStringList deleted = deleted_names(dir.path());
        QCOMPARE(deleted.size(), 1);
        QVERIFY2(deleted[0].startsWith(moved + QLatin1Char('_')), qPrintable(deleted[0]));
        QCOMPARE(result.path, server_folder::deleted_dir(dir.path()) + QLatin1Char('/') + deleted[0]);
        QCOMPARE(snapshot(result.path), moved_away);
    }

    // A Java process whose command line names the folder counts; another program with
    // the folder in its arguments, or Java for another folder, does not.
    void running_test()
    {
        QTemporaryDir dir;
        const QString server = dir.filePath(QStringLiteral("servers/abc123"));
        QVERIFY(QDir().mkpath(server));
        QVERIFY(!world_tools::server_is_running(server));
        {
            test::Child other(test::sleeper_copy(QStringLiteral("notjvm")), {server});
            test::Child elsewhere(test::sleeper_copy(QStringLiteral("java")),
                                  {dir.filePath(QStringLiteral("servers/zzz"))});
            QVERIFY(!world_tools::server_is_running(server));
            test::Child java(test::sleeper_copy(QStringLiteral("java")),
                             {QStringLiteral("-jar"), server + QStringLiteral("/server.jar")});
            QVERIFY(world_tools::server_is_running(server));
            java.end();
            QVERIFY(!world_tools::server_is_running(server));
        }
    }
};

QTEST_GUILESS_MAIN(TestWorldTools)
#include "test_world_tools.moc"

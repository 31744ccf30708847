// timestamp and safe_move: names, collisions and moves across volumes.

#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace hy;

class TestFsUtils : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timestamp_form()
    {
        const QString ts = fs_utils::timestamp();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}$")).match(ts).hasMatch(), qPrintable(ts));
        const QDateTime parsed = QDateTime::fromString(ts, QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY(parsed.isValid());
        QVERIFY(qAbs(parsed.secsTo(QDateTime::currentDateTime())) < 5);
    }

    // Moving the same name into the same folder within one second never overwrites
    // or merges: the later moves get _2, _3.
    void safe_move_never_overwrites()
    {
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("deleted"));
        QStringList results;
        for (int i = 0; i < 3; ++i) {
            const QString src = tmp.filePath(QStringLiteral("world"));
            test::write_file(src + QStringLiteral("/level.dat"), QByteArray::number(i));
            results << fs_utils::safe_move(src, target);
            QVERIFY(!QFileInfo::exists(src));
        }
        const QString base = QFileInfo(results[0]).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^world_\\d{8}-\\d{6}$")).match(base).hasMatch(), qPrintable(base));
        // Within one second the later names carry a counter; across a second boundary
        // they carry another timestamp. Either way each holds its own content.
        QCOMPARE(QSet<QString>(results.begin(), results.end()).size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QFileInfo(results[i]).absolutePath(), QDir(target).absolutePath());
            QCOMPARE(test::read_file(results[i] + QStringLiteral("/level.dat")), QByteArray::number(i));
        }
    }

    void safe_move_counter_when_name_taken()
    {
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("deleted"));
        const QString src = tmp.filePath(QStringLiteral("region"));
        test::write_file(src + QStringLiteral("/r.0.0.mca"), "new");
        // Occupy every name the next few seconds could give, so the counter must be used.
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 4; ++s) {
            const QString ts = now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            test::write_file(target + QStringLiteral("/region_") + ts + QStringLiteral("/old.txt"), "old");
        }
        const QString moved = fs_utils::safe_move(src, target);
        QVERIFY2(moved.endsWith(QStringLiteral("_2")), qPrintable(moved));
        QCOMPARE(test::read_file(moved + QStringLiteral("/r.0.0.mca")), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(moved + QStringLiteral("/old.txt")));
    }

    void safe_move_file_and_missing_target()
    {
        QTemporaryDir tmp;
        const QString src = tmp.filePath(QStringLiteral("server.properties"));
        test::write_file(src, "a=b\n");
        const QString moved = fs_utils::safe_move(src, tmp.filePath(QStringLiteral("x/y/deleted")));
        QVERIFY(QFileInfo(moved).isFile());
        QVERIFY(QFileInfo(moved).fileName().startsWith(QStringLiteral("server.properties_")));
    }

    void safe_move_of_missing_source_fails()
    {
        QTemporaryDir tmp;
        QVERIFY_THROWS_EXCEPTION(Error, fs_utils::safe_move(tmp.filePath(QStringLiteral("nothing")), tmp.path()));
    }

    // /dev/shm is usually another file system than the temporary folder.
    void safe_move_across_volumes()
    {
        QTemporaryDir tmp;
        QTemporaryDir shm(QStringLiteral("/dev/shm/hy-test-XXXXXX"));
        struct stat a {
        }, b{};
        if (!shm.isValid() || stat(QFile::encodeName(tmp.path()).constData(), &a) != 0 ||
            stat(QFile::encodeName(shm.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
            QSKIP("no second file system to move across");
        const QString src = tmp.filePath(QStringLiteral("world"));
        test::write_file(src + QStringLiteral("/region/r.0.0.mca"), "data");
        QVERIFY(QFile::link(QStringLiteral("region/r.0.0.mca"), src + QStringLiteral("/link")));
        const QString moved = fs_utils::safe_move(src, shm.path());
        QVERIFY(!QFileInfo::exists(src));
        QCOMPARE(test::read_file(moved + QStringLiteral("/region/r.0.0.mca")), QByteArray("data"));
        QVERIFY(QFileInfo(moved + QStringLiteral("/link")).isSymLink());
    }

    void make_dirs_reports_the_reason()
    {
        QTemporaryDir tmp;
        test::write_file(tmp.filePath(QStringLiteral("file")), "x");
        try {
            fs_utils::make_dirs(tmp.filePath(QStringLiteral("file/sub")));
            QFAIL("no failure");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("file/sub")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("Not a directory")), qPrintable(e.message()));
        }
    }
    void fmt_gb_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << qint64(0) << QStringLiteral("0.00 GB");
        QTest::addRow("below a half hundredth") << qint64(5368709) << QStringLiteral("0.00 GB");
        QTest::addRow("a half hundredth rounds up") << qint64(5368710) << QStringLiteral("0.01 GB");
        QTest::addRow("one and a half") << qint64(1610612736) << QStringLiteral("1.50 GB");
        QTest::addRow("a thousand") << qint64(1073741824) * 1000 << QStringLiteral("1000.00 GB");
    }

    void fmt_gb()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(fs_utils::fmt_gb(bytes), text);
    }

    // Regular files at any depth; links (to files or folders) are not followed.
    void dir_size_bytes()
    {
        QTemporaryDir tmp;
        QCOMPARE(fs_utils::dir_size_bytes(tmp.filePath(QStringLiteral("missing"))), qint64(0));
        const QString root = tmp.filePath(QStringLiteral("world"));
        test::write_file(root + QStringLiteral("/level.dat"), QByteArray(100, 'x'));
        test::write_file(root + QStringLiteral("/region/r.0.0.mca"), QByteArray(4096, '\0'));
        test::write_file(root + QStringLiteral("/DIM-1/region/deep/r.mca"), QByteArray(7, 'n'));
        test::write_file(tmp.filePath(QStringLiteral("outside/big")), QByteArray(100000, 'o'));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
        QVERIFY(QFile::link(root + QStringLiteral("/level.dat"), root + QStringLiteral("/file-link")));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("outside")), root + QStringLiteral("/dir-link")));
        QCOMPARE(fs_utils::dir_size_bytes(root), qint64(100 + 4096 + 7));
    }
};

QTEST_GUILESS_MAIN(TestFsUtils)
#include "test_fs_utils.moc"

// The read-back check of a written archive: damage anywhere in the compressed data is
// found, not only a cut-off file.

#include "core/archive/archive.h"
#include "core/archive/archive_check.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestArchiveCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // A world with a text file (compresses well) and random bytes (does not).
    QString packed_world()
    {
        const QString world = m_tmp.filePath(u"world"_s);
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += "chunk " + QByteArray::number(i) + " of the overworld\n";
        test::write_file(world + u"/level.dat"_s, text);
        QByteArray random(200000, Qt::Uninitialized);
        quint32 x = 12345;
        for (char& c : random) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        test::write_file(world + u"/region/r.0.0.mca"_s, random);
        QDir().mkpath(world + u"/DIM-1"_s);
        const QString zip = m_tmp.filePath(u"w.zip"_s);
        archive::pack_zip(world, zip);
        return zip;
    }

private Q_SLOTS:
    void a_good_archive_passes()
    {
        const QString zip = packed_world();
        QCOMPARE(test::failure_of([&] { archive_check::check_archive(zip); }), QString());
        // A world with nothing in it gives an archive without entries, still a backup.
        QDir().mkpath(m_tmp.filePath(u"empty"_s));
        const QString empty = m_tmp.filePath(u"empty.zip"_s);
        archive::pack_zip(m_tmp.filePath(u"empty"_s), empty);
        QCOMPARE(test::failure_of([&] { archive_check::check_archive(empty); }), QString());
    }

    void damage_is_found_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addRow("flipped byte early in compressed text") << u"flip:0.05"_s;
        QTest::addRow("flipped byte in the middle") << u"flip:0.5"_s;
        QTest::addRow("flipped byte late in the data") << u"flip:0.85"_s;
        QTest::addRow("cut off") << u"cut:0.6"_s;
        QTest::addRow("not an archive") << u"garbage"_s;
    }

    void damage_is_found()
    {
        QFETCH(QString, damage);
        const QString zip = packed_world();
        QByteArray bytes = test::read_file(zip);
        const double at = damage.section(u':', 1).toDouble();
        if (damage.startsWith(u"flip"_s)) {
            // Inside the entries' data: before the central directory, past the first
            // local header.
            const qsizetype first_cd = bytes.indexOf("PK\x01\x02");
            const qsizetype pos = 64 + qsizetype((first_cd - 128) * at);
            bytes[pos] = char(bytes[pos] ^ 0x10);
        } else if (damage.startsWith(u"cut"_s)) {
            bytes.truncate(qsizetype(bytes.size() * at));
        } else {
            bytes = "this is not a zip file at all";
        }
        test::write_file(zip, bytes);
        const QString why = test::failure_of([&] { archive_check::check_archive(zip); });
        QVERIFY2(!why.isEmpty(), "the damaged archive passed the check");
        QVERIFY2(why.contains(QDir::toNativeSeparators(zip)), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestArchiveCheck)
#include "test_archive_check.moc"

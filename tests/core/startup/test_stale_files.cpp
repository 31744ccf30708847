// What a crash leaves behind, swept at start: the temporaries of our own atomic saves
// and unfinished extractions, once stale, and the unfinished backup archives of an
// earlier copy; nothing a person named, nothing fresh.

#include "core/server/config.h"
#include "core/startup/stale_files.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <utime.h>

using namespace hy;

namespace {

// Sets a file's or folder's modification time `hours` into the past.
void age(const QString& path, int hours)
{
    const auto t = QDateTime::currentDateTimeUtc().addSecs(-3600LL * hours).toSecsSinceEpoch();
    const utimbuf times{t, t};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

} // namespace

class TestStaleFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sweep_data()
    {
        QTest::addColumn<QString>("path"); // below APP_DIR; ending in "/" for a folder
        QTest::addColumn<int>("hours");    // its age
        QTest::addColumn<bool>("removed");
        QTest::addRow("the catalogue's interrupted save") << "servers.json.aBcDeF" << 2 << true;
        QTest::addRow("a fresh one: a save in progress") << "servers.json.aBcDeF" << 0 << false;
        QTest::addRow("a name a person gave") << "servers.json.backup" << 2 << false;
        QTest::addRow("another file's temporary") << "notes.txt.aBcDeF" << 2 << false;
        QTest::addRow("server.properties") << "servers/abc/server.properties.QwErTy" << 2 << true;
        QTest::addRow("whitelist.json") << "servers/abc/whitelist.json.XyzABc" << 2 << true;
        QTest::addRow("a backup archive") << "servers/abc/backups/world-backup-20250101-000000.zip.HjKlMn" << 2 << true;
        QTest::addRow("the Playit agent") << "servers/abc/tools/playit.PoIuYt" << 2 << true;
        QTest::addRow("the world's own files") << "servers/abc/world/level.dat.AbCdEf" << 2 << false;
        QTest::addRow("an unfinished extraction") << "servers/abc/.hearthyard-unpack-x1y2z3/" << 2 << true;
        QTest::addRow("an unfinished runtime") << "servers/abc/runtime/.hearthyard-unpack-x1y2z3/" << 2 << true;
        QTest::addRow("an extraction in progress") << "servers/abc/.hearthyard-unpack-x1y2z3/" << 0 << false;
        // This copy started an hour ago: an unfinished backup from before then was left
        // by an earlier copy, however recent; one written since may still be checked.
        QTest::addRow("a backup an earlier copy left unfinished")
            << "servers/abc/backups/world-backup-20250101-000000.zip.partial" << 2 << true;
        QTest::addRow("a backup this copy is checking")
            << "servers/abc/backups/world-backup-20250101-000000.zip.partial" << 0 << false;
        QTest::addRow("a partial file outside backups") << "servers/abc/world.zip.partial" << 2 << false;
    }

    void sweep()
    {
        QFETCH(QString, path);
        QFETCH(int, hours);
        QFETCH(bool, removed);
        const test::TempHome home;
        const QString full = QDir(config::APP_DIR()).filePath(path);
        if (path.endsWith(QLatin1Char('/'))) {
            test::write_file(full + QStringLiteral("region/r.0.0.mca"), QByteArray(4096, 'r'));
            age(full + QStringLiteral("region"), hours);
        } else {
            test::write_file(full, QByteArray(4096, 's'));
        }
        age(full, hours);

        stale_files::remove_stale_leftovers(QDateTime::currentDateTimeUtc().addSecs(-3600));
        QCOMPARE(QFileInfo::exists(full), !removed);
    }
};

QTEST_GUILESS_MAIN(TestStaleFiles)
#include "test_stale_files.moc"

// The record a live backup keeps while a server's saving is off: there from before
// "save-off" until "save-on" was accepted, kept when it was not, never left for a
// saving that was never off, and always inside its folder.

#include "core/backup/live_backup.h"
#include "core/backup/saving_off.h"
#include "core/base/app_folder.h"
#include "core/base/error.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestSavingOff : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    int m_n = 0;

private Q_SLOTS:
    // A backup whose server ends in the middle cannot turn saving back on: the record
    // stays for the next start.
    void a_backup_cut_short_keeps_the_record()
    {
        const auto folder = test::make_fake_server_folder(m_home.path() + u"/srv%1"_s.arg(++m_n));
        const QString id = u"cut%1"_s.arg(m_n);
        auto running = std::make_unique<test::FakeServerProcess>(folder, QStringList{u"HY_FAKE_SAVE_REPLY=full"_s});
        live_backup::Target target;
        target.rcon_port = folder.rcon_port;
        target.password = folder.password;
        target.server_id = id;
        target.server_dir = folder.dir;

        bool recorded_during = false;
        const QString why = test::failure_of([&] {
            live_backup::run(target, [&] {
                recorded_during = QFileInfo::exists(saving_off::marker_path(id));
                running.reset(); // killed
            });
        });
        QVERIFY(recorded_during);
        QVERIFY2(why.contains(u"saving could not be turned back on"_s), qPrintable(why));
        QVERIFY(QFileInfo::exists(saving_off::marker_path(id)));
        saving_off::clear(id);
    }

    // A console that lets nothing in never had its saving turned off: no record is
    // left to tell the next start otherwise.
    void no_record_when_the_console_lets_nothing_in()
    {
        const auto folder = test::make_fake_server_folder(m_home.path() + u"/srv%1"_s.arg(++m_n));
        live_backup::Target target;
        target.rcon_port = test::free_port();
        target.server_id = u"closed"_s;
        target.server_dir = folder.dir;
        bool archived = false;
        QVERIFY(!test::failure_of([&] { live_backup::run(target, [&] { archived = true; }); }).isEmpty());
        QVERIFY(!archived);
        QVERIFY(!QFileInfo::exists(saving_off::marker_path(u"closed"_s)));
    }

    // Ids come from a file people may edit: none names a file outside the folder, and a
    // damaged record goes instead of being tried at every start.
    void records_stay_in_their_folder()
    {
        const QString odd = u"../../x y"_s;
        saving_off::mark({odd, u"/srv/odd"_s, 25580});
        QCOMPARE(QFileInfo(saving_off::marker_path(odd)).absolutePath(), QDir(app_folder::APP_DIR()).absolutePath());
        test::write_file(app_folder::APP_DIR() + u"/saving-off-damaged.json"_s, "{\"id\": ");

        const auto records = saving_off::list();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].server_id, odd);
        QCOMPARE(records[0].server_dir, u"/srv/odd"_s);
        QCOMPARE(records[0].rcon_port, 25580);
        QVERIFY(!QFileInfo::exists(app_folder::APP_DIR() + u"/saving-off-damaged.json"_s));
        saving_off::clear(odd);
        QVERIFY(saving_off::list().empty());
    }
};

QTEST_GUILESS_MAIN(TestSavingOff)
#include "test_saving_off.moc"

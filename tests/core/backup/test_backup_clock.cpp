// The clock of scheduled backups: its first look comes as soon as the event loop runs
// and hands the runner the catalogue's servers that have a schedule (a turn missed
// while the application was closed runs then); once stopped it looks no more.

#include "core/backup/backup_clock.h"
#include "core/backup/backup_store.h"
#include "core/server/config.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestBackupClock : public QObject {
    Q_OBJECT

    // A catalogue of two servers whose last scheduled turn was two hours ago, one of
    // them with its schedule off.
    static QStringList catalogue(const test::TempHome& home)
    {
        json_io::Json servers = json_io::Json::array();
        QStringList dirs;
        for (const QString& id : {u"on"_s, u"off"_s}) {
            const auto f = test::make_fake_server_folder(home.path() + u"/srv/"_s + id);
            test::write_file(f.dir + u"/world/level.dat"_s, "level");
            backup_store::State state;
            state.last_turn = QDateTime::currentDateTime().addSecs(-7200);
            backup_store::write_state(f.dir, state);
            json_io::Json e = {{"id", json_io::utf8(id)},
                               {"path", json_io::utf8(f.dir)},
                               {"port", f.game_port},
                               {"rcon_port", f.rcon_port}};
            backup_schedule::Schedule s;
            s.mode = id == u"on"_s ? backup_schedule::Schedule::Every : backup_schedule::Schedule::Off;
            backup_schedule::to_entry(e, s);
            servers.push_back(e);
            dirs.append(f.dir);
        }
        config::save_db({{"servers", servers}});
        return dirs;
    }

private Q_SLOTS:
    void looks_at_once_and_stops()
    {
        test::TempHome home;
        const QStringList dirs = catalogue(home);
        QStringList results;
        {
            backup_clock::BackupClock clock;
            connect(&clock, &backup_clock::BackupClock::turn_result, this, [&](const backup_job::TurnResult& r) {
                results.append(r.server_id + u' ' + QString::number(r.kind));
            });
            QVERIFY(test::wait_until([&] { return !results.isEmpty(); }));
            QCOMPARE(results, QStringList{u"on %1"_s.arg(int(backup_job::TurnResult::Created))});
            QCOMPARE(backup_store::list_archives(dirs[0]).size(), 1);
            QVERIFY(backup_store::list_archives(dirs[1]).isEmpty());

            clock.stop();
            clock.look();
            QVERIFY(!clock.busy());
        }
        QTest::qWait(50);
        QCOMPARE(results.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBackupClock)
#include "test_backup_clock.moc"

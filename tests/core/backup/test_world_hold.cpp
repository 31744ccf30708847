// A server held for a world action: held for its id only, one action at a time, told to
// the automatic starts when it begins and when it ends (and how), and scheduled backups
// of its folder waiting until it ends.

#include "core/backup/backup_job.h"
#include "core/backup/backup_store.h"
#include "core/backup/world_hold.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;
using world_hold::Hold;

class TestWorldHold : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:
    void held_until_it_ends_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addRow("the action went ahead") << true;
        QTest::addRow("answered No, failed or left") << false;
    }

    void held_until_it_ends()
    {
        QFETCH(bool, done);
        QSignalSpy held(&world_hold::EVENTS(), &world_hold::Events::held);
        QSignalSpy released(&world_hold::EVENTS(), &world_hold::Events::released);
        const QString dir = m_tmp.filePath(u"a"_s);
        {
            auto hold = Hold::try_take(u"a"_s, dir);
            QVERIFY(hold);
            QVERIFY(world_hold::is_held(u"a"_s));
            QVERIFY(!world_hold::is_held(u"b"_s));
            QCOMPARE(held.size(), 1);
            QCOMPARE(held[0][0].toString(), u"a"_s);
            // A second action on the same server waits for the first.
            QVERIFY(!Hold::try_take(u"a"_s, dir));
            QVERIFY(Hold::try_take(u"b"_s, m_tmp.filePath(u"b"_s)));
            released.clear();
            if (done)
                hold->done();
        }
        QVERIFY(!world_hold::is_held(u"a"_s));
        QCOMPARE(released.size(), 1);
        QCOMPARE(released[0][0].toString(), u"a"_s);
        QCOMPARE(released[0][1].toBool(), done);
        QVERIFY(Hold::try_take(u"a"_s, dir)); // free again
    }

    // A backup of the folder under way: no hold (the action is refused) and nothing told.
    void refused_while_a_backup_runs()
    {
        QSignalSpy held(&world_hold::EVENTS(), &world_hold::Events::held);
        const QString dir = m_tmp.filePath(u"c"_s);
        auto busy = backup_job::Busy::try_take(dir);
        QVERIFY(busy);
        QVERIFY(!Hold::try_take(u"c"_s, dir));
        QVERIFY(!world_hold::is_held(u"c"_s));
        QCOMPARE(held.size(), 0);
    }

    // A scheduled backup that falls due while the server is held waits, and is taken at
    // the first look after the hold has ended.
    void a_scheduled_backup_waits_for_the_hold()
    {
        const auto f = test::make_fake_server_folder(m_tmp.filePath(u"s"_s));
        test::write_file(f.dir + u"/world/level.dat"_s, "level");
        const backup_job::Server server{u"s"_s, f.dir, f.game_port, f.rcon_port, f.password};
        backup_schedule::Schedule schedule;
        schedule.mode = backup_schedule::Schedule::Every;
        schedule.budget_bytes = backup_schedule::GIB;
        constexpr qint64 hour = 10;
        const QDateTime t0 = QDateTime::currentDateTime();
        QCOMPARE(backup_job::run_turn(server, schedule, t0, {}, hour).kind, backup_job::TurnResult::Waiting);

        const QDateTime due = t0.addSecs(hour);
        {
            const auto hold = Hold::try_take(server.server_id, server.server_dir);
            QVERIFY(hold);
            QCOMPARE(backup_job::run_turn(server, schedule, due, {}, hour).kind, backup_job::TurnResult::Waiting);
            QVERIFY(backup_store::list_archives(f.dir).isEmpty());
        }
        QCOMPARE(backup_job::run_turn(server, schedule, due.addSecs(1), {}, hour).kind,
                 backup_job::TurnResult::Created);
    }
};

QTEST_GUILESS_MAIN(TestWorldHold)
#include "test_world_hold.moc"

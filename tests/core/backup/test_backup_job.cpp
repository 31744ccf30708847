// One turn of a server's schedule on a real server folder: waits, runs, skips an
// unchanged stopped world, rotates old archives out, and records a failure with its
// reason for the page and the card.

#include "core/backup/backup_job.h"
#include "core/backup/backup_store.h"
#include "core/backup/world_tools.h"
#include "core/base/ui_post.h"
#include "core/server/server_folder.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>

using namespace hy;
using namespace Qt::StringLiterals;
using Turn = backup_job::TurnResult;

class TestBackupJob : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_n = 0;

    backup_job::Server server()
    {
        const auto f = test::make_fake_server_folder(m_tmp.filePath(u"s%1"_s.arg(++m_n)));
        test::write_file(f.dir + u"/world/level.dat"_s, "level");
        test::write_file(f.dir + u"/world/region/r.0.0.mca"_s, "region");
        return {u"id%1"_s.arg(m_n), f.dir, f.game_port, f.rcon_port, f.password};
    }

    static backup_schedule::Schedule hourly(int keep = 24)
    {
        backup_schedule::Schedule s;
        s.mode = backup_schedule::Schedule::Every;
        s.keep_last = keep;
        s.budget_bytes = backup_schedule::GIB;
        return s;
    }

    // A ten-second hour keeps every time of a test within the same day.
    static constexpr qint64 H = 10;
    static Turn turn(const backup_job::Server& s, const backup_schedule::Schedule& sch, const QDateTime& now)
    {
        return backup_job::run_turn(s, sch, now, {}, H);
    }

private Q_SLOTS:
    void turns_of_a_stopped_server()
    {
        const auto s = server();
        const QDateTime t0 = QDateTime::currentDateTime();
        QCOMPARE(turn(s, hourly(1), t0).kind, Turn::Waiting); // the wait starts
        QCOMPARE(turn(s, hourly(1), t0.addSecs(H / 2)).kind, Turn::Waiting);

        const Turn first = turn(s, hourly(1), t0.addSecs(1 * H));
        QCOMPARE(first.kind, Turn::Created);
        QVERIFY(first.archive.endsWith(u"-scheduled.zip"_s));
        QVERIFY(first.last.time.has_value());
        QVERIFY(!first.last.failed_at);

        // Nothing changed in the world since: no copy of the same world.
        QCOMPARE(turn(s, hourly(1), t0.addSecs(2 * H)).kind, Turn::Skipped);

        // A manual archive of long ago and a change: the new scheduled archive pushes
        // the earlier one out (keep 1, both of today), the manual one stays.
        const QString manual = server_folder::backups_dir(s.server_dir) + u"/world-backup-20200101-000000.zip"_s;
        test::write_file(manual, "manual");
        QTest::qWait(1100); // file times have whole seconds in the archive names
        test::write_file(s.server_dir + u"/world/region/r.0.0.mca"_s, "region, changed");
        const Turn second = turn(s, hourly(1), t0.addSecs(3 * H + 1));
        QCOMPARE(second.kind, Turn::Created);
        QCOMPARE(second.removed, QStringList{QFileInfo(first.archive).fileName()});
        QStringList names;
        for (const auto& a : backup_store::list_archives(s.server_dir))
            names.append(a.name);
        names.sort();
        QCOMPARE(names, (QStringList{QFileInfo(manual).fileName(), QFileInfo(second.archive).fileName()}));
    }

    // A running server whose console cannot be reached: the turn fails, the reason is
    // kept for the page and the card, and a later success clears it.
    void failure_is_recorded_with_its_reason()
    {
        auto s = server();
        s.rcon_password.reset();
        test::Child java(test::sleeper_copy(u"java"_s), {u"-jar"_s, s.server_dir + u"/server.jar"_s, u"nogui"_s});
        QVERIFY(test::wait_until([&] { return world_tools::server_is_running(s.server_dir); }));
        const QDateTime t0 = QDateTime::currentDateTime();
        turn(s, hourly(), t0);
        const Turn failed = turn(s, hourly(), t0.addSecs(1 * H));
        QCOMPARE(failed.kind, Turn::Failed);
        QVERIFY2(failed.message.contains(u"RCON"_s), qPrintable(failed.message));
        QVERIFY(failed.last.failed_at.has_value());
        QCOMPARE(failed.last.failure, failed.message);
        QVERIFY(backup_store::last_backup_text(failed.last).contains(u"⚠ Scheduled backup failed"_s));
        QVERIFY(backup_store::list_archives(s.server_dir).isEmpty());

        java.end();
        QVERIFY(test::wait_until([&] { return !world_tools::server_is_running(s.server_dir); }));
        const Turn ok = turn(s, hourly(), t0.addSecs(2 * H));
        QCOMPARE(ok.kind, Turn::Created);
        QVERIFY(!ok.last.failed_at);
    }

    // "Only with players": an idle running server's turn passes; once a player was
    // seen, the next turn backs it up live.
    void only_with_players()
    {
        const auto s = server();
        backup_schedule::Schedule sch = hourly();
        sch.only_with_players = true;
        const test::FakeServerFolder f{s.server_dir, s.port, s.rcon_port, *s.rcon_password,
                                       s.server_dir + u"/runtime/java/jdk-21.0.5+11-jre/bin/java"_s};
        const QDateTime t0 = QDateTime::currentDateTime();
        {
            test::FakeServerProcess idle(f);
            turn(s, sch, t0);
            QCOMPARE(turn(s, sch, t0.addSecs(1 * H)).kind, Turn::Skipped);
        }
        test::FakeServerProcess busy(f, {u"HY_FAKE_PLAYERS=Alice"_s});
        QCOMPARE(turn(s, sch, t0.addSecs(H + 1)).kind, Turn::Waiting); // sees Alice
        QCOMPARE(turn(s, sch, t0.addSecs(2 * H + 1)).kind, Turn::Created);
        QCOMPARE(backup_store::read_state(s.server_dir).players_seen, false); // counted from the backup
    }

    // The Backup button's backup: a stopped server's world, then a running one's through
    // its console with the password read from the folder.
    void manual_backups()
    {
        const auto s = server();
        backup_job::Server without = s;
        without.rcon_password.reset();
        const auto stopped = backup_job::take_manual(without);
        QCOMPARE(int(stopped.kind), int(backup_job::ManualResult::Created));
        QVERIFY(QFileInfo::exists(stopped.path));

        const test::FakeServerFolder f{s.server_dir, s.port, s.rcon_port, *s.rcon_password,
                                       s.server_dir + u"/runtime/java/jdk-21.0.5+11-jre/bin/java"_s};
        test::FakeServerProcess running(f, {u"HY_FAKE_COMMAND_LOG="_s + s.server_dir + u"/commands.log"_s});
        QTest::qWait(1100); // another second for the archive's name
        const auto live = backup_job::take_manual(without);
        QCOMPARE(int(live.kind), int(backup_job::ManualResult::Created));
        QVERIFY(test::read_file(s.server_dir + u"/commands.log"_s).contains("save-on"));
        QCOMPARE(backup_store::list_archives(s.server_dir).size(), 2);
    }

    // Last: the application's exit ends a manual backup that waits for a save that never
    // ends, with saving back on, and manual backups begun afterwards do nothing.
    void the_exit_ends_manual_backups()
    {
        const auto s = server();
        const test::FakeServerFolder f{s.server_dir, s.port, s.rcon_port, *s.rcon_password,
                                       s.server_dir + u"/runtime/java/jdk-21.0.5+11-jre/bin/java"_s};
        const QString log = s.server_dir + u"/commands.log"_s;
        test::FakeServerProcess running(f, {u"HY_FAKE_SAVE_REPLY=never"_s, u"HY_FAKE_COMMAND_LOG="_s + log});
        std::atomic<int> kind{-1};
        ui_post::run_detached([&] { kind = int(backup_job::take_manual(s).kind); });
        QVERIFY(test::wait_until([&] { return test::read_file(log).contains("save-all flush"); }));

        QElapsedTimer exit;
        exit.start();
        backup_job::end_manual_backups();
        QVERIFY2(exit.elapsed() < 60000, "the wait for the save did not end at exit"); // far below its 120 s bound
        QVERIFY(test::wait_until([&] { return kind.load() != -1; }));
        QCOMPARE(kind.load(), int(backup_job::ManualResult::Cancelled));
        QVERIFY(test::read_file(log).endsWith("save-on\n"));
        QVERIFY(backup_store::list_archives(s.server_dir).isEmpty());
        QCOMPARE(int(backup_job::take_manual(s).kind), int(backup_job::ManualResult::Cancelled));
    }
};

QTEST_GUILESS_MAIN(TestBackupJob)
#include "test_backup_job.moc"

// The background runner: a round of due servers is backed up off the UI thread with
// results delivered on it through the mailbox, and quitting while a backup waits for
// the server's save still turns saving back on before the runner ends.

#include "core/backup/backup_runner.h"
#include "core/backup/backup_store.h"
#include "core/run/runtime.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestBackupRunner : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_n = 0;

    // A server folder with a world whose schedule last turned two hours ago: due now.
    backup_runner::Job due_job(test::FakeServerFolder* out = nullptr)
    {
        const auto f = test::make_fake_server_folder(m_tmp.filePath(u"s%1"_s.arg(++m_n)));
        test::write_file(f.dir + u"/world/level.dat"_s, "level");
        backup_store::State state;
        state.last_turn = QDateTime::currentDateTime().addSecs(-7200);
        backup_store::write_state(f.dir, state);
        if (out)
            *out = f;
        backup_schedule::Schedule s;
        s.mode = backup_schedule::Schedule::Every;
        return {{u"id%1"_s.arg(m_n), f.dir, f.game_port, f.rcon_port, f.password}, s};
    }

private Q_SLOTS:
    void a_round_runs_off_the_ui_thread_and_reports_on_it()
    {
        ui_post::Inbox inbox;
        QStringList created;
        bool on_ui_thread = true;
        backup_runner::Runner runner(inbox.mailbox(), [&](const backup_job::TurnResult& r) {
            on_ui_thread = on_ui_thread && QThread::currentThread() == qApp->thread();
            if (r.kind == backup_job::TurnResult::Created)
                created.append(r.server_id);
        });
        const auto a = due_job(), b = due_job();
        runner.submit({a, b});
        QVERIFY(test::wait_until([&] { return created.size() == 2; }));
        QCOMPARE(created, (QStringList{a.server.server_id, b.server.server_id})); // in round order
        QVERIFY(on_ui_thread);
        QCOMPARE(backup_store::list_archives(a.server.server_dir).size(), 1);
    }

    void quitting_during_the_save_wait_turns_saving_back_on()
    {
        test::FakeServerFolder f;
        const auto job = due_job(&f);
        const QString log = f.dir + u"/commands.log"_s;
        test::FakeServerProcess server(f, {u"HY_FAKE_SAVE_REPLY=never"_s, u"HY_FAKE_COMMAND_LOG="_s + log});
        ui_post::Inbox inbox;
        int results = 0;
        backup_runner::Runner runner(inbox.mailbox(), [&](const backup_job::TurnResult&) { ++results; });
        runner.submit({job});
        QVERIFY(test::wait_until([&] { return test::read_file(log).contains("save-all flush"); }));

        QElapsedTimer quit;
        quit.start();
        runner.shutdown();
        QVERIFY2(quit.elapsed() < 60000, "the wait for the save did not end on quit"); // far below its 120 s bound
        const QStringList commands = QString::fromUtf8(test::read_file(log)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(commands, (QStringList{u"save-off"_s, u"save-all flush"_s, u"save-on"_s}));
        QVERIFY(backup_store::list_archives(f.dir).isEmpty());
        // The turn was not taken: it runs again at the next start.
        QCOMPARE(backup_store::read_state(f.dir).last_turn->secsTo(QDateTime::currentDateTime()) >= 7200, true);
        QCoreApplication::processEvents();
        QCOMPARE(results, 0);
    }
};

QTEST_GUILESS_MAIN(TestBackupRunner)
#include "test_backup_runner.moc"

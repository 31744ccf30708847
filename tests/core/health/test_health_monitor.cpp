// Looking after started servers: a crash explained and restarted with the back-off, and
// given up after three; a server that stops answering while its process lives; a stop
// the user asked for left alone; a restart paused while a world action holds the server.
// Against the fake game server's fault modes.

#include "core/backup/world_hold.h"
#include "core/health/health_monitor.h"
#include "core/run/runtime.h"
#include "core/run/server_start.h"
#include "core/run/server_stop.h"
#include "core/server/health_settings.h"
#include "core/server/server_manager.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using health_monitor::HealthMonitor;
using health_monitor::State;

class TestHealthMonitor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<HealthMonitor> m_monitor;
    QStringList m_ids;

    // A catalogue server whose folder holds the fake game server.
    test::FakeServerFolder add_server(bool restart_on)
    {
        auto entry = server_manager::create_server_entry(QStringLiteral("s"), QStringLiteral("vanilla"));
        health_settings::set_restart_on_crash(entry, restart_on);
        const auto srv = test::make_fake_server_folder(json_io::text(entry, "path"));
        entry["port"] = srv.game_port;
        entry["rcon_port"] = srv.rcon_port;
        entry["ram_gb"] = 2;
        server_manager::update_server(entry);
        m_ids.append(json_io::text(entry, "id"));
        return srv;
    }

    runtime::RunningServerPtr start(const QString& id)
    {
        return server_start::start(*server_manager::get_server(id)).row;
    }

    bool wait_for(const QString& id, const std::function<bool(const health_monitor::Health&)>& condition,
                  int ms = 15000)
    {
        return test::wait_until([&] { return condition(m_monitor->health(id)); }, ms);
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_monitor = std::make_unique<HealthMonitor>();
        health_monitor::Timing t;
        t.tick_ms = 100;
        t.hang_window_ms = 1500;
        t.delay_scale = 0.05; // 5 s, 15 s, 60 s become 0.25 s, 0.75 s, 3 s
        t.stop.min_wait = std::chrono::milliseconds(100);
        t.stop.max_wait = std::chrono::milliseconds(3000);
        t.stop.terminate_timeout_s = 3;
        m_monitor->set_timing(t);
        m_ids.clear();
    }

    void cleanup()
    {
        m_monitor.reset();
        for (const QString& id : runtime::REGISTRY.list_running_ids()) {
            const auto row = runtime::REGISTRY.get(id);
            server_stop::stop_and_drop(id, row->server_dir);
        }
        m_home.reset();
    }

    // Crashes after every start: explained, restarted twice, then left stopped.
    void crashes_restart_then_give_up()
    {
        test::ScopedEnv env({QStringLiteral("HY_FAKE_EXIT_AFTER=0.3")});
        add_server(true);
        const QString id = m_ids.first();
        const auto first = start(id);

        QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::Crashed && h.why; }));
        const auto h = m_monitor->health(id);
        QCOMPARE(h.exit_code.value_or(0), 1);
        QCOMPARE(int(h.why->cause), int(crash_explain::Cause::Unknown));
        QVERIFY2(h.why->details.join(QLatin1Char('\n')).contains(QLatin1String("Ticking entity")),
                 qPrintable(h.why->details.join(QLatin1Char('\n'))));
        QVERIFY(h.restart_at_ms.has_value());

        QVERIFY(wait_for(
            id, [](const auto& later) { return later.gave_up; }, 30000));
        QVERIFY(runtime::REGISTRY.get(id) != first); // it was started again in between
        QCOMPARE(HealthMonitor::restart_text(m_monitor->health(id), 0),
                 QStringLiteral("Crashed 3 times in 10 minutes — not restarting"));
        // And stays stopped.
        const auto last = runtime::REGISTRY.get(id);
        QTest::qWait(1500);
        QCOMPARE(runtime::REGISTRY.get(id), last);
        QVERIFY(!runtime::REGISTRY.is_running(id));
    }

    // A crash once, then the server runs: it is back, and the page can say what happened.
    void a_crash_once_comes_back()
    {
        test::ScopedEnv env({QStringLiteral("HY_FAKE_EXIT_AFTER=0.3"), QStringLiteral("HY_FAKE_CRASH_TIMES=1")});
        add_server(true);
        const QString id = m_ids.first();
        const auto first = start(id);
        QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::Crashed; }));
        QVERIFY(
            test::wait_until([&] { return runtime::REGISTRY.get(id) != first && runtime::REGISTRY.is_running(id); }));
        QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::Fine && h.restarted; }));
    }

    void switched_off_or_stopped_by_user_no_restart_data()
    {
        QTest::addColumn<bool>("restart_on");
        QTest::addColumn<bool>("user_stop");
        QTest::addRow("switch off, crash") << false << false;
        QTest::addRow("switch on, the page's stop") << true << true;
    }

    void switched_off_or_stopped_by_user_no_restart()
    {
        QFETCH(bool, restart_on);
        QFETCH(bool, user_stop);
        test::ScopedEnv env(
            {user_stop ? QStringLiteral("HY_FAKE_EXIT_AFTER=") : QStringLiteral("HY_FAKE_EXIT_AFTER=0.3")});
        const auto srv = add_server(restart_on);
        const QString id = m_ids.first();
        const auto row = start(id);
        if (user_stop) {
            QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
            server_stop::stop({id, srv.dir, srv.rcon_port, srv.password});
        }
        QVERIFY(test::wait_until([&] { return row->popen->exit_code().has_value(); }));
        QTest::qWait(1500);
        QCOMPARE(runtime::REGISTRY.get(id), row);
        const auto h = m_monitor->health(id);
        QCOMPARE(int(h.state), int(user_stop ? State::Fine : State::Crashed));
        QVERIFY(!h.restart_at_ms);
    }

    // A runtime too old for the server: named as such, a start that failed, and not
    // tried again (it would fail the same way).
    void java_too_old_is_named()
    {
        test::ScopedEnv env({QStringLiteral("HY_FAKE_JAVA_TOO_OLD=17")});
        add_server(true);
        const QString id = m_ids.first();
        const auto row = start(id);
        QVERIFY(wait_for(id, [](const auto& h) { return h.why.has_value(); }));
        QCOMPARE(m_monitor->health(id).why->sentence, QStringLiteral("This server needs Java 21."));
        QVERIFY(m_monitor->health(id).failed_start);
        QVERIFY(!m_monitor->health(id).restart_at_ms);
        QTest::qWait(1000);
        QCOMPARE(runtime::REGISTRY.get(id), row);
    }

    void held_by_a_world_action_data()
    {
        QTest::addColumn<bool>("held_before_crash");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("restarts");
        QTest::addRow("held in the countdown, nothing changed: it goes on") << false << false << true;
        QTest::addRow("held in the countdown, the world changed: dropped") << false << true << false;
        QTest::addRow("crashed while held, nothing changed: it goes on") << true << false << true;
        QTest::addRow("crashed while held, the world changed: dropped") << true << true << false;
    }

    // While a world action holds the server its restart never comes, however long the
    // host takes; after the hold it follows, or not, by what the action did.
    void held_by_a_world_action()
    {
        QFETCH(bool, held_before_crash);
        QFETCH(bool, done);
        QFETCH(bool, restarts);
        test::ScopedEnv env({QStringLiteral("HY_FAKE_EXIT_AFTER=0.5"), QStringLiteral("HY_FAKE_CRASH_TIMES=1")});
        health_monitor::Timing t;
        t.tick_ms = 100;
        t.delay_scale = 0.2; // the first restart after 1 s
        m_monitor->set_timing(t);
        const auto srv = add_server(true);
        const QString id = m_ids.first();
        const auto first = start(id);
        std::unique_ptr<world_hold::Hold> hold;
        if (held_before_crash)
            hold = world_hold::Hold::try_take(id, srv.dir);
        QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::Crashed; }));
        if (!held_before_crash) {
            QVERIFY(m_monitor->health(id).restart_at_ms);
            hold = world_hold::Hold::try_take(id, srv.dir);
        }
        QVERIFY(hold);
        QVERIFY(m_monitor->health(id).restart_held);
        QVERIFY(!m_monitor->health(id).restart_at_ms);
        QCOMPARE(HealthMonitor::restart_text(m_monitor->health(id), 0),
                 QStringLiteral("Restart paused while you restore, regenerate or delete"));
        QTest::qWait(2000); // well past the countdown
        QCOMPARE(runtime::REGISTRY.get(id), first);

        if (done)
            hold->done();
        hold.reset();
        QVERIFY(!m_monitor->health(id).restart_held);
        QCOMPARE(m_monitor->health(id).restart_at_ms.has_value(), restarts);
        if (restarts) {
            QVERIFY(test::wait_until(
                [&] { return runtime::REGISTRY.get(id) != first && runtime::REGISTRY.is_running(id); }));
        } else {
            QTest::qWait(2000);
            QCOMPARE(runtime::REGISTRY.get(id), first);
            QVERIFY(HealthMonitor::restart_text(m_monitor->health(id), 0).isEmpty());
        }
    }

    void hang_data()
    {
        QTest::addColumn<bool>("restart_on");
        QTest::addColumn<bool>("answers_again");
        QTest::addRow("switch on: stopped and started again") << true << false;
        QTest::addRow("switch off: only shown") << false << false;
        QTest::addRow("switch off, answers again: fine again") << false << true;
    }

    // The status ping switched off while the process lives.
    void hang()
    {
        QFETCH(bool, restart_on);
        QFETCH(bool, answers_again);
        QStringList faults{QStringLiteral("HY_FAKE_PING_OFF_AFTER=0.8")};
        if (answers_again)
            faults << QStringLiteral("HY_FAKE_PING_ON_AFTER=3");
        test::ScopedEnv env(faults);
        add_server(restart_on);
        const QString id = m_ids.first();
        const auto first = start(id);
        QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::NotResponding; }));
        QCOMPARE(int(m_monitor->health(id).why->cause), int(crash_explain::Cause::NotResponding));
        if (restart_on) {
            QVERIFY(test::wait_until([&] { return runtime::REGISTRY.get(id) != first; }, 20000));
            QVERIFY(first->popen->exit_code().has_value());
        } else if (answers_again) {
            QVERIFY(wait_for(id, [](const auto& h) { return h.state == State::Fine && !h.why; }));
            QCOMPARE(runtime::REGISTRY.get(id), first);
            QVERIFY(!first->popen->exit_code().has_value());
        } else {
            QTest::qWait(2000);
            QCOMPARE(runtime::REGISTRY.get(id), first);
            QVERIFY(!first->popen->exit_code().has_value());
            QCOMPARE(int(m_monitor->health(id).state), int(State::NotResponding));
        }
    }
};

QTEST_GUILESS_MAIN(TestHealthMonitor)
#include "test_health_monitor.moc"

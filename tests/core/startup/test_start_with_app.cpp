// Servers that start with the application: which, in what order, one after another
// once the previous one listens, none that runs already or twice, and one held by a
// world action only once the action has ended without changing anything.

#include "core/backup/world_hold.h"
#include "core/platform/process_table.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/health_settings.h"
#include "core/server/server_manager.h"
#include "core/startup/start_with_app.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QtTest>

using namespace hy;
using start_with_app::StartQueue;
using namespace Qt::Literals::StringLiterals;

class TestStartWithApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plan_data()
    {
        QTest::addColumn<QString>("catalogue"); // id:switch, blank-separated; "-" absent
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("catalogue order, switch on only") << "a:1 b:0 c:1" << QStringList{u"a"_s, u"c"_s};
        QTest::addRow("absent is off") << "a:- b:1" << QStringList{u"b"_s};
        QTest::addRow("an id listed twice starts once") << "a:1 a:1 b:1" << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("none") << "a:0" << QStringList{};
    }

    void plan()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, expected);
        std::vector<server_manager::ServerEntry> entries;
        for (const QString& item : catalogue.split(QLatin1Char(' '))) {
            const auto parts = item.split(QLatin1Char(':'));
            server_manager::ServerEntry e = {{"id", parts[0].toStdString()}};
            if (parts[1] != QLatin1String("-"))
                e["start_with_app"] = parts[1] == QLatin1String("1");
            entries.push_back(e);
        }
        QCOMPARE(start_with_app::plan(entries), expected);
    }

    // Two servers to start and one of those running already, one left off: the first
    // is started, the running one is left alone, the last follows once the first listens.
    void one_after_another()
    {
        test::TempHome home;
        QStringList ids;
        QList<test::FakeServerFolder> folders;
        for (const bool on : {true, true, false, true}) {
            auto entry = server_manager::create_server_entry(QStringLiteral("s"), QStringLiteral("vanilla"));
            const auto srv = test::make_fake_server_folder(json_io::text(entry, "path"));
            entry["port"] = srv.game_port;
            entry["rcon_port"] = srv.rcon_port;
            entry["ram_gb"] = 2;
            health_settings::set_start_with_app(entry, on);
            server_manager::update_server(entry);
            ids.append(json_io::text(entry, "id"));
            folders.append(srv);
        }
        test::FakeServerProcess already(folders[1]); // found by process discovery
        // The first takes a moment to listen: the last must wait for it.
        test::ScopedEnv env({QStringLiteral("HY_FAKE_STARTUP_DELAY_MS=1500")});

        StartQueue queue;
        QStringList events;
        bool first_listened_before_last = false;
        connect(&queue, &StartQueue::started, this, [&](const QString& id) {
            events.append(QStringLiteral("started ") + id);
            if (id == ids[3])
                first_listened_before_last = test::port_answers(folders[0].game_port);
        });
        connect(&queue, &StartQueue::skipped, this,
                [&](const QString& id) { events.append(QStringLiteral("skipped ") + id); });
        connect(&queue, &StartQueue::failed, this, [&](const QString& id, const QString& why) {
            events.append(QStringLiteral("failed ") + id + QStringLiteral(": ") + why);
        });
        QSignalSpy finished(&queue, &StartQueue::finished);
        queue.run(server_manager::list_servers());
        QVERIFY(finished.wait(20000));

        QCOMPARE(events, (QStringList{QStringLiteral("started ") + ids[0], QStringLiteral("skipped ") + ids[1],
                                      QStringLiteral("started ") + ids[3]}));
        QVERIFY(first_listened_before_last);
        QCOMPARE(runtime::REGISTRY.list_running_ids(), (QStringList{ids[0], ids[3]}));
        QCOMPARE(launch_count_for(folders[1].dir), 1);

        for (const QString& id : runtime::REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, runtime::REGISTRY.get(id)->server_dir);
    }

    void held_by_a_world_action_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addRow("the action changed nothing: started after it") << false;
        QTest::addRow("the world changed: left to the host") << true;
    }

    void held_by_a_world_action()
    {
        QFETCH(bool, done);
        test::TempHome home;
        QStringList ids;
        QList<test::FakeServerFolder> folders;
        for (int i = 0; i < 2; ++i) {
            auto entry = server_manager::create_server_entry(QStringLiteral("s"), QStringLiteral("vanilla"));
            const auto srv = test::make_fake_server_folder(json_io::text(entry, "path"));
            entry["port"] = srv.game_port;
            entry["rcon_port"] = srv.rcon_port;
            entry["ram_gb"] = 2;
            health_settings::set_start_with_app(entry, true);
            server_manager::update_server(entry);
            ids.append(json_io::text(entry, "id"));
            folders.append(srv);
        }
        auto hold = world_hold::Hold::try_take(ids[0], folders[0].dir);
        QVERIFY(hold);

        StartQueue queue;
        QStringList started;
        connect(&queue, &StartQueue::started, this, [&](const QString& id) { started.append(id); });
        QSignalSpy finished(&queue, &StartQueue::finished);
        queue.run(server_manager::list_servers());
        // The held one is passed over; the queue waits for it once the other listens.
        QVERIFY(test::wait_until([&] { return test::port_answers(folders[1].game_port); }, 20000));
        QVERIFY(!finished.wait(1500));
        QCOMPARE(started, QStringList{ids[1]});
        QVERIFY(!runtime::REGISTRY.is_running(ids[0]));

        if (done)
            hold->done();
        hold.reset();
        QVERIFY(finished.wait(20000));
        QCOMPARE(started, done ? QStringList{ids[1]} : (QStringList{ids[1], ids[0]}));
        QCOMPARE(runtime::REGISTRY.is_running(ids[0]), !done);

        for (const QString& id : runtime::REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, runtime::REGISTRY.get(id)->server_dir);
    }

private:
    // Java processes running from the folder.
    static int launch_count_for(const QString& dir);
};

int TestStartWithApp::launch_count_for(const QString& dir)
{
    int n = 0;
    for (const auto pid : platform::list_pids()) {
        const auto args = platform::process_cmdline(pid);
        const auto name = platform::process_name(pid);
        if (!args || !name || name->find("java") == std::string::npos)
            continue;
        for (const auto& a : *args) {
            if (QString::fromStdString(a).contains(dir)) {
                ++n;
                break;
            }
        }
    }
    return n;
}

QTEST_GUILESS_MAIN(TestStartWithApp)
#include "test_start_with_app.moc"

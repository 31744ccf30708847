// A vanilla server installed from the fake outside services, then run through the
// registry: its console reaches the ring, it answers "list" and the status ping, and
// it stops.

#include "core/installers/vanilla.h"
#include "core/mc_control.h"
#include "core/launch.h"
#include "core/runtime.h"
#include "core/text_io.h"
#include "fakes/http_fake.h"
#include "fakes/outside_world.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

class TestInstallAndRun : public QObject {
    Q_OBJECT

    test::HttpFake fake;

private Q_SLOTS:
    void initTestCase()
    {
        test::apply_env(test::serve_outside_world(fake, test::fake_server_program(), test::sleeper_copy(QStringLiteral("agent"))));
    }

    void installed_server_runs_answers_and_stops()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("servers/0123456789"));
        const auto result = installers::vanilla::install_vanilla(dir, 2, true, std::nullopt, [](const auto&) {});
        QCOMPARE(result.first().second, QStringLiteral("1.21.4"));

        // The installer writes the default ports; give this run free ones.
        const int game = test::free_port(), rcon = test::free_port();
        QString props = text_io::read_text_lossy(dir + QStringLiteral("/server.properties"));
        props.replace(QStringLiteral("server-port=25565"), QStringLiteral("server-port=%1").arg(game));
        props.replace(QStringLiteral("rcon.port=25575"), QStringLiteral("rcon.port=%1").arg(rcon));
        text_io::write_text(dir + QStringLiteral("/server.properties"), props);
        const QString password = text_io::read_ascii(dir + QStringLiteral("/rcon_password.txt"));
        QCOMPARE(password.size(), 24);

        const auto row = runtime::REGISTRY.start(QStringLiteral("0123456789"), QStringLiteral("vanilla"), dir, 2);
        QVERIFY(test::wait_until([&] { return row->log.copy().join(QLatin1Char('\n')).contains(QStringLiteral("Done (")); }));
        QVERIFY(test::wait_until([&] { return test::port_answers(rcon); }));

        const auto proc = launch::find_server_proc(dir);
        QVERIFY(proc && proc->is_running());
        const QString list = mc_control::rcon_command(QStringLiteral("127.0.0.1"), rcon, password, QStringLiteral("list"));
        QVERIFY2(list.contains(QStringLiteral("players online:")), qPrintable(list));
        const auto status = mc_control::query_status(QStringLiteral("127.0.0.1"), game);
        QCOMPARE(status.online, std::optional<int>(0));
        QVERIFY(status.max.has_value());

        runtime::REGISTRY.stop(QStringLiteral("0123456789"), dir);
        QVERIFY(!proc->is_running());
        QVERIFY(runtime::REGISTRY.list_running_ids().isEmpty());
        QVERIFY(test::wait_until([&] { return row->output_ended.load(); }));
    }
};

QTEST_GUILESS_MAIN(TestInstallAndRun)
#include "test_install_and_run.moc"

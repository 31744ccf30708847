// The application as a person runs it, ended by the system while a live backup holds a
// server's saving off: a termination signal goes through the quit of closing the
// window (saving back on, the record gone, exit code 0); a kill leaves the record,
// and the next start turns saving back on. The server runs on in every case: it was
// started by the test, as by an earlier run of the application.

#include "core/backup/backup_schedule.h"
#include "core/backup/backup_store.h"
#include "core/backup/saving_off.h"
#include "core/run/launch.h"
#include "core/server/config.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <optional>

#include <signal.h>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

const QString kId = u"saver"_s;

// The last of the saving commands the server took: "save-off" or "save-on".
QString last_saving_command(const QString& log)
{
    QString last;
    for (const QString& l : QString::fromUtf8(QFile::exists(log) ? test::read_file(log) : QByteArray()).split(u'\n')) {
        if (l.trimmed() == u"save-off"_s || l.trimmed() == u"save-on"_s)
            last = l.trimmed();
    }
    return last;
}

bool has_command(const QString& log, const QString& command)
{
    return QFile::exists(log) && QString::fromUtf8(test::read_file(log)).split(u'\n').contains(command);
}

} // namespace

class TestQuitSignal : public QObject {
    Q_OBJECT

    // A server whose save never ends, so that a backup of it stays under way with its
    // saving off, and whose schedule is due as soon as the application looks.
    struct Fixture {
        test::TempHome home;
        test::FakeServerFolder folder;
        std::unique_ptr<test::FakeServerProcess> server;
        QString log;
    };

    static void write_catalogue(const test::FakeServerFolder& f, bool scheduled)
    {
        json_io::Json e = {{"id", json_io::utf8(kId)},     {"name", "Saver"},     {"kind", "vanilla"},
                           {"path", json_io::utf8(f.dir)}, {"port", f.game_port}, {"rcon_port", f.rcon_port}};
        backup_schedule::Schedule s;
        s.mode = scheduled ? backup_schedule::Schedule::Every : backup_schedule::Schedule::Off;
        backup_schedule::to_entry(e, s);
        config::save_db({{"servers", json_io::Json::array({e})}});
    }

    static void set_up(Fixture& fx)
    {
        fx.folder = test::make_fake_server_folder(fx.home.path() + u"/servers/saver"_s);
        fx.log = fx.folder.dir + u"/commands.log"_s;
        fx.server = std::make_unique<test::FakeServerProcess>(
            fx.folder, QStringList{u"HY_FAKE_SAVE_REPLY=never"_s, u"HY_FAKE_COMMAND_LOG="_s + fx.log});
        backup_store::State state;
        state.last_turn = QDateTime::currentDateTime().addSecs(-7200);
        backup_store::write_state(fx.folder.dir, state);
        write_catalogue(fx.folder, true);
    }

    static std::unique_ptr<QProcess> start_app()
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QStringLiteral(HY_APP_PATH), {});
        if (!p->waitForStarted(5000))
            return nullptr;
        return p;
    }

    // Its exit code once it has ended by itself, or nullopt (killed, or still running
    // after the bound, then killed).
    static std::optional<int> exit_code_of(QProcess& p, int ms = 20000)
    {
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished(5000);
            return std::nullopt;
        }
        if (p.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return p.exitCode();
    }

    // The backup is under way with saving off: the record is there, the save asked for.
    static bool backup_holds_saving_off(const Fixture& fx)
    {
        return test::wait_until(
            [&] {
                return QFileInfo::exists(saving_off::marker_path(kId)) && has_command(fx.log, u"save-all flush"_s) &&
                       last_saving_command(fx.log) == u"save-off"_s;
            },
            30000);
    }

private Q_SLOTS:
    void signal_during_a_live_backup_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addRow("SIGTERM (log-out, shutdown)") << int(SIGTERM);
        QTest::addRow("SIGINT (Ctrl+C in its terminal)") << int(SIGINT);
        QTest::addRow("SIGHUP (its terminal closed)") << int(SIGHUP);
    }

    void signal_during_a_live_backup()
    {
        QFETCH(int, sig);
        Fixture fx;
        set_up(fx);
        const auto app = start_app();
        QVERIFY(app);
        QVERIFY(backup_holds_saving_off(fx));

        QCOMPARE(::kill(pid_t(app->processId()), sig), 0);
        QCOMPARE(exit_code_of(*app), std::optional<int>(0));
        QCOMPARE(last_saving_command(fx.log), u"save-on"_s);
        QVERIFY(!QFileInfo::exists(saving_off::marker_path(kId)));
        QVERIFY(launch::find_server_proc(fx.folder.dir));
    }

    void killed_during_a_live_backup_the_next_start_turns_saving_on()
    {
        Fixture fx;
        set_up(fx);
        auto app = start_app();
        QVERIFY(app);
        QVERIFY(backup_holds_saving_off(fx));
        app->kill();
        QVERIFY(app->waitForFinished(5000));
        QCOMPARE(last_saving_command(fx.log), u"save-off"_s); // left off
        QVERIFY(QFileInfo::exists(saving_off::marker_path(kId)));

        // No backup this time: the save-on is the start's own.
        write_catalogue(fx.folder, false);
        app = start_app();
        QVERIFY(app);
        QVERIFY(test::wait_until(
            [&] {
                return last_saving_command(fx.log) == u"save-on"_s && !QFileInfo::exists(saving_off::marker_path(kId));
            },
            20000));
        QCOMPARE(::kill(pid_t(app->processId()), SIGTERM), 0);
        QCOMPARE(exit_code_of(*app), std::optional<int>(0));
        QVERIFY(launch::find_server_proc(fx.folder.dir));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignal)
#include "test_quit_signal.moc"

// One poll of a server and the page's stop, against the fake game server: where the
// figures and the names come from, what a failing probe leaves out, and a stop that
// lets the server save before anything is forced.

#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_poll.h"
#include "core/run/server_stop.h"
#include "support/canned_peer.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using runtime::REGISTRY;
using server_poll::PollTarget;
using server_stop::StopTarget;
using server_stop::StopTiming;

namespace {

// A status document whose sample differs from the players RCON reports.
const QString kSampleStatus =
    QStringLiteral(R"(HY_FAKE_STATUS_JSON={"version":{"name":"1.21.4","protocol":769},"players":{"max":10,"online":1,)"
                   R"("sample":[{"name":"Sampled","id":"00000000-0000-0000-0000-000000000001"}]},"description":"x"})");

// Leaving out the id makes a target whose poll looks up no console, which
// console_lines_of_a_registered_server relies on. Tests that want no RCON reset the password
// afterwards.
PollTarget target_of(const test::FakeServerFolder& srv, const QString& id = {})
{
    PollTarget t;
    t.server_dir = srv.dir;
    t.port = srv.game_port;
    t.rcon_port = srv.rcon_port;
    t.server_id = id;
    t.rcon_password = srv.password;
    return t;
}

// Without the password the stop has no way to send "stop" over RCON and must end the process
// directly.
StopTarget stop_target_of(const test::FakeServerFolder& srv, const QString& id, bool with_password = true)
{
    StopTarget t;
    t.server_id = id;
    t.server_dir = srv.dir;
    t.rcon_port = srv.rcon_port;
    if (with_password)
        t.rcon_password = srv.password;
    return t;
}

// A status-ping reply: VarInt length, packet id 0, the JSON as a VarInt-prefixed string.
QByteArray status_reply(const QByteArray& json)
{
    // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02. The loop tests at its end so that 0 still gives one byte, which the packet id below
    // needs.
    const auto varint = [](quint32 v) {
        QByteArray out;
        do {
            char b = char(v & 0x7f);
            v >>= 7;
            if (v)
                b = char(b | 0x80);
            out += b;
        } while (v);
        return out;
    };
    const QByteArray body = varint(0) + varint(quint32(json.size())) + json;
    // The outer length covers the packet id and the string's own prefix, not just the JSON: two
    // bytes of JSON make a body of four, so the reply begins with 4.
    return varint(quint32(body.size())) + body;
}

// Looks once, without waiting. That suits a check that a line is absent, made after the output has
// got past the point where it would be.
bool log_has(const runtime::RunningServerPtr& row, const QString& fragment)
{
    const auto lines = row->log.copy();
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(fragment); });
}

// For lines that must come: the reader may still be behind the process, even after that process
// has ended.
bool wait_for_line(const runtime::RunningServerPtr& row, const QString& fragment)
{
    return test::wait_until([&] { return log_has(row, fragment); });
}

} // namespace

// Servers are started in two ways here: through REGISTRY, which gives them a row and a console, or
// as a FakeServerProcess the application knows nothing about. poll() and stop() are handed no
// registry, so the rows have to be in the process-wide one.
class TestServerPoll : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_folders = 0;

    QString new_folder() { return m_tmp.filePath(QStringLiteral("servers/s%1 x").arg(++m_folders)); }

    // Returns a server that has printed its "Done (" line and answers on the game port. It does
    // not wait for the RCON port, so tests that send a command wait for that themselves.
    runtime::RunningServerPtr start_registered(const QString& id, const test::FakeServerFolder& srv,
                                               const QStringList& env = {})
    {
        test::ScopedEnv scoped(env);
        auto row = REGISTRY.start(id, QStringLiteral("vanilla"), srv.dir, 2);
        // QVERIFY returns without a value and cannot be used in a function that returns a row,
        // hence the qFatal, which ends the whole test program.
        if (!wait_for_line(row, QStringLiteral("Done (")) ||
            !test::wait_until([&] { return test::port_answers(srv.game_port); }))
            qFatal("the registered fake did not come up");
        return row;
    }

private Q_SLOTS:
    // stop() leaves its row in the registry, so most of the tests that start one rely on this to
    // have it dropped before the next.
    void cleanup()
    {
        for (const auto& id : REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, REGISTRY.get(id)->server_dir);
    }

    // ---- The poll ----------------------------------------------------------------

    void players_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<bool>("password_file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("counts"); // "online/max", empty when unknown

        const QString players = u"HY_FAKE_PLAYERS=Alex,Steve"_s;
        // The sources disagree on purpose: RCON knows two players, the ping says 1 of 10 and names
        // "Sampled". Two names next to "1/10" show that names come from RCON and counts from the
        // ping, without one being corrected by the other.
        QTest::addRow("names by RCON before the sample")
            << QStringList{players, kSampleStatus} << true << QStringList{u"Alex"_s, u"Steve"_s} << u"1/10"_s;
        QTest::addRow("no password file: the sample only")
            << QStringList{players, kSampleStatus} << false << QStringList{u"Sampled"_s} << u"1/10"_s;
        QTest::addRow("RCON failing: the sample") << QStringList{players, kSampleStatus, u"HY_FAKE_NO_RCON=1"_s} << true
                                                  << QStringList{u"Sampled"_s} << u"1/10"_s;
        // A reply that cannot be parsed takes the counts away but not the names, since the two
        // probes fail independently.
        QTest::addRow("ping failing: RCON's names, no counts")
            << QStringList{players, u"HY_FAKE_STATUS_JSON=not json"_s} << true << QStringList{u"Alex"_s, u"Steve"_s}
            << QString();
        QTest::addRow("both failing") << QStringList{players, u"HY_FAKE_STATUS_JSON=not json"_s, u"HY_FAKE_NO_RCON=1"_s}
                                      << true << QStringList{} << QString();
        QTest::addRow("nobody online") << QStringList{} << true << QStringList{} << u"0/20"_s;
    }

    // Started from outside the application: found by process discovery, no console.
    void players()
    {
        QFETCH(QStringList, env);
        QFETCH(bool, password_file);
        QFETCH(QStringList, names);
        QFETCH(QString, counts);
        const auto srv = test::make_fake_server_folder(new_folder());
        // The password is removed in both places, the file here and the target below, so that RCON
        // cannot be reached through either.
        if (!password_file)
            QVERIFY(QFile::remove(QDir(srv.dir).filePath(u"rcon_password.txt"_s)));
        test::FakeServerProcess server(srv, env, !env.contains(u"HY_FAKE_NO_RCON=1"_s));

        // The registry holds no row under this id. The process is still found through its folder,
        // but there is no console to copy, so the log must stay empty.
        auto target = target_of(srv, u"outside"_s);
        if (!password_file)
            target.rcon_password.reset();
        const auto s = server_poll::poll(target);
        QCOMPARE(s.proc, std::optional<bool>(true));
        QCOMPARE(s.pid, std::optional<qint64>(server.pid()));
        // Zero is a valid processor figure for an idle server; what counts is that there is one.
        QVERIFY(s.cpu && *s.cpu >= 0);
        QVERIFY(s.ram_mb && *s.ram_mb > 0);
        QCOMPARE(s.names, names);
        const QString got = s.online && s.maxp ? u"%1/%2"_s.arg(*s.online).arg(*s.maxp) : QString();
        QCOMPARE(got, counts);
        // Both counts come from the same reply, so they are known together or missing together.
        QVERIFY(!s.online == !s.maxp);
        QVERIFY(s.log.isEmpty());
    }

    void console_lines_of_a_registered_server()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto row = start_registered(u"reg"_s, srv);
        const auto s = server_poll::poll(target_of(srv, u"reg"_s));
        QCOMPARE(s.proc, std::optional<bool>(true));
        QVERIFY(s.log.size() >= 2);
        // The server may print more between the poll and this copy, so just as many lines are
        // compared as the poll brought. This holds while the ring has dropped nothing.
        QCOMPARE(s.log, row->log.copy().mid(0, s.log.size()));
        QVERIFY(s.log.join(u'\n').contains(u"Done ("_s));
        // Without an id no console is looked up, even when the registry has one.
        QVERIFY(server_poll::poll(target_of(srv)).log.isEmpty());

        // A poll that names what it has seen of this ring gets only what follows; one
        // that names another ring gets everything.
        QCOMPARE(s.log_ring, row->log.id());
        QCOMPARE(s.log_end - s.log_first, std::uint64_t(s.log.size()));
        auto t = target_of(srv, u"reg"_s);
        t.log_ring = s.log_ring;
        t.log_seen = s.log_end - 1;
        const auto later = server_poll::poll(t);
        QCOMPARE(later.log_first, s.log_end - 1);
        QCOMPARE(later.log,
                 row->log.copy().mid(qsizetype(later.log_first), qsizetype(later.log_end - later.log_first)));
        // A ring id that does not match makes the count of lines seen meaningless, so the poll
        // begins at 0 although log_seen is still set.
        t.log_ring = s.log_ring + 1000;
        QCOMPARE(server_poll::poll(t).log_first, std::uint64_t(0));
    }

    // Polls that share a scan get from it what polls of their own would find.
    void polls_sharing_one_scan()
    {
        const auto a = test::make_fake_server_folder(new_folder());
        const auto b = test::make_fake_server_folder(new_folder());
        start_registered(u"a"_s, a);
        // Made after the first server is up, and for both folders, since a scan answers just for
        // the folders it was given.
        const auto scan = std::make_shared<server_poll::SharedScan>(QStringList{a.dir, b.dir});
        auto ta = target_of(a, u"a"_s), tb = target_of(b);
        ta.scan = tb.scan = scan;
        const auto sa = server_poll::poll(ta);
        const auto sb = server_poll::poll(tb);
        QCOMPARE(sa.proc, std::optional<bool>(true));
        QCOMPARE(sa.pid, std::optional<qint64>(launch::find_server_proc(a.dir)->pid()));
        // A folder that was scanned without finding a process is a definite "not running", not an
        // unknown.
        QCOMPARE(sb.proc, std::optional<bool>(false));
        QVERIFY(!scan->find(m_tmp.filePath(u"elsewhere"_s))); // a folder it was not made for
    }

    void nothing_running()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto s = server_poll::poll(target_of(srv, u"none"_s));
        // False and not empty: the search was made and found nothing. The figures, by contrast,
        // stay unset instead of turning into zeros.
        QCOMPARE(s.proc, std::optional<bool>(false));
        QVERIFY(!s.pid && !s.cpu && !s.ram_mb && !s.online && !s.maxp);
        QVERIFY(s.names.isEmpty() && s.log.isEmpty());
    }

    // Any local process may answer on a server's port: a 4 MB status reply whose
    // players are nested two million levels deep is an error of the ping, and the
    // poll shows the counts as missing instead of taking the application down.
    void a_deeply_nested_status_reply_is_an_error()
    {
        const QByteArray json = "{\"players\":" + QByteArray(2000000, '[') + QByteArray(2000000, ']') + "}";
        test::CannedPeer peer(status_reply(json));
        // Asked directly first, because the poll keeps the message to itself; the poll below then
        // shows that the same error does not get out of it.
        const QString why = test::failure_of([&] { mc_control::query_status(u"127.0.0.1"_s, peer.port()); });
        QVERIFY2(why.endsWith(u": nested deeper than 64 levels"_s), qPrintable(why));

        const auto srv = test::make_fake_server_folder(new_folder());
        PollTarget target = target_of(srv, u"none"_s);
        target.port = peer.port();
        // Without a password the poll makes no RCON attempt, so the missing counts can only be due
        // to the ping.
        target.rcon_password.reset();
        const auto s = server_poll::poll(target);
        QVERIFY(!s.online && !s.maxp);
        // One connection from query_status and one from the poll. It also shows that the poll
        // pings even though no process was found for the folder, so the missing counts were not
        // just skipped.
        QCOMPARE(peer.connections(), 2);
    }

    // ---- The stop ----------------------------------------------------------------

    // A server still saving its world after "stop" is given the time to finish.
    void a_slow_save_is_waited_for()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto row = start_registered(u"slow"_s, srv, {u"HY_FAKE_SLOW_STOP=3"_s});
        // If RCON were not up yet, the stop could not deliver its command and would end the
        // process, and this test would see a signal instead of a save.
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        server_stop::stop(stop_target_of(srv, u"slow"_s));
        QVERIFY(!launch::find_server_proc(srv.dir));
        // Zero means the server finished by itself; one ended by signal 15 gives 143, as the test
        // without the console expects.
        QCOMPARE(row->popen->exit_code(), std::optional<int>(0));
        QVERIFY(wait_for_line(row, u"All chunks are saved"_s));
        QVERIFY(!log_has(row, u"Received signal"_s));
        QCOMPARE(REGISTRY.get(u"slow"_s), row); // the row and its lines stay
    }

    void a_save_that_takes_too_long_is_ended()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto row = start_registered(u"stuck"_s, srv, {u"HY_FAKE_SLOW_STOP=60"_s});
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        // The save would take 60 seconds, so the waiting times are cut to fractions of a second to
        // let the test see them run out.
        server_stop::stop(stop_target_of(srv, u"stuck"_s),
                          StopTiming{std::chrono::milliseconds(100), std::chrono::milliseconds(800), 1.0});
        QVERIFY(!launch::find_server_proc(srv.dir));
        // Only that there is a code, not which: it depends on whether the server yielded to the
        // first request or had to be forced.
        QVERIFY(row->popen->exit_code().has_value());
    }

    void without_the_console_the_process_is_ended_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QStringList>("env");
        // Two ways to be without the console, with the same result: no password to log in with, or
        // a password and nobody answering.
        QTest::addRow("no password") << false << QStringList{};
        QTest::addRow("RCON not answering") << true << QStringList{u"HY_FAKE_NO_RCON=1"_s};
    }

    void without_the_console_the_process_is_ended()
    {
        QFETCH(bool, password);
        QFETCH(QStringList, env);
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto row = start_registered(u"term"_s, srv, env);
        server_stop::stop(stop_target_of(srv, u"term"_s, password));
        QVERIFY(!launch::find_server_proc(srv.dir));
        // 128 plus 15, the number of SIGTERM. The process was asked to end and could still react,
        // as the line it printed shows; a forced kill would have given 137 and no line.
        QCOMPARE(row->popen->exit_code(), std::optional<int>(128 + 15));
        QVERIFY(wait_for_line(row, u"Received signal 15"_s));
    }

    // A pack's start script that restarts its server must not outlive the stop.
    void a_restarting_start_script_is_ended_too()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        test::write_pack_start_script(srv, true);
        auto row = REGISTRY.start(u"loop"_s, u"modpack"_s, srv.dir, 2);
        QVERIFY(wait_for_line(row, u"Done ("_s));
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        // The Java process and the script both have to go: if just the server ended, the script
        // would start it again after its pause.
        server_stop::stop(stop_target_of(srv, u"loop"_s),
                          StopTiming{std::chrono::milliseconds(500), std::chrono::seconds(10), 5.0});
        QVERIFY(row->popen->exit_code().has_value());
        QTest::qWait(600); // longer than the script's pause before a restart
        QVERIFY(!launch::find_server_proc(srv.dir));
        // The page's stop keeps the row and its console, unlike stop_and_drop(), even when the
        // row's child was a script.
        QCOMPARE(REGISTRY.list_running_ids(), QStringList{u"loop"_s});
    }
};

QTEST_GUILESS_MAIN(TestServerPoll)
#include "test_server_poll.moc"

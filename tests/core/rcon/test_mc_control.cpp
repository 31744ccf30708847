// Talking to a running server: RCON and the status ping against the fake game server
// (its quirks and fault modes included), and reading names out of "list" replies.

#include "core/base/error.h"
#include "core/rcon/mc_control.h"
#include "core/rcon/rcon.h"
#include "core/rcon/status_ping.h"
#include "support/canned_peer.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>

#include <QtTest>

using namespace hy;
using test::failure_of;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString LOCAL = QStringLiteral("127.0.0.1");

// An RCON packet as a server sends it.
QByteArray packet(qint32 id, qint32 type, const QByteArray& payload = {})
{
    QByteArray out;
    for (const qint32 v : {qint32(payload.size() + 10), id, type})
        out.append(reinterpret_cast<const char*>(&v), 4); // little-endian, as the protocol
    return out + payload + QByteArray(2, '\0');
}

// The log-in accepted, then the first fragment of the reply to the command.
const QByteArray LOGIN_AND_FIRST_FRAGMENT =
    packet(1, 2) + packet(2, 0, "There are 2 of a max of 20 players online: Alice, Bob");
// What the client sends after that first fragment to learn where the reply ends.
const QByteArray END_MARKER = packet(3, 100);

} // namespace

class TestMcControl : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_n = 0;
    test::FakeServerFolder folder() { return test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n))); }

private Q_SLOTS:
    void parse_list_players_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("null") << QString() << QStringList{};
        QTest::addRow("empty") << u""_s << QStringList{};
        QTest::addRow("nobody online") << u"There are 0 of a max of 20 players online: "_s << QStringList{};
        QTest::addRow("two players") << u"There are 2 of a max of 20 players online: Alice, Bob"_s
                                     << QStringList{u"Alice"_s, u"Bob"_s};
        QTest::addRow("upper case, no blank") << u"PLAYERS ONLINE:Steve"_s << QStringList{u"Steve"_s};
        QTest::addRow("empty pieces dropped") << u"players online: a,, b ,"_s << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("names on the next line")
            << u"players online:\nAlice, Bob"_s << QStringList{u"Alice"_s, u"Bob"_s};
        QTest::addRow("a further line") << u"players online: Alice\nBob"_s << QStringList{};
        QTest::addRow("one final line feed") << u"players online: Alice, Bob\n"_s << QStringList{u"Alice"_s, u"Bob"_s};
        QTest::addRow("two final line feeds") << u"players online: Alice\n\n"_s << QStringList{};
        QTest::addRow("carriage return is ordinary, then trimmed")
            << u"players online: Al\rice, Bob\r\n"_s << QStringList{u"Al\rice"_s, u"Bob"_s};
        QTest::addRow("no marker") << u"Unknown or incomplete command"_s << QStringList{};
        QTest::addRow("a later marker on the last line")
            << u"players online: x\ny\nplayers online: Zed"_s << QStringList{u"Zed"_s};
        QTest::addRow("case and duplicates kept")
            << u"players online: bob, Bob, bob"_s << QStringList{u"bob"_s, u"Bob"_s, u"bob"_s};
        QTest::addRow("tabs and blanks only") << u"players online: \t \n"_s << QStringList{};
    }

    void parse_list_players()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, names);
        QCOMPARE(mc_control::parse_list_players(reply), names);
    }

    // ---- RCON ------------------------------------------------------------------

    void rcon_commands_and_replies()
    {
        const auto srv = folder();
        test::FakeServerProcess fake(srv, {u"HY_FAKE_PLAYERS=Alice,Bob"_s});
        const QString list = mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"list"_s);
        QCOMPARE(list, u"There are 2 of a max of 20 players online: Alice, Bob"_s);
        QCOMPARE(mc_control::parse_list_players(list), (QStringList{u"Alice"_s, u"Bob"_s}));
        QCOMPARE(mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"op Steve"_s),
                 u"Made Steve a server operator"_s);
        QCOMPARE(mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"whitelist add Steve"_s),
                 u"Added Steve to the whitelist"_s);
        QCOMPARE(mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"whitelist reload"_s),
                 u"Reloaded the whitelist"_s);
        // A command whose reply is empty still ends with the reply.
        QCOMPARE(mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"say hello"_s), QString());
    }

    void rcon_wrong_password_fails_at_once()
    {
        const auto srv = folder();
        test::FakeServerProcess fake(srv);
        // The server keeps the connection open after refusing: the client must not
        // wait for more.
        QCOMPARE(failure_of([&] { mc_control::rcon_command(LOCAL, srv.rcon_port, u"wrong"_s, u"list"_s); }),
                 u"RCON: log-in refused (wrong password)"_s);
    }

    // A reply longer than one fragment (4096 UTF-16 units) arrives whole, also when
    // its characters take more than one byte.
    void rcon_reply_of_several_fragments()
    {
        const auto srv = folder();
        QStringList names;
        for (int i = 0; i < 1200; ++i)
            names.append(QStringLiteral("Jöřgen_%1").arg(i, 4, 10, QLatin1Char('0')));
        test::FakeServerProcess fake(srv, {u"HY_FAKE_PLAYERS="_s + names.join(QLatin1Char(','))});
        const QString reply = mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"list"_s);
        QVERIFY(reply.size() > 3 * 4096);
        QCOMPARE(mc_control::parse_list_players(reply), names);
    }

    void rcon_stop_ends_the_server()
    {
        const auto srv = folder();
        test::FakeServerProcess fake(srv);
        // The server closes the connection right after its reply.
        QCOMPARE(mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"stop"_s), u"Stopping the server"_s);
        QCOMPARE(fake.wait_for_exit(), 0);
    }

    // After the first fragment the connection ends: cleanly (the reply is whole, as
    // after "stop"), with a reset (cut off), or not at all (a server that ignores the
    // end marker: the silence ends the reply).
    void rcon_reply_ends_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("cut_off");
        QTest::addRow("closed after the reply") << false << false << false;
        QTest::addRow("reset after the first packet") << true << false << true;
        QTest::addRow("silent after the first packet") << false << true << false;
    }

    void rcon_reply_ends()
    {
        QFETCH(bool, reset);
        QFETCH(bool, hold);
        QFETCH(bool, cut_off);
        test::PeerManner manner;
        manner.hold = hold;
        manner.close_after = hold ? QByteArray() : END_MARKER;
        manner.reset = reset;
        test::CannedPeer peer(LOGIN_AND_FIRST_FRAGMENT, {}, manner);
        rcon::Timeouts quick;
        quick.read = std::chrono::milliseconds(300);
        const auto reply = rcon::exchange(LOCAL, peer.port(), u"pw"_s, u"list"_s, quick);
        QCOMPARE(reply.text, u"There are 2 of a max of 20 players online: Alice, Bob"_s);
        QCOMPARE(reply.cut_off, cut_off);
    }

    // A reply that trickles in keeps every single read short of its limit; the
    // time-out then says how long the answer was waited for, not the last read's rest.
    void rcon_time_out_says_the_real_wait()
    {
        test::PeerManner manner;
        manner.drip = std::chrono::milliseconds(100);
        manner.hold = true;
        test::CannedPeer peer(LOGIN_AND_FIRST_FRAGMENT, {}, manner);
        rcon::Timeouts t;
        t.read = std::chrono::milliseconds(800);
        t.total = std::chrono::milliseconds(1500);
        try {
            rcon::command(LOCAL, peer.port(), u"pw"_s, u"list"_s, t);
            QFAIL("a reply slower than the whole exchange's limit was taken");
        } catch (const rcon::RconError& e) {
            QCOMPARE(e.kind(), rcon::RconError::Kind::TimedOut);
            QVERIFY2(e.waited() >= std::chrono::milliseconds(1400), qPrintable(e.message()));
            QCOMPARE(e.message(), u"RCON: No answer from 127.0.0.1:%1 within %2 s"_s.arg(peer.port())
                                      .arg(rcon::RconError::seconds_text(e.waited())));
        }
    }

    void rcon_failures_are_bounded_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message_start");
        QTest::addRow("server never answers") << u"HY_FAKE_SILENT_RCON=1"_s << u"RCON: No answer from 127.0.0.1:"_s;
        QTest::addRow("RCON port closed") << u"HY_FAKE_NO_RCON=1"_s << u"RCON: Cannot connect to 127.0.0.1:"_s;
    }

    void rcon_failures_are_bounded()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message_start);
        const auto srv = folder();
        test::FakeServerProcess fake(srv, {mode}, mode.contains(u"SILENT"_s));
        rcon::Timeouts quick;
        quick.read = std::chrono::milliseconds(300);
        const QString why = failure_of([&] { rcon::command(LOCAL, srv.rcon_port, srv.password, u"list"_s, quick); });
        QVERIFY2(why.startsWith(message_start), qPrintable(why));
    }

    void rcon_with_default_time_limits_ends_against_a_silent_server()
    {
        const auto srv = folder();
        test::FakeServerProcess fake(srv, {u"HY_FAKE_SILENT_RCON=1"_s});
        const QString why =
            failure_of([&] { mc_control::rcon_command(LOCAL, srv.rcon_port, srv.password, u"list"_s); });
        QCOMPARE(why, u"RCON: No answer from 127.0.0.1:%1 within 5 s"_s.arg(srv.rcon_port));
    }

    // ---- Status ping -------------------------------------------------------------

    void status_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("with a sample") << QStringList{u"HY_FAKE_PLAYERS=Alice,Bob"_s} << 2 << 20
                                       << QStringList{u"Alice"_s, u"Bob"_s};
        QTest::addRow("nobody online: no sample") << QStringList{} << 0 << 20 << QStringList{};
        QTest::addRow("a long reply in pieces") << QStringList{u"HY_FAKE_PLAYERS=Zoë"_s, u"HY_FAKE_STATUS_PAD=400000"_s}
                                                << 1 << 20 << QStringList{u"Zoë"_s};
        QTest::addRow("counts absent")
            << QStringList{u"HY_FAKE_STATUS_JSON={\"version\":{\"name\":\"x\"},\"players\":{\"sample\":[{\"name\":\"Ann\"}]}}"_s}
            << -1 << -1 << QStringList{u"Ann"_s};
        QTest::addRow("no players at all")
            << QStringList{u"HY_FAKE_STATUS_JSON={\"description\":\"hi\"}"_s} << -1 << -1 << QStringList{};
    }

    void status()
    {
        QFETCH(QStringList, env);
        QFETCH(int, online);
        QFETCH(int, max);
        QFETCH(QStringList, names);
        const auto srv = folder();
        test::FakeServerProcess fake(srv, env);
        const auto r = mc_control::query_status(LOCAL, srv.game_port);
        QCOMPARE(r.online.value_or(-1), online);
        QCOMPARE(r.max.value_or(-1), max);
        QCOMPARE(r.names, names);
    }

    void status_failures_are_bounded()
    {
        // Accepts the connection (the system does, from the backlog) and never answers.
        QTcpServer mute;
        QVERIFY(mute.listen(QHostAddress::LocalHost));
        status_ping::Timeouts quick;
        quick.read = std::chrono::milliseconds(300);
        const QString why = failure_of([&] { status_ping::query(LOCAL, mute.serverPort(), quick); });
        QVERIFY2(why.startsWith(u"Status ping: No answer from 127.0.0.1:"_s), qPrintable(why));

        const int closed = test::free_port();
        QVERIFY2(
            failure_of([&] { mc_control::query_status(LOCAL, closed); }).startsWith(u"Status ping: Cannot connect"_s),
            "a closed port");
    }
};

QTEST_GUILESS_MAIN(TestMcControl)
#include "test_mc_control.moc"

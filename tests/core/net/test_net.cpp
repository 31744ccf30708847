// Which processes listen on a port: this test's own sockets and the fake game server.

#include "core/net/net.h"
#include "core/platform/process_table.h"
#include "support/fake_server_folder.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

using namespace hy;

class TestNet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_process_on_ipv4_and_ipv6_is_listed_once()
    {
        QTcpServer v4, v6;
        QVERIFY(v4.listen(QHostAddress::LocalHost));
        QVERIFY(v6.listen(QHostAddress::LocalHostIPv6, v4.serverPort()));
        const auto found = net::find_listeners(v4.serverPort());
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].pid, std::optional<platform::Pid>(platform::current_pid()));
        QVERIFY(found[0].process && found[0].process->is_running());
        QCOMPARE(found[0].name, QStringLiteral("test_net"));
        QVERIFY(!net::is_port_free(v4.serverPort()));
    }

    void udp_and_connections_do_not_count()
    {
        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
        QCOMPARE(net::find_listeners(udp.localPort()).size(), size_t(0));

        // The client end of a connection has a local port of its own, not listening.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(3000));
        QVERIFY(net::is_port_free(client.localPort()));
        QCOMPARE(net::find_listeners(server.serverPort()).size(), size_t(1));

        QVERIFY(net::is_port_free(test::free_port()));
        QVERIFY(net::is_port_free(-1));
        QVERIFY(net::is_port_free(70000));
    }

    // The message a start shows when its port is taken (the page shows it as it is).
    void port_in_use_text_data()
    {
        QTest::addColumn<int>("listeners"); // 1: named, 2: named + nameless, 3: + unseen owner
        QTest::addColumn<QString>("lines");
        QTest::addRow("one named") << 1 << QStringLiteral("- PID 42 (java)");
        QTest::addRow("a nameless one") << 2 << QStringLiteral("- PID 42 (java)\n- PID 7");
        QTest::addRow("an owner that cannot be seen") << 3 << QStringLiteral("- PID 42 (java)\n- PID 7\n- PID ?");
    }

    void port_in_use_text()
    {
        QFETCH(int, listeners);
        QFETCH(QString, lines);
        std::vector<net::Listener> all(3);
        all[0].pid = 42;
        all[0].name = QStringLiteral("java");
        all[1].pid = 7;
        all[2].name = QStringLiteral("?");
        all.resize(std::size_t(listeners));
        QCOMPARE(net::port_in_use_text(25565, all),
                 QStringLiteral("I cannot start because port 25565 is already in use.\n\nListening processes:\n") +
                     lines + QStringLiteral("\n\nSolution: stop the other server or change the port."));
    }

    void the_game_servers_java_is_listed_by_name()
    {
        QTemporaryDir tmp;
        const auto srv = test::make_fake_server_folder(tmp.path());
        test::FakeServerProcess fake(srv);
        const auto found = net::find_listeners(srv.game_port);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].pid.value_or(0), fake.pid());
        QCOMPARE(found[0].name, QStringLiteral("java"));
    }
};

QTEST_GUILESS_MAIN(TestNet)
#include "test_net.moc"

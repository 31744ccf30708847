// Which processes listen on a port: this test's own sockets and the fake game server.

#include "core/net.h"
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

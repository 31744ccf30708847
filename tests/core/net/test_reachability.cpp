// What the facts about a server's way to the internet mean: the provider's-network
// verdict, each check's sentence and action, and the summary line.
#include "core/net/reachability.h"

#include <QTest>

using namespace hy::reachability;
using hy::firewall::State;
using hy::port_mapping::Gateway;
using hy::port_mapping::Mapping;
using hy::port_mapping::Protocol;

Q_DECLARE_METATYPE(hy::reachability::NatVerdict)
Q_DECLARE_METATYPE(hy::reachability::Result)
Q_DECLARE_METATYPE(hy::reachability::CheckId)

namespace {

// Everything in order: friends can join at 81.2.69.1:25565.
Facts good()
{
    Facts f;
    f.port = 25565;
    f.server.running = true;
    f.server.listening = true;
    f.server.listener_is_server = true;
    f.lan_address = QStringLiteral("192.168.77.10");
    f.forwarded_for = QStringLiteral("192.168.77.10");
    f.firewall = {State::Inactive, QStringLiteral("ufw"), {}, {}};
    f.router_looked = true;
    Gateway g;
    g.protocol = Protocol::Upnp;
    g.external_address = QStringLiteral("81.2.69.1");
    f.gateway = g;
    f.mapping = Mapping{QStringLiteral("192.168.77.10"), 25565, QStringLiteral("Hearthyard Survival"), 3600};
    f.public_address = QStringLiteral("81.2.69.1");
    f.loopback_connected = false;
    return f;
}

Check check_of(const Facts& f, CheckId id)
{
    for (const Check& c : evaluate(f))
        if (c.id == id)
            return c;
    return {};
}

using Change = std::function<void(Facts&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestReachability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nat_verdict_data()
    {
        QTest::addColumn<QString>("router");
        QTest::addColumn<QString>("pub");
        QTest::addColumn<bool>("router_has_none");
        QTest::addColumn<NatVerdict>("verdict");
        QTest::addRow("same public address") << "81.2.69.1"
                                             << "81.2.69.1" << false << NatVerdict::Direct;
        QTest::addRow("CGNAT start") << "100.64.0.1"
                                     << "81.2.69.1" << false << NatVerdict::SharedCgnat;
        QTest::addRow("CGNAT end") << "100.127.255.254"
                                   << "81.2.69.1" << false << NatVerdict::SharedCgnat;
        QTest::addRow("just past CGNAT, equal") << "100.128.0.1"
                                                << "100.128.0.1" << false << NatVerdict::Direct;
        QTest::addRow("CGNAT, public unknown") << "100.64.0.1"
                                               << "" << false << NatVerdict::SharedCgnat;
        QTest::addRow("10.x") << "10.1.2.3"
                              << "81.2.69.1" << false << NatVerdict::DoubleNat;
        QTest::addRow("172.16.x") << "172.16.0.2"
                                  << "81.2.69.1" << false << NatVerdict::DoubleNat;
        QTest::addRow("172.32.x is public") << "172.32.0.2"
                                            << "172.32.0.2" << false << NatVerdict::Direct;
        QTest::addRow("192.168.x") << "192.168.0.2"
                                   << "81.2.69.1" << false << NatVerdict::DoubleNat;
        QTest::addRow("public but different") << "81.2.69.1"
                                              << "81.2.69.99" << false << NatVerdict::SharedCgnat;
        QTest::addRow("router unknown") << ""
                                        << "81.2.69.1" << false << NatVerdict::Unknown;
        QTest::addRow("public unknown") << "81.2.69.1"
                                        << "" << false << NatVerdict::Unknown;
        QTest::addRow("both unknown") << ""
                                      << "" << false << NatVerdict::Unknown;
        QTest::addRow("echo answer not an address") << "81.2.69.1"
                                                    << "<html>" << false << NatVerdict::Unknown;
        QTest::addRow("padded public") << "81.2.69.1"
                                       << " 81.2.69.1\n"
                                       << false << NatVerdict::Direct;
        QTest::addRow("router has no address, public known") << ""
                                                             << "81.2.69.1" << true << NatVerdict::SharedCgnat;
        QTest::addRow("router has no address, public unknown") << ""
                                                               << "" << true << NatVerdict::Unknown;
    }
    void nat_verdict()
    {
        QFETCH(QString, router);
        QFETCH(QString, pub);
        QFETCH(bool, router_has_none);
        QFETCH(NatVerdict, verdict);
        QCOMPARE(hy::reachability::nat_verdict(router, pub, router_has_none), verdict);
    }

    // One row per check and result: the facts changed from a good set-up, the
    // result, words the sentence must hold and the action (or command) expected.
    void checks_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<CheckId>("id");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("command");
        const QString none;
        QTest::addRow("server passes") << Change([](Facts&) {}) << CheckId::Server << Result::Passed
                                       << "The server is running and listens on port 25565." << none << none;
        QTest::addRow("server not running") << Change([](Facts& f) { f.server = {}; }) << CheckId::Server
                                            << Result::Failed << "The server is not running."
                                            << "Start the server, then check again." << none;
        QTest::addRow("server starting") << Change([](Facts& f) {
            f.server.listening = f.server.listener_is_server = false;
        }) << CheckId::Server << Result::Failed
                                         << "The server is running but does not listen on port 25565 yet."
                                         << "Wait until it has started, then check again." << none;
        QTest::addRow("another program holds the port") << Change([](Facts& f) {
            f.server = {};
            f.server.listening = true;
            f.server.other_listener = QStringLiteral("nginx");
        }) << CheckId::Server << Result::Failed << "Another program, nginx, holds port 25565."
                                                        << "Close that program, or give this server another port."
                                                        << none;
        QTest::addRow("listening on loopback only")
            << Change([](Facts& f) { f.server.loopback_only = true; }) << CheckId::Server << Result::Failed
            << "Port 25565 is open only to this computer itself"
            << "Leave server-ip empty in server.properties, then restart the server." << none;
        QTest::addRow("socket table unreadable")
            << Change([](Facts& f) { f.server.socket_table_read = false; }) << CheckId::Server << Result::Unknown
            << "Could not read which programs listen on port 25565." << none << none;
        QTest::addRow("lan passes") << Change([](Facts&) {}) << CheckId::LanAddress << Result::Passed
                                    << "This computer's address on your network is 192.168.77.10." << none << none;
        QTest::addRow("lan changed") << Change([](Facts& f) { f.lan_address = QStringLiteral("192.168.77.20"); })
                                     << CheckId::LanAddress << Result::Failed
                                     << "changed from 192.168.77.10 to 192.168.77.20"
                                     << "Open the port on your router again, or change the rule's destination IP to "
                                        "192.168.77.20."
                                     << none;
        QTest::addRow("lan never forwarded") << Change([](Facts& f) { f.forwarded_for.clear(); }) << CheckId::LanAddress
                                             << Result::Passed << "is 192.168.77.10." << none << none;
        QTest::addRow("lan unknown") << Change([](Facts& f) { f.lan_address = QStringLiteral("127.0.0.1"); })
                                     << CheckId::LanAddress << Result::Unknown
                                     << "Could not learn this computer's address on your network."
                                     << "Check that this computer is connected to your network." << none;
        QTest::addRow("firewall inactive")
            << Change([](Facts&) {}) << CheckId::Firewall << Result::Passed
            << "The firewall (ufw) is not active, so it lets port 25565 in." << none << none;
        QTest::addRow("firewall not installed") << Change([](Facts& f) {
            f.firewall = {State::NotInstalled, {}, {}, {}};
        }) << CheckId::Firewall << Result::Passed
                                                << "No firewall was found on this computer." << none << none;
        QTest::addRow("firewall allows") << Change([](Facts& f) {
            f.firewall = {State::Allows, QStringLiteral("nftables"), {}, {}};
        }) << CheckId::Firewall << Result::Passed
                                         << "The firewall (nftables) lets port 25565 in." << none << none;
        QTest::addRow("firewall blocks") << Change([](Facts& f) {
            f.firewall = {State::Blocks, QStringLiteral("ufw"), QStringLiteral("sudo ufw allow 25565/tcp"), {}};
        }) << CheckId::Firewall << Result::Failed
                                         << "The firewall (ufw) blocks port 25565."
                                         << "Run this command to open it:"
                                         << "sudo ufw allow 25565/tcp";
        QTest::addRow("firewall unknown") << Change([](Facts& f) {
            f.firewall = {State::Unknown, QStringLiteral("ufw"), QStringLiteral("sudo ufw allow 25565/tcp"),
                          QStringLiteral("ufw shows its rules only to an administrator")};
        }) << CheckId::Firewall << Result::Unknown
                                          << "Could not tell whether the firewall (ufw) lets port 25565 in: ufw shows "
                                             "its rules only to an administrator."
                                          << "If it blocks the port, this command opens it:"
                                          << "sudo ufw allow 25565/tcp";
        QTest::addRow("router forwards to us")
            << Change([](Facts&) {}) << CheckId::Router << Result::Passed
            << "The router (UPnP) forwards port 25565 to this computer; its external "
               "address is 81.2.69.1."
            << none << none;
        QTest::addRow("router forwards elsewhere")
            << Change([](Facts& f) { f.mapping->internal_client = QStringLiteral("192.168.77.11"); }) << CheckId::Router
            << Result::Failed << "The router forwards port 25565 to another computer, 192.168.77.11."
            << "Give this server another port, or change that forward in the router by hand." << none;
        QTest::addRow("router without forward") << Change([](Facts& f) { f.mapping.reset(); }) << CheckId::Router
                                                << Result::Failed << "answers, but does not forward port 25565"
                                                << "Press “Open the port on my router”." << none;
        QTest::addRow("router by NAT-PMP") << Change([](Facts& f) {
            f.mapping.reset();
            f.gateway->protocol = Protocol::NatPmp;
        }) << CheckId::Router << Result::Unknown
                                           << "cannot tell whether port 25565 is forwarded"
                                           << "Press “Open the port on my router”." << none;
        QTest::addRow("router without a public address") << Change([](Facts& f) {
            f.mapping.reset();
            f.gateway->external_address.clear();
            f.gateway->no_public_address = true;
        }) << CheckId::Router << Result::Failed
                                                         << "says it has no public address of its own, so it cannot "
                                                            "forward port 25565."
                                                         << "Use the tunnel instead: open the access guide and choose "
                                                            "Playit."
                                                         << none;
        QTest::addRow("no router")
            << Change([](Facts& f) {
                   f.gateway.reset();
                   f.mapping.reset();
               })
            << CheckId::Router << Result::Failed
            << "No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically."
            << "Forward port 25565 by hand in your router's settings (see the port-forwarding "
               "guide)."
            << none;
        QTest::addRow("nat direct") << Change([](Facts&) {}) << CheckId::Nat << Result::Passed
                                    << "The router holds the public address 81.2.69.1, so port forwarding can work."
                                    << none << none;
        QTest::addRow("nat shared")
            << Change([](Facts& f) { f.gateway->external_address = QStringLiteral("100.64.0.1"); }) << CheckId::Nat
            << Result::Failed
            << "shares one public address among many customers (the router's external address is "
               "100.64.0.1)"
            << "Use the tunnel instead: open the access guide and choose Playit." << none;
        QTest::addRow("nat double") << Change([](Facts& f) {
            f.gateway->external_address = QStringLiteral("192.168.0.2");
        }) << CheckId::Nat << Result::Failed
                                    << "behind another router (its external address 192.168.0.2 is private)"
                                    << "Use the tunnel instead: open the access guide and choose Playit." << none;
        QTest::addRow("nat unknown") << Change([](Facts& f) { f.public_address.reset(); }) << CheckId::Nat
                                     << Result::Unknown << "The public address is unknown" << none << none;
        QTest::addRow("loopback worked")
            << Change([](Facts& f) { f.loopback_connected = true; }) << CheckId::Loopback << Result::Passed
            << "Connecting from this computer to 81.2.69.1:25565 worked, so the forward works." << none << none;
        QTest::addRow("loopback failed proves nothing")
            << Change([](Facts&) {}) << CheckId::Loopback << Result::Unknown << "failed. That alone proves nothing"
            << "Ask a friend to try joining." << none;
        QTest::addRow("loopback without public address")
            << Change([](Facts& f) { f.public_address.reset(); }) << CheckId::Loopback << Result::Unknown
            << "could not be tried from this computer" << none << none;
    }
    void checks()
    {
        QFETCH(Change, change);
        QFETCH(CheckId, id);
        QFETCH(Result, result);
        QFETCH(QString, sentence);
        QFETCH(QString, action);
        QFETCH(QString, command);
        Facts f = good();
        change(f);
        const Check c = check_of(f, id);
        QCOMPARE(c.result, result);
        QVERIFY2(c.sentence.contains(sentence), qPrintable(c.sentence));
        QCOMPARE(c.action, action);
        QCOMPARE(c.command, command);
    }

    void checks_come_in_order()
    {
        const auto list = evaluate(good());
        QCOMPARE(list.size(), size_t(6));
        const CheckId order[] = {CheckId::Server, CheckId::LanAddress, CheckId::Firewall,
                                 CheckId::Router, CheckId::Nat,        CheckId::Loopback};
        for (size_t i = 0; i < list.size(); ++i)
            QCOMPARE(list[i].id, order[i]);
    }

    void summary_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("text");
        QTest::addRow("friends can join")
            << Change([](Facts&) {}) << Result::Passed << "Friends can join at 81.2.69.1:25565";
        QTest::addRow("forwarded by hand, proven from here") << Change([](Facts& f) {
            f.gateway.reset();
            f.mapping.reset();
            f.loopback_connected = true;
        }) << Result::Passed << "Friends can join at 81.2.69.1:25565";
        QTest::addRow("CGNAT wins over everything") << Change([](Facts& f) {
            f.gateway->external_address = QStringLiteral("100.64.0.1");
            f.server = {};
        }) << Result::Failed
                                                    << "Port forwarding cannot work on this network (shared public "
                                                       "address) — use the tunnel";
        QTest::addRow("router without a public address") << Change([](Facts& f) {
            f.gateway->external_address.clear();
            f.gateway->no_public_address = true;
            f.mapping.reset();
        }) << Result::Failed << "Port forwarding cannot work on this network (shared public address) — use the tunnel";
        QTest::addRow("double NAT") << Change([](Facts& f) {
            f.gateway->external_address = QStringLiteral("10.0.0.2");
        }) << Result::Failed
                                    << "Port forwarding cannot work on this network (a second router in front) — use "
                                       "the tunnel";
        QTest::addRow("firewall blocks") << Change([](Facts& f) { f.firewall.state = State::Blocks; }) << Result::Failed
                                         << "Friends cannot join yet: The firewall (ufw) blocks port 25565.";
        QTest::addRow("server stopped") << Change([](Facts& f) { f.server = {}; }) << Result::Failed
                                        << "Friends cannot join yet: The server is not running.";
        QTest::addRow("no public address") << Change([](Facts& f) { f.public_address.reset(); }) << Result::Unknown
                                           << "Could not tell whether friends can join: The public address is unknown, "
                                              "so it cannot be compared with the router's external address 81.2.69.1.";
    }
    void summary()
    {
        QFETCH(Change, change);
        QFETCH(Result, result);
        QFETCH(QString, text);
        Facts f = good();
        change(f);
        const Summary s = summarize(f, evaluate(f));
        QCOMPARE(s.result, result);
        QCOMPARE(s.text, text);
    }
};

QTEST_GUILESS_MAIN(TestReachability)
#include "test_reachability.moc"

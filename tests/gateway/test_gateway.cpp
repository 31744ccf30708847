// Port mapping against miniupnpd, the gateway of a home network made of network
// namespaces (netns_gateway.sh): this test process moves into the "LAN" namespace
// before anything else, so every socket it opens (SSDP, NAT-PMP, SOAP, the status of
// the router) stays inside the namespaces it made.
#include "core/net/port_mapping.h"
#include "core/net/reachability.h"
#include "fakes/http_fake.h"
#include "home_network.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace hy::port_mapping;

namespace {

const QString kPrefix = QStringLiteral(HY_NETNS_PREFIX);
const QString kState = QStringLiteral(HY_NETNS_STATE);
const QString kScript = QStringLiteral(HY_NETNS_SCRIPT);
const QString kWan = QStringLiteral("81.2.69.1"); // stays inside the namespaces
const QString kLan = QStringLiteral("192.168.77.10");
const QString kOther = QStringLiteral("192.168.77.11");

const hy::test::HomeNetwork* network = nullptr; // made in main

hy::test::Run in_ns(const QString& ns, const QStringList& command) { return network->in_ns(ns, command); }

DiscoveryOptions ssdp_only()
{
    DiscoveryOptions o;
    o.upnp = QStringLiteral("ssdp");
    o.natpmp_gateway = QStringLiteral("off");
    return o;
}

DiscoveryOptions natpmp_only()
{
    DiscoveryOptions o;
    o.upnp = QStringLiteral("off");
    o.natpmp_gateway = QString(); // the default route's gateway
    return o;
}

Gateway upnp_gateway()
{
    auto g = discover(ssdp_only());
    if (!g)
        qFatal("no UPnP gateway");
    return *g;
}

} // namespace

Q_DECLARE_METATYPE(hy::port_mapping::DiscoveryOptions)
Q_DECLARE_METATYPE(hy::port_mapping::Protocol)

class TestGateway : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!network->skip_reason().isEmpty())
            QSKIP(qPrintable(network->skip_reason()));
    }

    void discovery_data()
    {
        QTest::addColumn<DiscoveryOptions>("options");
        QTest::addColumn<Protocol>("protocol");
        QTest::addRow("UPnP by SSDP") << ssdp_only() << Protocol::Upnp;
        DiscoveryOptions direct = ssdp_only();
        direct.upnp = QStringLiteral("http://192.168.77.1:5000/rootDesc.xml");
        QTest::addRow("UPnP at a given description") << direct << Protocol::Upnp;
        QTest::addRow("NAT-PMP when UPnP is off") << natpmp_only() << Protocol::NatPmp;
        DiscoveryOptions fallback = natpmp_only();
        fallback.upnp = QStringLiteral("http://192.168.77.1:1/rootDesc.xml"); // nothing there
        QTest::addRow("NAT-PMP when no UPnP gateway answers") << fallback << Protocol::NatPmp;
    }
    void discovery()
    {
        QFETCH(DiscoveryOptions, options);
        QFETCH(Protocol, protocol);
        const auto g = discover(options);
        QVERIFY(g);
        QCOMPARE(g->protocol, protocol);
        QCOMPARE(g->external_address, kWan);
        if (protocol == Protocol::Upnp) {
            QCOMPARE(g->lan_address, kLan);
            QVERIFY(g->connected);
        }
    }

    void nothing_answers()
    {
        DiscoveryOptions o;
        o.upnp = QStringLiteral("off");
        o.natpmp_gateway = QStringLiteral("192.168.77.99"); // no such host
        o.natpmp_wait_ms = 500;
        QVERIFY(!discover(o));
    }

    // Add, renew and remove; meanwhile a host on the internet side reaches the
    // listener on this computer through the forward.
    void add_renew_remove_upnp()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::AnyIPv4, 25565));
        const Gateway g = upnp_gateway();

        const MapResult first = map_port(g, 25565, kLan, QStringLiteral("Hearthyard Survival"), 600);
        QCOMPARE(first.outcome, Outcome::Mapped);
        auto m = get_mapping(g, 25565);
        QVERIFY(m);
        QCOMPARE(m->internal_client, kLan);
        QCOMPARE(m->internal_port, 25565);
        QCOMPARE(m->description, QStringLiteral("Hearthyard Survival"));
        QVERIFY(m->lease_seconds > 0 && m->lease_seconds <= 600);

        const hy::test::Run reach =
            in_ns(QStringLiteral("wan"), {QStringLiteral("bash"), QStringLiteral("-c"),
                                          QStringLiteral("exec 3<>/dev/tcp/%1/25565").arg(kWan)});
        QVERIFY2(reach.code == 0, qPrintable(reach.output));

        const MapResult renewed = map_port(g, 25565, kLan, QStringLiteral("Hearthyard Survival"), 3600);
        QCOMPARE(renewed.outcome, Outcome::Mapped);
        m = get_mapping(g, 25565);
        QVERIFY(m && m->lease_seconds > 600);

        QVERIFY(unmap_port(g, 25565, {kLan}));
        QVERIFY(!get_mapping(g, 25565));
        const hy::test::Run after =
            in_ns(QStringLiteral("wan"), {QStringLiteral("timeout"), QStringLiteral("3"), QStringLiteral("bash"),
                                          QStringLiteral("-c"), QStringLiteral("exec 3<>/dev/tcp/%1/25565").arg(kWan)});
        QVERIFY(after.code != 0);
    }

    void add_renew_remove_natpmp()
    {
        const auto g = discover(natpmp_only());
        QVERIFY(g);
        QCOMPARE(map_port(*g, 25568, kLan, QStringLiteral("Hearthyard NAT-PMP"), 600).outcome, Outcome::Mapped);
        const MapResult renewed = map_port(*g, 25568, kLan, QStringLiteral("Hearthyard NAT-PMP"), 1200);
        QCOMPARE(renewed.outcome, Outcome::Mapped);
        QVERIFY(renewed.lease_seconds > 600);
        // The router lists NAT-PMP's mappings over UPnP as well.
        const Gateway u = upnp_gateway();
        QVERIFY(get_mapping(u, 25568));
        QVERIFY(unmap_port(*g, 25568, {kLan}));
        QVERIFY(!get_mapping(u, 25568));
    }

    void refused_mapping()
    {
        // The router's rules deny port 25570.
        const MapResult r = map_port(upnp_gateway(), 25570, kLan, QStringLiteral("Hearthyard Refused"), 600);
        QCOMPARE(r.outcome, Outcome::Refused);
        QVERIFY2(r.detail.startsWith(QStringLiteral("606")), qPrintable(r.detail));
        QVERIFY(!get_mapping(upnp_gateway(), 25570));
    }

    void held_by_another_computer_is_left_alone_data()
    {
        QTest::addColumn<DiscoveryOptions>("options");
        QTest::addRow("UPnP") << ssdp_only();
        QTest::addRow("NAT-PMP") << natpmp_only();
    }
    void held_by_another_computer_is_left_alone()
    {
        QFETCH(DiscoveryOptions, options);
        const hy::test::Run other = in_ns(
            QStringLiteral("lan2"),
            {QStringLiteral("upnpc"), QStringLiteral("-e"), QStringLiteral("the other computer"), QStringLiteral("-a"),
             kOther, QStringLiteral("25566"), QStringLiteral("25566"), QStringLiteral("TCP"), QStringLiteral("3600")});
        QVERIFY2(other.output.contains(QStringLiteral("is redirected")), qPrintable(other.output));
        const auto g = discover(options);
        QVERIFY(g);
        const MapResult r = map_port(*g, 25566, kLan, QStringLiteral("Hearthyard Mine"), 600);
        QCOMPARE(r.outcome, Outcome::HeldByOther);
        if (g->protocol == Protocol::Upnp)
            QCOMPARE(r.holder, kOther);
        QVERIFY(unmap_port(upnp_gateway(), 25566, {kLan}));
        const auto m = get_mapping(upnp_gateway(), 25566);
        QVERIFY(m);
        QCOMPARE(m->internal_client, kOther);
        QCOMPARE(m->description, QStringLiteral("the other computer"));
        in_ns(QStringLiteral("lan2"),
              {QStringLiteral("upnpc"), QStringLiteral("-d"), QStringLiteral("25566"), QStringLiteral("TCP")});
    }

    void lan_address_changed()
    {
        const QString moved = QStringLiteral("192.168.77.12");
        const Gateway g = upnp_gateway();
        QCOMPARE(map_port(g, 25567, kLan, QStringLiteral("Hearthyard Moved"), 600).outcome, Outcome::Mapped);
        // Without knowing the old address was ours, the forward is somebody else's.
        QCOMPARE(map_port(g, 25567, moved, QStringLiteral("Hearthyard Moved"), 600).outcome, Outcome::HeldByOther);
        // Told so, it is moved to the new address.
        QCOMPARE(map_port(g, 25567, moved, QStringLiteral("Hearthyard Moved"), 600, kLan).outcome, Outcome::Mapped);
        const auto m = get_mapping(g, 25567);
        QVERIFY(m);
        QCOMPARE(m->internal_client, moved);
        QVERIFY(unmap_port(g, 25567, {kLan, moved}));
        QVERIFY(!get_mapping(g, 25567));
    }

    // Last: the router is given a WAN address in the provider's shared range.
    void shared_address_network()
    {
        const hy::test::Run wan = network->script(QStringLiteral("wan"), {QStringLiteral("100.64.0.1")});
        QVERIFY2(wan.code == 0, qPrintable(wan.output));
        // The router keeps such an address to itself and says it has none.
        for (const DiscoveryOptions& o : {ssdp_only(), natpmp_only()}) {
            const auto g = discover(o);
            QVERIFY(g);
            QVERIFY(g->no_public_address);
            QCOMPARE(g->external_address, QString());
            QCOMPARE(map_port(*g, 25565, kLan, QStringLiteral("Hearthyard Shared"), 600).outcome, Outcome::Refused);
        }

        // The whole check, as the server page runs it: the echo service (on this
        // namespace's loopback) tells another public address than the router's.
        hy::test::HttpFake echo;
        echo.body(QStringLiteral("/ip"), QByteArrayLiteral("81.2.69.77\n"));
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES", echo.url(QStringLiteral("/ip")).toUtf8());
        QTemporaryDir folder;
        hy::reachability::Target target;
        target.folder = folder.path();
        const hy::reachability::Facts f = hy::reachability::gather(target);
        QVERIFY(f.gateway && f.gateway->no_public_address);
        QCOMPARE(f.lan_address, kLan);
        QCOMPARE(
            hy::reachability::summarize(f, hy::reachability::evaluate(f)).text,
            QStringLiteral("Port forwarding cannot work on this network (shared public address) — use the tunnel"));
    }
};

int main(int argc, char** argv)
{
    // Discovery as the application does it, inside the test's network only.
    qputenv("HEARTHYARD_UPNP_DISCOVERY", "ssdp");
    qputenv("HEARTHYARD_NATPMP_GATEWAY", "192.168.77.1");
    qputenv("HEARTHYARD_LOCAL_IP_PROBE_ADDR", "81.2.69.2");
    qputenv("HEARTHYARD_NAT_LOOPBACK_CHECK", "on");
    // The network is made before any thread or socket exists.
    const hy::test::HomeNetwork home(kScript, kPrefix, kWan, kState);
    if (!home.entered())
        return 1;
    network = &home;
    QCoreApplication app(argc, argv);
    TestGateway t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_gateway.moc"

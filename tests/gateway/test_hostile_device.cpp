// Discovery and the router's calls against a device of the home network that answers
// the gateway search and then misbehaves (hostile_device, in the "lan2" namespace of
// netns_gateway.sh): whatever it sends, discovery ends within its bound, its memory
// stays small, nothing crashes, and only the answering device's own addresses are
// ever contacted.
#include "core/net/port_mapping.h"
#include "home_network.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <sys/resource.h>

using namespace hy::port_mapping;

namespace {

const QString kPrefix = QStringLiteral(HY_NETNS_PREFIX);
const QString kState = QStringLiteral(HY_NETNS_STATE);
const QString kScript = QStringLiteral(HY_NETNS_SCRIPT);
const QString kWan = QStringLiteral("81.2.69.1");
const QString kLan = QStringLiteral("192.168.77.10");
const QString kDevice = QStringLiteral("192.168.77.11");
const QString kImpostor = QStringLiteral("192.168.77.13"); // a second address of the device
const QString kDeviceExternal = QStringLiteral("81.2.69.9");
constexpr qint64 kBoundMs = 10000; // the discovery's own deadline is well inside it
constexpr long kMemoryGrowthKib = 48 * 1024;

const hy::test::HomeNetwork* network = nullptr; // made in main

long peak_kib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The hostile device for one case; stopped when the object goes.
class Device {
public:
    Device(const QString& mode, const QStringList& options)
    {
        m_process.start(QStringLiteral("ip"),
                        QStringList{QStringLiteral("netns"), QStringLiteral("exec"), kPrefix + QStringLiteral("-lan2"),
                                    QStringLiteral(HY_HOSTILE_DEVICE), mode, kDevice} +
                            options);
        m_ready = m_process.waitForStarted(5000) && m_process.waitForReadyRead(5000) &&
                  m_process.readLine().trimmed() == "ready";
    }
    ~Device() { stop(); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool ready() const { return m_ready; }

    // Stops the device; the requests it was sent, one line each.
    QStringList stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        m_requests += QString::fromUtf8(m_process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return m_requests;
    }

private:
    QProcess m_process;
    QStringList m_requests;
    bool m_ready = false;
};

DiscoveryOptions ssdp_only()
{
    DiscoveryOptions o;
    o.upnp = QStringLiteral("ssdp");
    o.natpmp_gateway = QStringLiteral("off");
    return o;
}

// The router's own SSDP answers held back, so that the device is the only one heard.
bool router_silent(bool silent)
{
    const QString nft = QStringLiteral("nft");
    if (!silent)
        return network->in_ns(QStringLiteral("rtr"), {nft, QStringLiteral("delete table inet hy_silence")}).code == 0;
    return network
               ->in_ns(QStringLiteral("rtr"),
                       {nft, QStringLiteral("add table inet hy_silence; "
                                            "add chain inet hy_silence input { type filter hook input priority -10; }; "
                                            "add rule inet hy_silence input udp dport 1900 drop")})
               .code == 0;
}

int description_fetches(const QStringList& requests)
{
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const QString& r) { return r.startsWith(QStringLiteral("GET ")); }));
}

} // namespace

Q_DECLARE_METATYPE(hy::port_mapping::DiscoveryOptions)

class TestHostileDevice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!network->skip_reason().isEmpty())
            QSKIP(qPrintable(network->skip_reason()));
        const auto added = network->in_ns(
            QStringLiteral("lan2"), {QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("add"),
                                     kImpostor + QStringLiteral("/24"), QStringLiteral("dev"), QStringLiteral("eth0")});
        QVERIFY2(added.code == 0, qPrintable(added.output));
    }

    // The device alone on the network. `found`: it also offers a sound gateway after
    // its misbehaviour, which discovery must then find.
    void alone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("found");
        QTest::addRow("endless chunked description") << QStringLiteral("endless") << false;
        QTest::addRow("description dripped") << QStringLiteral("drip") << false;
        QTest::addRow("control replies dripped") << QStringLiteral("drip_soap") << false;
        QTest::addRow("300 MiB description") << QStringLiteral("huge") << false;
        QTest::addRow("flood of search replies") << QStringLiteral("flood") << true;
        QTest::addRow("junk search replies") << QStringLiteral("junk_ssdp") << true;
        QTest::addRow("description at another host") << QStringLiteral("location_elsewhere") << false;
        QTest::addRow("control at another host") << QStringLiteral("control_elsewhere") << false;
    }
    void alone()
    {
        QFETCH(QString, mode);
        QFETCH(bool, found);
        // Anything sent to this computer itself, by loopback or its LAN address, lands here.
        QTcpServer trap;
        QVERIFY(trap.listen(QHostAddress::AnyIPv4, 0));
        Device device(mode,
                      {QStringLiteral("EXTERNAL=") + kDeviceExternal, QStringLiteral("TRAP_HOSTS=127.0.0.1,") + kLan,
                       QStringLiteral("TRAP_PORT=%1").arg(trap.serverPort())});
        QVERIFY(device.ready());
        QVERIFY(router_silent(true));
        const long peak_before = peak_kib();
        QElapsedTimer clock;
        clock.start();
        const auto g = discover(ssdp_only());
        const qint64 took = clock.elapsed();
        QVERIFY(router_silent(false));
        QVERIFY2(took < kBoundMs, qPrintable(QStringLiteral("discovery took %1 ms").arg(took)));
        QVERIFY2(peak_kib() - peak_before < kMemoryGrowthKib,
                 qPrintable(QStringLiteral("memory grew by %1 KiB").arg(peak_kib() - peak_before)));
        QVERIFY(!trap.waitForNewConnection(0));
        const QStringList requests = device.stop();
        // Heard and asked (but for a description elsewhere), and not without end.
        const int fetches = description_fetches(requests);
        QVERIFY2(fetches >= (mode == QLatin1String("location_elsewhere") ? 0 : 1) && fetches <= 8,
                 qPrintable(requests.mid(0, 20).join(QLatin1Char('\n'))));
        QCOMPARE(bool(g), found);
        if (found) {
            QVERIFY(g->control_url.startsWith(QStringLiteral("http://%1:5000/").arg(kDevice)));
            QCOMPARE(g->external_address, kDeviceExternal);
            QCOMPARE(g->lan_address, kLan);
        }
    }

    // The device beside the router: the router is still found, in time.
    void beside_the_router_data()
    {
        QTest::addColumn<QString>("mode");
        for (const char* mode : {"endless", "drip", "drip_soap", "huge", "flood"})
            QTest::addRow("%s", mode) << QString::fromLatin1(mode);
    }
    void beside_the_router()
    {
        QFETCH(QString, mode);
        Device device(mode, {}); // where its answers are sound, it says it has no public address
        QVERIFY(device.ready());
        QElapsedTimer clock;
        clock.start();
        const auto g = discover(ssdp_only());
        QVERIFY2(clock.elapsed() < kBoundMs, qPrintable(QStringLiteral("discovery took %1 ms").arg(clock.elapsed())));
        QVERIFY(g);
        QVERIFY2(g->control_url.startsWith(QStringLiteral("http://192.168.77.1:5000/")), qPrintable(g->control_url));
        QCOMPARE(g->external_address, kWan);
        // The router's calls are unaffected by the device.
        QCOMPARE(map_port(*g, 25565, kLan, QStringLiteral("Hearthyard Beside"), 600).outcome, Outcome::Mapped);
        QVERIFY(unmap_port(*g, 25565, {kLan}));
    }

    // What the device says of its external address: only a real address counts, and
    // only an empty answer says it has none.
    void external_address_data()
    {
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("external");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("no_public_address");
        QTest::addRow("an address") << kDeviceExternal << QStringLiteral("Connected") << kDeviceExternal << true
                                    << false;
        QTest::addRow("0.0.0.0") << QStringLiteral("0.0.0.0") << QStringLiteral("Connected") << QString() << false
                                 << false;
        QTest::addRow("0.0.0.0, disconnected")
            << QStringLiteral("0.0.0.0") << QStringLiteral("Disconnected") << QString() << false << false;
        QTest::addRow("garbage") << QStringLiteral("81.2.69.x<>") << QStringLiteral("Disconnected") << QString()
                                 << false << false;
        QTest::addRow("none") << QString() << QStringLiteral("Connected") << QString() << false << true;
    }
    void external_address()
    {
        QFETCH(QString, told);
        QFETCH(QString, status);
        QFETCH(QString, external);
        QFETCH(bool, connected);
        QFETCH(bool, no_public_address);
        Device device(QStringLiteral("igd"), {QStringLiteral("EXTERNAL=") + told, QStringLiteral("STATUS=") + status});
        QVERIFY(device.ready());
        DiscoveryOptions o = ssdp_only();
        o.upnp = QStringLiteral("http://%1:5000/desc.xml").arg(kDevice);
        const auto g = discover(o);
        QVERIFY(g);
        QCOMPARE(g->external_address, external);
        QCOMPARE(g->connected, connected);
        QCOMPARE(g->no_public_address, no_public_address);
    }

    // NAT-PMP replies of every short length, of another version or opcode, and from
    // another address are passed over; the sound one after them is taken.
    void natpmp_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("external"); // empty: no gateway
        QTest::addRow("only bad replies") << QStringLiteral("natpmp_bad") << QString();
        QTest::addRow("bad replies, then a sound one") << QStringLiteral("natpmp_bad_then_good") << kDeviceExternal;
    }
    void natpmp()
    {
        QFETCH(QString, mode);
        QFETCH(QString, external);
        Device device(mode, {QStringLiteral("IMPOSTOR=") + kImpostor});
        QVERIFY(device.ready());
        DiscoveryOptions o;
        o.upnp = QStringLiteral("off");
        o.natpmp_gateway = kDevice;
        o.natpmp_wait_ms = 1500;
        QElapsedTimer clock;
        clock.start();
        const auto g = discover(o);
        QVERIFY(clock.elapsed() < o.natpmp_wait_ms + 1000);
        QCOMPARE(bool(g), !external.isEmpty());
        if (g) {
            QCOMPARE(g->protocol, Protocol::NatPmp);
            QCOMPARE(g->external_address, external);
            QVERIFY(!g->no_public_address);
        }
    }
};

int main(int argc, char** argv)
{
    const hy::test::HomeNetwork home(kScript, kPrefix, kWan, kState);
    if (!home.entered())
        return 1;
    network = &home;
    QCoreApplication app(argc, argv);
    TestHostileDevice t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_hostile_device.moc"

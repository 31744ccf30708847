// Search replies: which ones name a gateway's description that may be fetched.

#include "core/net/ssdp.h"

#include <QtTest>

using namespace hy;

namespace {

QByteArray reply(const QByteArray& location,
                 const QByteArray& st = "urn:schemas-upnp-org:device:InternetGatewayDevice:1")
{
    return "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: " + st + "\r\nLocation: " + location +
           "\r\nUSN: uuid:x\r\n\r\n";
}

} // namespace

class TestSsdp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reply_location_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("location"); // empty: passed over
        const QString router = QStringLiteral("192.168.1.1");
        const QString desc = QStringLiteral("http://192.168.1.1:5000/rootDesc.xml");

        QTest::addRow("the sender's own description") << reply(desc.toLatin1()) << router << desc;
        QTest::addRow("connection service search")
            << reply(desc.toLatin1(), "urn:schemas-upnp-org:service:WANPPPConnection:1") << router << desc;
        QTest::addRow("sender as IPv4-mapped IPv6")
            << reply(desc.toLatin1()) << QStringLiteral("::ffff:192.168.1.1") << desc;
        QTest::addRow("another host on the LAN") << reply("http://192.168.1.7:5000/d.xml") << router << QString();
        QTest::addRow("loopback") << reply("http://127.0.0.1:5000/d.xml") << router << QString();
        QTest::addRow("a name") << reply("http://router.local:5000/d.xml") << router << QString();
        QTest::addRow("https") << reply("https://192.168.1.1/d.xml") << router << QString();
        QTest::addRow("no location") << QByteArray("HTTP/1.1 200 OK\r\nST: urn:schemas-upnp-org:device:"
                                                   "InternetGatewayDevice:1\r\n\r\n")
                                     << router << QString();
        QTest::addRow("not a gateway") << reply(desc.toLatin1(), "urn:schemas-upnp-org:device:MediaServer:1") << router
                                       << QString();
        QTest::addRow("an error status") << reply(desc.toLatin1()).replace("200 OK", "404 Not Found") << router
                                         << QString();
        QTest::addRow("a notification") << reply(desc.toLatin1()).replace("HTTP/1.1 200 OK", "NOTIFY * HTTP/1.1")
                                        << router << QString();
        QTest::addRow("oversized") << reply(desc.toLatin1()) + QByteArray(ssdp::MAX_DATAGRAM, ' ') << router
                                   << QString();
        QTest::addRow("binary junk") << QByteArray("\x00\xff\x13HTTP/1.1 200", 15) << router << QString();
    }
    void reply_location()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, sender);
        QFETCH(QString, location);
        const auto url = ssdp::reply_location(datagram, QHostAddress(sender));
        QCOMPARE(url ? url->toString() : QString(), location);
    }
};

QTEST_GUILESS_MAIN(TestSsdp)
#include "test_ssdp.moc"

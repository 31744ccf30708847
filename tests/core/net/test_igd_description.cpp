// A router's root description: its WAN connection services, and only the control
// addresses on the host the description came from.

#include "core/net/igd_description.h"

#include <QtTest>

using namespace hy;

namespace {

QByteArray service(const QByteArray& type, const QByteArray& control)
{
    return "<service><serviceType>" + type + "</serviceType><serviceId>id</serviceId><controlURL>" + control +
           "</controlURL></service>";
}

QByteArray description(const QByteArray& services, const QByteArray& url_base = {})
{
    return "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">" +
           (url_base.isEmpty() ? QByteArray() : "<URLBase>" + url_base + "</URLBase>") +
           "<device><deviceList><device><serviceList>" + services +
           "</serviceList></device></deviceList></device></root>";
}

const QByteArray kIp = "urn:schemas-upnp-org:service:WANIPConnection:1";

} // namespace

class TestIgdDescription : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wan_services_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("found"); // "control type" each

        const QString ctl = QStringLiteral("http://192.168.1.1:5000/ctl ") + QString::fromLatin1(kIp);
        QTest::addRow("relative control") << description(service(kIp, "/ctl")) << QStringList{ctl};
        QTest::addRow("absolute on the same host, another port")
            << description(service(kIp, "http://192.168.1.1:49000/c"))
            << QStringList{QStringLiteral("http://192.168.1.1:49000/c ") + QString::fromLatin1(kIp)};
        QTest::addRow("PPP and a later version, in order")
            << description(service("urn:schemas-upnp-org:service:WANPPPConnection:1", "/ppp") +
                           service("urn:schemas-upnp-org:service:WANIPConnection:2", "/ip2"))
            << QStringList{
                   QStringLiteral("http://192.168.1.1:5000/ppp urn:schemas-upnp-org:service:WANPPPConnection:1"),
                   QStringLiteral("http://192.168.1.1:5000/ip2 urn:schemas-upnp-org:service:WANIPConnection:2")};
        QTest::addRow("other services passed over")
            << description(service("urn:schemas-upnp-org:service:Layer3Forwarding:1", "/l3f") +
                           service("urn:schemas-upnp-org:service:WANIPConnectionX:1", "/x") + service(kIp, "/ctl"))
            << QStringList{ctl};
        QTest::addRow("URLBase on the same host")
            << description(service(kIp, "ctl"), "http://192.168.1.1:5000/") << QStringList{ctl};
        QTest::addRow("URLBase elsewhere is ignored")
            << description(service(kIp, "/ctl"), "http://10.0.0.9:80/") << QStringList{ctl};

        QTest::addRow("control on loopback") << description(service(kIp, "http://127.0.0.1:5000/ctl")) << QStringList{};
        QTest::addRow("control on another LAN host")
            << description(service(kIp, "http://192.168.1.7:5000/ctl")) << QStringList{};
        QTest::addRow("control by name") << description(service(kIp, "http://router.local:5000/ctl")) << QStringList{};
        QTest::addRow("control over https") << description(service(kIp, "https://192.168.1.1/ctl")) << QStringList{};
        QTest::addRow("scheme-relative to another host")
            << description(service(kIp, "//10.0.0.9/ctl")) << QStringList{};
        QTest::addRow("no control") << description(service(kIp, "")) << QStringList{};
        QTest::addRow("malformed after a service")
            << description(service(kIp, "/ctl")).replace("</root>", "<broken") << QStringList{ctl};
        QTest::addRow("not XML") << QByteArray("\x01\x02garbage<<<", 12) << QStringList{};
    }
    void wan_services()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, found);
        QStringList got;
        for (const auto& s : igd_description::wan_services(xml, QUrl(QStringLiteral("http://192.168.1.1:5000/d.xml"))))
            got << s.control_url.toString() + QLatin1Char(' ') + s.service_type;
        QCOMPARE(got, found);
    }
};

QTEST_GUILESS_MAIN(TestIgdDescription)
#include "test_igd_description.moc"

// The router's control replies: answers, UPnP errors and what is no answer at all, and
// what the status and external address replies say of the router's internet side.

#include "core/net/igd_soap.h"

#include <QtTest>

using namespace hy;

namespace {

QByteArray envelope_of(const QByteArray& inner)
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + inner +
           "</s:Body></s:Envelope>";
}

QByteArray answer(const QByteArray& action, const QByteArray& arguments)
{
    return envelope_of("<u:" + action + "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" +
                       arguments + "</u:" + action + "Response>");
}

QByteArray fault(const QByteArray& code, const QByteArray& text)
{
    return envelope_of("<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
                       "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>" +
                       code + "</errorCode><errorDescription>" + text +
                       "</errorDescription></UPnPError></detail></s:Fault>");
}

igd_soap::Reply answered(const QString& name, const QString& value)
{
    igd_soap::Reply r;
    r.code = 0;
    r.values.insert(name, value);
    return r;
}

} // namespace

class TestIgdSoap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_reply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("client"); // NewInternalClient of an answer

        QTest::addRow("answer") << 200
                                << answer("GetSpecificPortMappingEntry",
                                          "<NewInternalClient>192.168.1.5</NewInternalClient>"
                                          "<NewPortMappingDescription>a &amp; b</NewPortMappingDescription>")
                                << 0 << QString() << QStringLiteral("192.168.1.5");
        QTest::addRow("refused") << 500 << fault("606", "Action not authorized") << 606
                                 << QStringLiteral("Action not authorized") << QString();
        QTest::addRow("conflict, description tidied")
            << 500 << fault("718", "Conflict\n\tin  mapping " + QByteArray(300, 'x')) << 718
            << QStringLiteral("Conflict in mapping ") + QString(180, QLatin1Char('x')) << QString();
        QTest::addRow("fault without a code") << 500 << fault("", "x") << -1 << QString() << QString();
        QTest::addRow("answer to another action")
            << 200 << answer("GetExternalIPAddress", "<NewExternalIPAddress>1.2.3.4</NewExternalIPAddress>") << -1
            << QString() << QString();
        QTest::addRow("answer with an error status")
            << 500 << answer("GetSpecificPortMappingEntry", "") << -1 << QString() << QString();
        QTest::addRow("not XML") << 200 << QByteArray("<<<\x01") << -1 << QString() << QString();
        QTest::addRow("empty") << 200 << QByteArray() << -1 << QString() << QString();
    }
    void parse_reply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, client);
        const auto r = igd_soap::parse_reply(status, body, QStringLiteral("GetSpecificPortMappingEntry"));
        QCOMPARE(r.code, code);
        if (code >= 0)
            QCOMPARE(r.error, error);
        QCOMPARE(r.values.value(QStringLiteral("NewInternalClient")), client);
        if (code == 0)
            QCOMPARE(r.values.value(QStringLiteral("NewPortMappingDescription")), QStringLiteral("a & b"));
    }

    void envelope_escapes_arguments()
    {
        const QString description = QStringLiteral("<Survival> & \"friends\"");
        const QByteArray e = igd_soap::envelope(QStringLiteral("urn:schemas-upnp-org:service:WANIPConnection:1"),
                                                QStringLiteral("AddPortMapping"),
                                                {{QStringLiteral("NewPortMappingDescription"), description}});
        // Read back as the router reads it: the argument arrives as it was given.
        QXmlStreamReader r(e);
        QString got;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement &&
                r.name() == QLatin1String("NewPortMappingDescription"))
                got = r.readElementText();
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(got, description);
    }

    void wan_state_data()
    {
        QTest::addColumn<QString>("status"); // NewConnectionStatus; "-" when the call failed
        QTest::addColumn<QString>("told");   // NewExternalIPAddress; "-" when the call failed
        QTest::addColumn<QString>("external");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("no_public_address");
        const QString up = QStringLiteral("Connected"), down = QStringLiteral("Disconnected"),
                      failed = QStringLiteral("-");

        QTest::addRow("public address") << up << QStringLiteral("81.2.69.9") << QStringLiteral("81.2.69.9") << true
                                        << false;
        QTest::addRow("shared range address")
            << up << QStringLiteral("100.64.3.4") << QStringLiteral("100.64.3.4") << true << false;
        QTest::addRow("spaces around") << up << QStringLiteral(" 81.2.69.9\n") << QStringLiteral("81.2.69.9") << true
                                       << false;
        QTest::addRow("disconnected with an address")
            << down << QStringLiteral("81.2.69.9") << QStringLiteral("81.2.69.9") << false << false;
        QTest::addRow("empty: it holds none") << up << QString() << QString() << false << true;
        QTest::addRow("empty, disconnected") << down << QString() << QString() << false << true;
        for (const char* junk : {"0.0.0.0", "255.255.255.255", "127.0.0.1", "224.0.0.1", "0.1.2.3", "256.1.1.1",
                                 "1.2.3", "1.2.3.4.5", "01.2.3.4x", "81.2.69.9\x01", "::1", "garbage"})
            QTest::addRow("%s tells nothing", junk) << down << QString::fromLatin1(junk) << QString() << false << false;
        QTest::addRow("external address call failed") << down << failed << QString() << false << false;
        QTest::addRow("status call failed")
            << failed << QStringLiteral("81.2.69.9") << QStringLiteral("81.2.69.9") << false << false;
    }
    void wan_state()
    {
        QFETCH(QString, status);
        QFETCH(QString, told);
        QFETCH(QString, external);
        QFETCH(bool, connected);
        QFETCH(bool, no_public_address);
        const auto reply = [](const QString& name, const QString& value) {
            return value == QLatin1String("-") ? igd_soap::Reply{} : answered(name, value);
        };
        const auto w = igd_soap::wan_state(reply(QStringLiteral("NewConnectionStatus"), status),
                                           reply(QStringLiteral("NewExternalIPAddress"), told));
        QCOMPARE(w.external_address, external);
        QCOMPARE(w.connected, connected);
        QCOMPARE(w.no_public_address, no_public_address);
    }
};

QTEST_GUILESS_MAIN(TestIgdSoap)
#include "test_igd_soap.moc"

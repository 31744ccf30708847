// Address discovery: the local address through a UDP socket's route, and the public
// address from echo services on a loopback fake (order, acceptance rule, failures, and
// delivery to a consumer that may be gone).

#include "core/net/address.h"
#include "fakes/http_fake.h"
#include "support/fake_server_folder.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using test::HttpFake;

namespace {

// One echo service's behaviour in a table row: "body:<text>", "status:<code>:<text>",
// or "refused" (nothing listens).
using Services = QStringList;

} // namespace

class TestAddress : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    int m_round = 0;

    // Registers each service's behaviour under a path of its own and returns the
    // addresses in order.
    QStringList serve(const Services& services)
    {
        QStringList urls;
        ++m_round;
        for (int i = 0; i < services.size(); ++i) {
            const QString& s = services[i];
            const QString path = QStringLiteral("/r%1/s%2/ip").arg(m_round).arg(i);
            if (s == QLatin1String("refused")) {
                urls << QStringLiteral("http://127.0.0.1:%1/ip").arg(test::free_port());
            } else if (s.startsWith(QLatin1String("status:"))) {
                const QStringList parts = s.split(QLatin1Char(':'));
                m_fake.body(path, parts.mid(2).join(QLatin1Char(':')).toUtf8(), parts[1].toInt());
                urls << m_fake.url(path);
            } else {
                m_fake.body(path, s.mid(int(qstrlen("body:"))).toUtf8());
                urls << m_fake.url(path);
            }
        }
        return urls;
    }

private Q_SLOTS:
    void public_lookup_data()
    {
        QTest::addColumn<Services>("services");
        QTest::addColumn<QString>("expected"); // empty: no address
        QTest::addColumn<int>("asked");        // how many services were asked

        const QString a59(59, QLatin1Char('a'));
        const QString a60(60, QLatin1Char('b'));
        QTest::addRow("first answers") << Services{u"body:203.0.113.7"_s, u"body:198.51.100.1"_s, u"body:x"_s}
                                       << u"203.0.113.7"_s << 1;
        QTest::addRow("first empty, second asked")
            << Services{u"body:"_s, u"body:198.51.100.1"_s, u"body:x"_s} << u"198.51.100.1"_s << 2;
        QTest::addRow("blank counts as empty")
            << Services{u"body: \r\n\t"_s, u"body:198.51.100.1"_s, u"body:x"_s} << u"198.51.100.1"_s << 2;
        QTest::addRow("spaces and line breaks around")
            << Services{u"body:  203.0.113.7 \r\n"_s, u"body:x"_s, u"body:y"_s} << u"203.0.113.7"_s << 1;
        QTest::addRow("59 characters taken unchanged")
            << Services{u"body:"_s + a59, u"body:x"_s, u"body:y"_s} << a59 << 1;
        QTest::addRow("60 characters refused")
            << Services{u"body:"_s + a60, u"body:198.51.100.1"_s, u"body:y"_s} << u"198.51.100.1"_s << 2;
        QTest::addRow("60 characters from the last leave none")
            << Services{u"body:"_s, u"refused"_s, u"body:"_s + a60} << QString() << 3;
        QTest::addRow("first refused, second answers, third not asked")
            << Services{u"refused"_s, u"body:198.51.100.1"_s, u"body:x"_s} << u"198.51.100.1"_s << 2;
        QTest::addRow("an error status's body is judged the same")
            << Services{u"status:503:203.0.113.9"_s, u"body:x"_s, u"body:y"_s} << u"203.0.113.9"_s << 1;
        QTest::addRow("all failing") << Services{u"refused"_s, u"status:404:"_s, u"body:"_s} << QString() << 3;
        QTest::addRow("no services") << Services{} << QString() << 0;
    }

    void public_lookup()
    {
        QFETCH(Services, services);
        QFETCH(QString, expected);
        QFETCH(int, asked);
        const QStringList urls = serve(services);
        const auto result = address::lookup_public_ip(urls);
        QCOMPARE(result.value_or(QString()), expected);
        QCOMPARE(result.has_value(), !expected.isEmpty());
        for (int i = 0; i < urls.size(); ++i) {
            if (services[i] == QLatin1String("refused"))
                continue;
            const QString path = QUrl(urls[i]).path();
            QCOMPARE(m_fake.hits(path), i < asked ? 1 : 0);
        }
    }

    void the_result_reaches_the_consumer_on_its_thread()
    {
        const QStringList urls = serve({u"body:203.0.113.7\n"_s});
        ui_post::Inbox inbox;
        std::optional<std::optional<QString>> got;
        QThread* ran_on = nullptr;
        address::fetch_public_ip_async(
            inbox.mailbox(),
            [&](const std::optional<QString>& a) {
                got = a;
                ran_on = QThread::currentThread();
            },
            urls);
        QVERIFY(!got); // returned at once
        QVERIFY(test::wait_until([&] { return got.has_value(); }));
        QCOMPARE(got->value_or(QString()), u"203.0.113.7"_s);
        QCOMPARE(ran_on, QThread::currentThread());
    }

    void a_consumer_gone_before_the_answer_gets_nothing()
    {
        HttpFake::Body slow{QByteArray("203.0.113.7")};
        slow.pause = std::chrono::milliseconds(300);
        slow.piece = 4;
        m_fake.body(QStringLiteral("/slow"), slow);
        bool called = false;
        std::weak_ptr<ui_post::Mailbox> box;
        {
            ui_post::Inbox inbox;
            box = inbox.mailbox();
            address::fetch_public_ip_async(inbox.mailbox(), [&](const std::optional<QString>&) { called = true; },
                                           {m_fake.url(QStringLiteral("/slow"))});
        }
        // The worker ends by itself, letting go of its share of the mailbox.
        QVERIFY(test::wait_until([&] { return box.expired(); }, 15000));
        QCoreApplication::processEvents();
        QVERIFY(!called);
        QCOMPARE(m_fake.hits(QStringLiteral("/slow")), 1);
    }

    void local_address_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        QTest::addRow("loopback probe") << u"127.0.0.1"_s << u"127.0.0.1"_s;
        QTest::addRow("not an address") << u"no.such.probe"_s << u"127.0.0.1"_s;
        QTest::addRow("IPv6 probe") << u"::1"_s << u"127.0.0.1"_s;
        QTest::addRow("empty") << QString() << u"127.0.0.1"_s;
        // An address of this machine is reached from itself: the route says so, and
        // nothing leaves the machine.
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
                QTest::addRow("own address %s", qPrintable(a.toString())) << a.toString() << a.toString();
                break;
            }
        }
    }

    void local_address()
    {
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        QCOMPARE(address::_local_ip(probe), expected);
    }
};

QTEST_GUILESS_MAIN(TestAddress)
#include "test_address.moc"

// NAT-PMP replies: only a whole reply of version 0 to the request sent is read; every
// shorter packet, another version or another opcode gives nothing.

#include "core/net/natpmp.h"

#include <QtTest>

using namespace hy;

namespace {

// A public address reply: result 0, epoch 1, address 81.2.69.9.
const QByteArray kExternal("\x00\x80\x00\x00\x00\x00\x00\x01\x51\x02\x45\x09", 12);
// A mapping reply for internal port 25565 (0x63dd), public 25565, lifetime 3600.
const QByteArray kMapping("\x00\x82\x00\x00\x00\x00\x00\x01\x63\xdd\x63\xdd\x00\x00\x0e\x10", 16);

QByteArray with(QByteArray p, int at, char value)
{
    p[at] = value;
    return p;
}

} // namespace

class TestNatPmp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requests()
    {
        QCOMPARE(natpmp::external_address_request(), QByteArray("\x00\x00", 2));
        QCOMPARE(natpmp::mapping_request(25565, 25566, 3600),
                 QByteArray("\x00\x02\x00\x00\x63\xdd\x63\xde\x00\x00\x0e\x10", 12));
    }

    void external_address_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("result");
        QTest::addColumn<quint32>("address");
        for (int n = 0; n < kExternal.size(); ++n)
            QTest::addRow("%d bytes", n) << kExternal.left(n) << false << 0 << 0u;
        QTest::addRow("whole") << kExternal << true << 0 << 0x51024509u;
        QTest::addRow("longer than its format") << kExternal + "xx" << true << 0 << 0x51024509u;
        QTest::addRow("network failure") << with(kExternal, 3, 3) << true << 3 << 0x51024509u;
        QTest::addRow("version 1") << with(kExternal, 0, 1) << false << 0 << 0u;
        QTest::addRow("a request") << with(kExternal, 1, 0) << false << 0 << 0u;
        QTest::addRow("a mapping reply") << kMapping << false << 0 << 0u;
    }
    void external_address()
    {
        QFETCH(QByteArray, packet);
        QFETCH(bool, taken);
        QFETCH(int, result);
        QFETCH(quint32, address);
        const auto r = natpmp::parse_external_address(packet);
        QCOMPARE(bool(r), taken);
        if (r) {
            QCOMPARE(int(r->result), result);
            QCOMPARE(r->address, address);
        }
    }

    void mapping_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<bool>("taken");
        for (int n = 0; n < kMapping.size(); ++n)
            QTest::addRow("%d bytes", n) << kMapping.left(n) << false;
        QTest::addRow("whole") << kMapping << true;
        QTest::addRow("for another port") << with(kMapping, 9, '\xde') << false;
        QTest::addRow("a UDP mapping reply") << with(kMapping, 1, '\x81') << false;
        QTest::addRow("version 2") << with(kMapping, 0, 2) << false;
        QTest::addRow("an address reply") << kExternal + "abcd" << false;
    }
    void mapping()
    {
        QFETCH(QByteArray, packet);
        QFETCH(bool, taken);
        const auto r = natpmp::parse_mapping(packet, 25565);
        QCOMPARE(bool(r), taken);
        if (r) {
            QCOMPARE(r->external_port, quint16(25565));
            QCOMPARE(r->lifetime, 3600u);
        }
    }
};

QTEST_GUILESS_MAIN(TestNatPmp)
#include "test_natpmp.moc"

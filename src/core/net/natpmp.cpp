#include "core/net/natpmp.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>

namespace hy::natpmp {

namespace {

constexpr quint8 kVersion = 0;
constexpr quint8 kOpExternal = 0;
constexpr quint8 kOpMapTcp = 2;
constexpr quint8 kReplyBit = 128;
constexpr qsizetype kExternalReplySize = 12; // header 4, epoch 4, address 4
constexpr qsizetype kMappingReplySize = 16;  // header 4, epoch 4, ports 2 + 2, lifetime 4
constexpr int kFirstRetryMs = 250;

quint16 u16(QByteArrayView p, qsizetype at) { return qFromBigEndian<quint16>(p.data() + at); }
quint32 u32(QByteArrayView p, qsizetype at) { return qFromBigEndian<quint32>(p.data() + at); }

// The reply's header is for `op` and the packet is long enough for its format.
bool is_reply(QByteArrayView p, quint8 op, qsizetype size)
{
    return p.size() >= size && quint8(p[0]) == kVersion && quint8(p[1]) == kReplyBit + op;
}

} // namespace

QByteArray external_address_request() { return QByteArray("\0\0", 2); }

QByteArray mapping_request(quint16 internal_port, quint16 external_port, quint32 lifetime)
{
    QByteArray p(12, '\0');
    p[0] = char(kVersion);
    p[1] = char(kOpMapTcp);
    qToBigEndian(internal_port, p.data() + 4);
    qToBigEndian(external_port, p.data() + 6);
    qToBigEndian(lifetime, p.data() + 8);
    return p;
}

std::optional<ExternalAddress> parse_external_address(QByteArrayView p)
{
    if (!is_reply(p, kOpExternal, kExternalReplySize))
        return std::nullopt;
    return ExternalAddress{u16(p, 2), u32(p, 8)};
}

std::optional<MappingReply> parse_mapping(QByteArrayView p, quint16 internal_port)
{
    if (!is_reply(p, kOpMapTcp, kMappingReplySize) || u16(p, 8) != internal_port)
        return std::nullopt;
    return MappingReply{u16(p, 2), u16(p, 8), u16(p, 10), u32(p, 12)};
}

std::optional<QByteArray> exchange(quint32 gateway, const QByteArray& request, int wait_ms,
                                   const std::function<bool(QByteArrayView)>& accept)
{
    const QHostAddress to(gateway);
    const QDeadlineTimer deadline(std::max(0, wait_ms));
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return std::nullopt;
    int retry_ms = kFirstRetryMs;
    QByteArray buffer(256, Qt::Uninitialized);
    while (!deadline.hasExpired()) {
        socket.writeDatagram(request, to, PORT);
        const QDeadlineTimer resend(retry_ms);
        retry_ms *= 2;
        while (!deadline.hasExpired() && !resend.hasExpired()) {
            const qint64 wait = std::min(deadline.remainingTime(), resend.remainingTime());
            if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(int(std::max<qint64>(wait, 0))))
                continue;
            while (socket.hasPendingDatagrams()) {
                QHostAddress from;
                quint16 from_port = 0;
                const qint64 n = socket.readDatagram(buffer.data(), buffer.size(), &from, &from_port);
                if (n < 0)
                    break;
                bool ok = false;
                if (from.toIPv4Address(&ok) != gateway || !ok || from_port != PORT)
                    continue; // not the gateway speaking
                const QByteArrayView packet = QByteArrayView(buffer).first(n);
                if (accept(packet))
                    return packet.toByteArray();
            }
        }
    }
    return std::nullopt;
}

} // namespace hy::natpmp

#include "core/net/ssdp.h"

#include "core/net/lan_http.h"

#include <QDeadlineTimer>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>

namespace hy::ssdp {

namespace {

const QHostAddress kGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 kPort = 1900;

// What is searched for: the gateway device, and its connection services for devices
// that answer only for those.
constexpr const char* kTargets[] = {
    "urn:schemas-upnp-org:device:InternetGatewayDevice:1",
    "urn:schemas-upnp-org:service:WANIPConnection:1",
    "urn:schemas-upnp-org:service:WANPPPConnection:1",
};

bool is_gateway_target(const QByteArray& st)
{
    return st.contains("InternetGatewayDevice") || st.contains("WANIPConnection") || st.contains("WANPPPConnection");
}

QByteArray search_message(const char* target)
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "HOST: 239.255.255.250:1900\r\n"
                             "MAN: \"ssdp:discover\"\r\n"
                             "MX: 1\r\n"
                             "ST: ") +
           target + "\r\n\r\n";
}

std::optional<quint32> ipv4_of(const QHostAddress& a)
{
    bool ok = false;
    const quint32 v = a.toIPv4Address(&ok); // IPv4-mapped IPv6 counts as IPv4
    return ok ? std::optional<quint32>(v) : std::nullopt;
}

} // namespace

std::optional<QUrl> reply_location(QByteArrayView datagram, const QHostAddress& sender)
{
    if (datagram.size() > MAX_DATAGRAM)
        return std::nullopt;
    const QList<QByteArray> lines = datagram.toByteArray().split('\n');
    const QByteArray status = lines.value(0).trimmed();
    if (!(status.startsWith("HTTP/1.1 200") || status.startsWith("HTTP/1.0 200")))
        return std::nullopt;
    QByteArray location, st;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (name == "location")
            location = line.mid(colon + 1).trimmed();
        else if (name == "st")
            st = line.mid(colon + 1).trimmed();
    }
    if (!is_gateway_target(st))
        return std::nullopt;
    const QUrl url(QString::fromLatin1(location), QUrl::StrictMode);
    const auto host = lan_http::ipv4_host(url);
    const auto from = ipv4_of(sender);
    if (!host || !from || *host != *from)
        return std::nullopt;
    return url;
}

QList<QUrl> search(const QString& local_address, int wait_ms, int max_devices)
{
    QList<QUrl> found;
    const QDeadlineTimer deadline(std::max(0, wait_ms));
    QUdpSocket socket;
    QHostAddress local(QHostAddress::AnyIPv4);
    if (!local_address.isEmpty() && !local.setAddress(local_address))
        return found;
    if (!socket.bind(local, 0))
        return found;
    socket.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(2));
    if (!local_address.isEmpty()) {
        // The search leaves by the interface that holds the address asked for.
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& e : i.addressEntries())
                if (e.ip() == local)
                    socket.setMulticastInterface(i);
    }
    const auto send_all = [&socket] {
        for (const char* target : kTargets)
            socket.writeDatagram(search_message(target), kGroup, kPort);
    };
    send_all();
    // Datagrams get lost: once more half-way through while nobody has answered.
    QDeadlineTimer resend(std::max(0, wait_ms) / 2);
    bool resent = false;
    QList<QHostAddress> senders; // one description per device, however often it answers
    QByteArray buffer(MAX_DATAGRAM + 1, Qt::Uninitialized);
    while (!deadline.hasExpired() && found.size() < max_devices) {
        if (!resent && resend.hasExpired()) {
            resent = true;
            if (found.isEmpty())
                send_all();
        }
        const qint64 wait =
            resent ? deadline.remainingTime() : std::min(deadline.remainingTime(), resend.remainingTime());
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(int(std::max<qint64>(wait, 0))))
            continue;
        while (socket.hasPendingDatagrams() && found.size() < max_devices) {
            QHostAddress sender;
            const qint64 n = socket.readDatagram(buffer.data(), buffer.size(), &sender);
            if (n < 0)
                break;
            if (n == 0 || n > MAX_DATAGRAM)
                continue; // empty, or too large to be a search reply
            if (senders.contains(sender))
                continue;
            if (const auto url = reply_location(QByteArrayView(buffer).first(n), sender)) {
                senders.append(sender);
                found.append(*url);
            }
        }
    }
    return found;
}

} // namespace hy::ssdp

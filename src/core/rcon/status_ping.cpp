#include "core/rcon/status_ping.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/platform/tcp_client.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace hy::status_ping {

namespace {

using platform::NetError;
using platform::TcpConnection;

// Status replies of modded servers run to a few hundred kilobytes (mod lists, icons);
// a length beyond this is taken for garbage rather than allocated.
constexpr std::int32_t MAX_PACKET = 16 << 20;
// Sent as the protocol version by a client that only asks for the status.
constexpr std::int32_t STATUS_ONLY_PROTOCOL = -1;

void put_varint(QByteArray& out, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    do {
        auto b = static_cast<unsigned char>(v & 0x7f);
        v >>= 7;
        if (v)
            b |= 0x80;
        out.append(static_cast<char>(b));
    } while (v);
}

QByteArray frame(std::int32_t id, const QByteArray& data)
{
    QByteArray body;
    put_varint(body, id);
    body += data;
    QByteArray out;
    put_varint(out, static_cast<std::int32_t>(body.size()));
    return out + body;
}

// Reads a VarInt from `data` at `pos`; none when it is cut short or longer than 5 bytes.
std::optional<std::int32_t> take_varint(const QByteArray& data, qsizetype& pos)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 5 && pos < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data.at(pos++));
        v |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
        if (!(b & 0x80))
            return static_cast<std::int32_t>(v);
    }
    return std::nullopt;
}

class Reader {
public:
    Reader(TcpConnection& c, const Timeouts& t, QString peer)
        : m_conn(c), m_timeout(t.read), m_deadline(std::chrono::steady_clock::now() + t.total), m_peer(std::move(peer))
    {
    }

    // Each wait is bounded by the read time-out and by what is left of the whole.
    std::chrono::milliseconds wait_limit() const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw Error(i18n::tr("status_ping", "Status ping: %1 took too long to answer").arg(m_peer));
        return std::min(m_timeout, left);
    }

    unsigned char byte()
    {
        char c;
        exact(&c, 1);
        return static_cast<unsigned char>(c);
    }

    std::int32_t varint()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            const unsigned char b = byte();
            v |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80))
                return static_cast<std::int32_t>(v);
        }
        throw Error(i18n::tr("status_ping", "Status ping: %1 sent a malformed reply").arg(m_peer));
    }

    // Reads until all `size` bytes have arrived, however the server splits them.
    void exact(char* out, qsizetype size)
    {
        qsizetype got = 0;
        while (got < size) {
            std::size_t n;
            try {
                n = m_conn.read_some(out + got, static_cast<size_t>(size - got), wait_limit());
            } catch (const NetError& e) {
                throw Error(i18n::tr("status_ping", "Status ping: %1").arg(QString::fromUtf8(e.what())));
            }
            if (n == 0)
                throw Error(i18n::tr("status_ping", "Status ping: %1 closed the connection").arg(m_peer));
            got += static_cast<qsizetype>(n);
        }
    }

private:
    TcpConnection& m_conn;
    std::chrono::milliseconds m_timeout;
    std::chrono::steady_clock::time_point m_deadline;
    QString m_peer;
};

} // namespace

json_io::Json query(const QString& host, int port, const Timeouts& timeouts)
{
    const QString peer = QStringLiteral("%1:%2").arg(host).arg(port);
    if (port <= 0 || port > 65535)
        throw Error(i18n::tr("status_ping", "Status ping: invalid port %1").arg(port));
    std::optional<TcpConnection> conn;
    try {
        conn.emplace(TcpConnection::connect(host.toStdString(), static_cast<std::uint16_t>(port), timeouts.connect));
    } catch (const NetError& e) {
        throw Error(i18n::tr("status_ping", "Status ping: %1").arg(QString::fromUtf8(e.what())));
    }

    // Handshake (protocol, host, port, next state 1 = status), then the status request.
    QByteArray handshake;
    put_varint(handshake, STATUS_ONLY_PROTOCOL);
    const QByteArray host_bytes = host.toUtf8();
    put_varint(handshake, static_cast<std::int32_t>(host_bytes.size()));
    handshake += host_bytes;
    handshake.append(static_cast<char>((port >> 8) & 0xff));
    handshake.append(static_cast<char>(port & 0xff));
    put_varint(handshake, 1);
    const QByteArray request = frame(0, handshake) + frame(0, {});
    Reader in(*conn, timeouts, peer);
    try {
        conn->send_all(request.constData(), static_cast<size_t>(request.size()), in.wait_limit());
    } catch (const NetError& e) {
        throw Error(i18n::tr("status_ping", "Status ping: %1").arg(QString::fromUtf8(e.what())));
    }

    const std::int32_t length = in.varint();
    if (length < 1 || length > MAX_PACKET)
        throw Error(i18n::tr("status_ping", "Status ping: %1 sent a malformed reply").arg(peer));
    QByteArray packet(length, Qt::Uninitialized);
    in.exact(packet.data(), length);

    qsizetype pos = 0;
    const auto id = take_varint(packet, pos);
    const auto text_len = take_varint(packet, pos);
    if (!id || *id != 0 || !text_len || *text_len < 0 || *text_len > packet.size() - pos)
        throw Error(i18n::tr("status_ping", "Status ping: %1 sent a malformed reply").arg(peer));
    const json_io::Json doc =
        json_io::parse(packet.mid(pos, *text_len), i18n::tr("status_ping", "Status ping reply of %1").arg(peer));
    if (!doc.is_object())
        throw Error(i18n::tr("status_ping", "Status ping: %1 sent a malformed reply").arg(peer));
    return doc;
}

} // namespace hy::status_ping

#include "core/rcon/rcon.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/platform/tcp_client.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace hy::rcon {

namespace {

using platform::NetError;
using platform::TcpConnection;

// Packet: int32 LE length of what follows, int32 LE request id, int32 LE type (0 for
// the server's responses), the payload, two NUL bytes.
constexpr std::int32_t TYPE_COMMAND = 2;
constexpr std::int32_t TYPE_LOGIN = 3;
// A type the server does not know: its answer ("Unknown request 64") comes after
// every fragment of the reply before it, so it marks the reply's end.
constexpr std::int32_t TYPE_END_MARKER = 100;

constexpr std::int32_t ID_LOGIN = 1;
constexpr std::int32_t ID_COMMAND = 2;
constexpr std::int32_t ID_END_MARKER = 3;
constexpr std::int32_t ID_AUTH_FAILED = -1;

// The game server reads each packet with one read of at most 1460 bytes and drops
// the connection when a packet is larger.
constexpr qsizetype MAX_OUTGOING_PAYLOAD = 1460 - 14;
// Far above anything a server sends (a fragment is at most 4096 UTF-16 units), low
// enough that a broken length cannot make us allocate without bound.
constexpr std::int32_t MAX_INCOMING_PACKET = 1 << 20;
constexpr qsizetype MAX_REPLY = 16 << 20;

using Kind = RconError::Kind;

Kind kind_of(const NetError& e) { return e.kind() == NetError::Kind::TimedOut ? Kind::TimedOut : Kind::Other; }

struct Packet {
    std::int32_t id = 0;
    std::int32_t type = 0;
    QByteArray payload;
};

void put_le32(QByteArray& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((u >> (8 * i)) & 0xff));
}

std::int32_t get_le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

class Session {
public:
    Session(const QString& host, int port, const Timeouts& t)
        : m_t(t), m_peer(QStringLiteral("%1:%2").arg(host).arg(port))
    {
        if (port <= 0 || port > 65535)
            throw RconError(Kind::Unreachable, i18n::tr("rcon", "RCON: invalid port %1").arg(port));
        try {
            m_conn.emplace(TcpConnection::connect(host.toStdString(), static_cast<std::uint16_t>(port), t.connect));
        } catch (const NetError& e) {
            throw RconError(e.kind() == NetError::Kind::TimedOut ? Kind::TimedOut : Kind::Unreachable,
                            i18n::tr("rcon", "RCON: %1").arg(QString::fromUtf8(e.what())));
        }
        m_started = std::chrono::steady_clock::now();
        m_deadline = m_started + t.total;
    }

    // One packet in one write; the caller waits for its answer before sending more.
    void send(std::int32_t id, std::int32_t type, const QByteArray& payload)
    {
        if (payload.size() > MAX_OUTGOING_PAYLOAD)
            throw RconError(Kind::Other, i18n::tr("rcon", "RCON: the command is too long (%1 bytes, at most %2)")
                                             .arg(payload.size())
                                             .arg(MAX_OUTGOING_PAYLOAD));
        QByteArray packet;
        put_le32(packet, static_cast<std::int32_t>(payload.size() + 10));
        put_le32(packet, id);
        put_le32(packet, type);
        packet += payload;
        packet.append(2, '\0');
        try {
            m_conn->send_all(packet.constData(), static_cast<size_t>(packet.size()), wait_limit());
        } catch (const NetError& e) {
            throw RconError(kind_of(e), i18n::tr("rcon", "RCON: %1").arg(QString::fromUtf8(e.what())));
        }
    }

    // The next packet; none when the server closed the connection cleanly first.
    std::optional<Packet> receive()
    {
        char header[4];
        if (!read_exact(header, 4, true))
            return std::nullopt;
        const std::int32_t length = get_le32(header);
        if (length < 10 || length > MAX_INCOMING_PACKET)
            throw RconError(Kind::Other, i18n::tr("rcon", "RCON: %1 sent a malformed packet").arg(m_peer));
        QByteArray body(length, Qt::Uninitialized);
        read_exact(body.data(), length, false);
        Packet p;
        p.id = get_le32(body.constData());
        p.type = get_le32(body.constData() + 4);
        p.payload = body.mid(8, length - 10);
        return p;
    }

private:
    // False at a clean end of stream before the first byte when `eof_ok`.
    bool read_exact(char* out, qsizetype size, bool eof_ok)
    {
        qsizetype got = 0;
        while (got < size) {
            std::size_t n;
            try {
                n = m_conn->read_some(out + got, static_cast<size_t>(size - got), wait_limit());
            } catch (const NetError& e) {
                if (e.kind() == NetError::Kind::TimedOut)
                    throw no_answer();
                throw RconError(kind_of(e), i18n::tr("rcon", "RCON: %1").arg(QString::fromUtf8(e.what())));
            }
            if (n == 0) {
                if (got == 0 && eof_ok)
                    return false;
                throw RconError(Kind::Other, i18n::tr("rcon", "RCON: %1 closed the connection").arg(m_peer));
            }
            got += static_cast<qsizetype>(n);
        }
        return true;
    }

    // Each wait is bounded by the read time-out and by what is left of the whole.
    std::chrono::milliseconds wait_limit() const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw no_answer();
        return std::min(m_t.read, left);
    }

    // Silence, told with how long the exchange has waited (a single read's limit may
    // be only what was left of the whole).
    RconError no_answer() const
    {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started);
        return RconError(
            Kind::TimedOut,
            i18n::tr("rcon", "RCON: No answer from %1 within %2 s").arg(m_peer, RconError::seconds_text(waited)),
            waited);
    }

    Timeouts m_t;
    QString m_peer;
    std::chrono::steady_clock::time_point m_deadline;
    std::chrono::steady_clock::time_point m_started; // connected
    std::optional<TcpConnection> m_conn;
};

} // namespace

QString RconError::seconds_text(std::chrono::milliseconds t)
{
    const double s = double(t.count()) / 1000.0;
    return s >= 1.0 ? QString::number(qRound(s)) : QString::number(s, 'f', 1);
}

Reply exchange(const QString& host, int port, const QString& password, const QString& cmd, const Timeouts& timeouts)
{
    Session s(host, port, timeouts);

    s.send(ID_LOGIN, TYPE_LOGIN, password.toUtf8());
    for (;;) {
        const auto p = s.receive();
        if (!p)
            throw RconError(Kind::Other, i18n::tr("rcon", "RCON: the server closed the connection during log-in"));
        if (p->id == ID_AUTH_FAILED)
            throw RconError(Kind::WrongPassword, i18n::tr("rcon", "RCON: log-in refused (wrong password)"));
        // Some servers send an empty response before the log-in answer.
        if (p->id == ID_LOGIN && p->type == TYPE_COMMAND)
            break;
    }

    s.send(ID_COMMAND, TYPE_COMMAND, cmd.toUtf8());
    QByteArray reply;
    bool cut_off = false;
    bool marker_sent = false;
    for (;;) {
        std::optional<Packet> p;
        if (!marker_sent) {
            p = s.receive();
            if (!p)
                throw RconError(Kind::Other,
                                i18n::tr("rcon", "RCON: the server closed the connection without answering"));
        } else {
            // After the first fragment, an end of stream or silence means the server
            // went away (as after "stop") or ignores the marker: what has arrived is
            // the reply. A broken connection may have cut it.
            try {
                p = s.receive();
            } catch (const RconError& e) {
                cut_off = e.kind() != Kind::TimedOut;
                break;
            }
            if (!p)
                break;
        }
        if (p->id == ID_END_MARKER)
            break;
        if (p->id == ID_AUTH_FAILED)
            throw RconError(Kind::WrongPassword,
                            i18n::tr("rcon", "RCON: the server refused the command (not logged in)"));
        if (p->id != ID_COMMAND)
            continue;
        reply += p->payload;
        if (reply.size() > MAX_REPLY)
            throw RconError(Kind::Other, i18n::tr("rcon", "RCON: the reply is too long"));
        if (!marker_sent) {
            marker_sent = true;
            try {
                s.send(ID_END_MARKER, TYPE_END_MARKER, {});
            } catch (const Error&) {
                break; // the server closed the connection after its reply
            }
        }
    }
    return {QString::fromUtf8(reply), cut_off};
}

QString command(const QString& host, int port, const QString& password, const QString& cmd, const Timeouts& timeouts)
{
    return exchange(host, port, password, cmd, timeouts).text;
}

} // namespace hy::rcon

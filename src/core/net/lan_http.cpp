#include "core/net/lan_http.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <cctype>

namespace hy::lan_http {

namespace {

constexpr qsizetype kChunkLineLimit = 1024; // a chunk's size line, extensions included
constexpr qint64 kReadBlock = 16 * 1024;    // the socket's buffer and each read

int ms_left(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, 60 * 60 * 1000));
}

// The end of the head: the empty line after the headers (CR LF or bare LF). Returns
// where it starts and sets `length` to the separator's size, or -1.
qsizetype head_end(const QByteArray& bytes, qsizetype& length)
{
    const qsizetype crlf = bytes.indexOf("\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (crlf < 0 && lf < 0)
        return -1;
    if (lf < 0 || (crlf >= 0 && crlf < lf)) {
        length = 3;
        return crlf + 1;
    }
    length = 2;
    return lf + 1;
}

} // namespace

QByteArray Response::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

ResponseReader::ResponseReader(Limits limits) : m_limits(limits) {}

ResponseReader::State ResponseReader::fail(const QString& why)
{
    m_state = State::Failed;
    m_error = why;
    m_pending.clear();
    return m_state;
}

std::optional<QByteArray> ResponseReader::take_line(qsizetype limit, bool& too_long)
{
    const qsizetype nl = m_pending.indexOf('\n');
    if (nl < 0) {
        too_long = m_pending.size() > limit;
        return std::nullopt;
    }
    QByteArray line = m_pending.left(nl);
    m_pending.remove(0, nl + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    too_long = line.size() > limit;
    if (too_long)
        return std::nullopt;
    return line;
}

bool ResponseReader::parse_head(QByteArrayView head)
{
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    QByteArray status = lines.value(0).trimmed();
    // "HTTP/1.1 200 OK": the version, then three digits.
    if (!status.startsWith("HTTP/1.") || status.size() < 12 || status[8] != ' ') {
        fail(QStringLiteral("not an HTTP response"));
        return false;
    }
    const QByteArray code = status.mid(9, 3);
    if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (status.size() > 12 && status[12] != ' ')) {
        fail(QStringLiteral("a malformed status line"));
        return false;
    }
    m_response.status = code.toInt();
    m_response.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue; // a stray line says nothing we need
        m_response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

bool ResponseReader::append_body(QByteArrayView bytes)
{
    if (m_response.body.size() + bytes.size() > m_limits.body_bytes) {
        fail(QStringLiteral("the reply is larger than %1 bytes").arg(m_limits.body_bytes));
        return false;
    }
    m_response.body.append(bytes);
    return true;
}

ResponseReader::State ResponseReader::feed(QByteArrayView bytes)
{
    if (m_state != State::More)
        return m_state;
    m_pending.append(bytes);
    for (;;) {
        switch (m_part) {
        case Part::Head: {
            qsizetype separator = 0;
            const qsizetype end = head_end(m_pending, separator);
            if (end < 0) {
                if (m_head_seen + m_pending.size() > m_limits.header_bytes)
                    return fail(QStringLiteral("the reply's headers are too long"));
                return m_state;
            }
            const qsizetype used = end + separator - 1;
            if (m_head_seen + used > m_limits.header_bytes)
                return fail(QStringLiteral("the reply's headers are too long"));
            m_head_seen += used;
            const QByteArray head = m_pending.left(end);
            m_pending.remove(0, used);
            if (!parse_head(head))
                return m_state;
            if (m_response.status >= 100 && m_response.status < 200)
                continue; // an interim answer; the real one follows
            if (m_response.status == 204 || m_response.status == 304) {
                m_state = State::Done;
                return m_state;
            }
            if (m_response.header("Transfer-Encoding").toLower().contains("chunked")) {
                m_part = Part::ChunkSize;
                continue;
            }
            const QByteArray length = m_response.header("Content-Length");
            if (length.isEmpty()) {
                m_part = Part::UntilClose;
                continue;
            }
            bool ok = false;
            const qint64 n = length.toLongLong(&ok);
            if (!ok || n < 0 || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return fail(QStringLiteral("a malformed Content-Length"));
            if (n > m_limits.body_bytes)
                return fail(QStringLiteral("the reply is larger than %1 bytes").arg(m_limits.body_bytes));
            if (n == 0) {
                m_state = State::Done;
                return m_state;
            }
            m_remaining = n;
            m_part = Part::Fixed;
            continue;
        }
        case Part::Fixed:
        case Part::ChunkData: {
            const qsizetype n = qsizetype(std::min<qint64>(m_remaining, m_pending.size()));
            if (!append_body(QByteArrayView(m_pending).first(n)))
                return m_state;
            m_pending.remove(0, n);
            m_remaining -= n;
            if (m_remaining > 0)
                return m_state;
            if (m_part == Part::Fixed) {
                m_pending.clear(); // whatever follows the body is not ours
                m_state = State::Done;
                return m_state;
            }
            m_part = Part::ChunkEnd;
            continue;
        }
        case Part::ChunkSize: {
            bool too_long = false;
            const auto line = take_line(kChunkLineLimit, too_long);
            if (!line)
                return too_long ? fail(QStringLiteral("a malformed chunk")) : m_state;
            QByteArray size = line->left(line->indexOf(';') < 0 ? line->size() : line->indexOf(';')).trimmed();
            bool ok = false;
            const qint64 n = size.size() <= 15 ? size.toLongLong(&ok, 16) : 0;
            if (!ok || n < 0 ||
                !std::all_of(size.begin(), size.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; }))
                return fail(QStringLiteral("a malformed chunk"));
            if (n > m_limits.body_bytes - m_response.body.size())
                return fail(QStringLiteral("the reply is larger than %1 bytes").arg(m_limits.body_bytes));
            if (n == 0) {
                m_part = Part::Trailer;
                continue;
            }
            m_remaining = n;
            m_part = Part::ChunkData;
            continue;
        }
        case Part::ChunkEnd: {
            bool too_long = false;
            const auto line = take_line(2, too_long);
            if (!line)
                return too_long ? fail(QStringLiteral("a malformed chunk")) : m_state;
            if (!line->isEmpty())
                return fail(QStringLiteral("a malformed chunk"));
            m_part = Part::ChunkSize;
            continue;
        }
        case Part::Trailer: {
            bool too_long = false;
            const auto line = take_line(m_limits.header_bytes, too_long);
            if (!line)
                return too_long ? fail(QStringLiteral("the reply's trailer is too long")) : m_state;
            if (line->isEmpty()) {
                m_pending.clear();
                m_state = State::Done;
                return m_state;
            }
            m_trailer_seen += line->size() + 2;
            if (m_trailer_seen > m_limits.header_bytes)
                return fail(QStringLiteral("the reply's trailer is too long"));
            continue;
        }
        case Part::UntilClose: {
            if (!append_body(m_pending))
                return m_state;
            m_pending.clear();
            return m_state;
        }
        }
    }
}

ResponseReader::State ResponseReader::finish()
{
    if (m_state != State::More)
        return m_state;
    if (m_part == Part::UntilClose) {
        m_state = State::Done;
        return m_state;
    }
    return fail(QStringLiteral("the connection closed before the reply was complete"));
}

std::optional<quint32> ipv4_host(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return std::nullopt;
    QHostAddress a;
    if (!a.setAddress(url.host()) || a.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return a.toIPv4Address();
}

Exchange exchange(const Request& request, const Limits& limits, const QDeadlineTimer& deadline)
{
    Exchange out;
    const auto host = ipv4_host(request.url);
    const int port = request.url.port(80);
    if (!host || port <= 0 || port > 65535) {
        out.error = QStringLiteral("not a numeric http address: %1").arg(request.url.toString());
        return out;
    }
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.setReadBufferSize(kReadBlock);
    socket.connectToHost(QHostAddress(*host), quint16(port));
    if (!socket.waitForConnected(ms_left(deadline))) {
        out.error = socket.errorString();
        return out;
    }
    out.local_address = socket.localAddress().toString();

    QByteArray target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray bytes =
        request.method + ' ' + target + " HTTP/1.1\r\nHost: " + QHostAddress(*host).toString().toLatin1();
    if (port != 80)
        bytes += ':' + QByteArray::number(port);
    bytes += "\r\n";
    for (const auto& [name, value] : request.headers)
        bytes += name + ": " + value + "\r\n";
    if (!request.body.isEmpty() || request.method == "POST")
        bytes += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n" + request.body;
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(ms_left(deadline))) {
            out.error =
                deadline.hasExpired() ? QStringLiteral("no time left to send the request") : socket.errorString();
            return out;
        }
    }

    ResponseReader reader(limits);
    QByteArray block(kReadBlock, Qt::Uninitialized);
    for (;;) {
        while (socket.bytesAvailable() > 0 && reader.state() == ResponseReader::State::More) {
            const qint64 n = socket.read(block.data(), block.size());
            if (n <= 0)
                break;
            reader.feed(QByteArrayView(block).first(n));
        }
        if (reader.state() == ResponseReader::State::More && socket.state() != QAbstractSocket::ConnectedState)
            reader.finish();
        if (reader.state() != ResponseReader::State::More)
            break;
        if (deadline.hasExpired()) {
            out.error = QStringLiteral("the device did not finish its reply in time");
            return out;
        }
        socket.waitForReadyRead(ms_left(deadline)); // false on time-out or close; both looked at above
    }
    if (reader.state() == ResponseReader::State::Failed) {
        out.error = reader.error();
        return out;
    }
    out.response = reader.response();
    return out;
}

} // namespace hy::lan_http

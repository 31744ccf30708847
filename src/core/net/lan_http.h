#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// A small HTTP/1.1 client for devices on the local network (the router's description
// and its control calls), whose answers are not to be trusted: no proxy (a LAN device
// is never behind one), no redirects, no names to look up (the address is a number),
// one connection per exchange, and every part of the reply bounded in size. The whole
// exchange, connecting included, ends by one deadline: a device that drips its answer
// a byte at a time is cut off there.
//
// Blocking; for worker threads (Qt sockets in their blocking mode, no event loop
// needed). Nothing throws.
namespace hy::lan_http {

struct Limits {
    qsizetype header_bytes = 16 * 1024; // the status line and headers, together
    qsizetype body_bytes = 256 * 1024;  // the body after any chunked decoding
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Response {
    int status = 0;
    Headers headers; // names as sent
    QByteArray body;

    // The first header called `name` (case-insensitive), or empty.
    QByteArray header(QByteArrayView name) const;
};

// Reads one response from the bytes of a connection as they come. Bodies may be
// chunked, have a Content-Length, or last until the connection closes; interim 1xx
// responses are passed over (their bytes count towards the header limit). Anything
// malformed or over a limit fails, and the reader then takes no more.
class ResponseReader {
public:
    enum class State { More, Done, Failed };

    explicit ResponseReader(Limits limits = {});

    State feed(QByteArrayView bytes);
    // The connection closed: a body that was to last until then is complete.
    State finish();

    State state() const { return m_state; }
    const Response& response() const { return m_response; }
    QString error() const { return m_error; }

private:
    enum class Part { Head, Fixed, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose };

    State fail(const QString& why);
    bool parse_head(QByteArrayView head);
    bool append_body(QByteArrayView bytes);
    // Takes one line (without CR LF) from the front of m_pending, at most `limit` long.
    std::optional<QByteArray> take_line(qsizetype limit, bool& too_long);

    Limits m_limits;
    State m_state = State::More;
    Part m_part = Part::Head;
    QByteArray m_pending;      // bytes not yet consumed
    qsizetype m_head_seen = 0; // header bytes taken so far, interim responses included
    qint64 m_remaining = 0;    // Fixed: body bytes still to come; ChunkData: of this chunk
    qsizetype m_trailer_seen = 0;
    Response m_response;
    QString m_error;
};

struct Request {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url; // http://IPv4[:port]/path
    Headers headers;
    QByteArray body;
};

struct Exchange {
    std::optional<Response> response; // set when a whole response came back
    QString local_address;            // this computer's address on the connection
    QString error;                    // why there is no response
};

// Sends `request` on a new connection (closed after the reply) and reads the answer,
// all before `deadline`. Any status comes back as a response; the caller judges it.
Exchange exchange(const Request& request, const Limits& limits, const QDeadlineTimer& deadline);

// The IPv4 address `url` names as a number (http only), or nothing: names are not looked up.
std::optional<quint32> ipv4_host(const QUrl& url);

} // namespace hy::lan_http

#pragma once

#include "core/base/json_io.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

// The HTTP(S) client of the application, on QtNetwork. There are four kinds of GET,
// each with its own rules for redirects, the status and the time-out:
//
//   get_json         body parsed as JSON, redirects not followed, status checked
//   download         streamed to a file in CHUNK_SIZE pieces, redirects followed, status checked
//   get_body         whole body in memory (bounded), redirects followed, status checked
//   get_text         short text, redirects not followed, status not examined
//
// A Client may be created in any thread (worker threads included) and must then be
// used only in that thread: every call runs a local event loop until its reply ends,
// and nothing is shared with other clients. Time-outs bound each single wait for the
// network (connecting, and every read or write), not a whole transfer. Loopback
// addresses never go through a proxy; other addresses use the system's proxy settings.
// A body slower than the RateFloor fails too. A reply whose transfer breaks off (the
// connection lost, a malformed chunked body) fails with the network's message, never
// taken for a complete body.
//
// Every failure throws hy::Error naming the address asked for and giving either the
// HTTP status or the network's own message.
namespace hy::http {

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds DEFAULT_TIMEOUT = 180s;  // manifests, downloads
inline constexpr std::chrono::milliseconds BODY_TIMEOUT = 120s;     // whole-body GETs
inline constexpr std::chrono::milliseconds SHORT_TEXT_TIMEOUT = 8s; // address echoes
inline constexpr qint64 CHUNK_SIZE = 524288;
inline constexpr qint64 DEFAULT_BODY_LIMIT = 256LL * 1024 * 1024;
inline constexpr qint64 JSON_LIMIT = 64LL * 1024 * 1024;
inline constexpr qint64 SHORT_TEXT_LIMIT = 64 * 1024;

// Whether TLS can be used at all (the system's TLS library was found). Without it
// every https address fails; the application says so at start-up.
bool tls_available();

// What every request says it comes from: the application, its version and its web
// address, as public download services ask of tools ("Hearthyard/0.1.0 (https://…)").
QString user_agent();

// Called on the client's thread after each chunk is written: the bytes received so
// far and the announced content length (0 when the response gave none). The count
// is of the body as delivered, after any content decoding, so it can pass the total.
using ChunkCallback = std::function<void(qint64 received, qint64 total)>;

struct DownloadResult {
    qint64 received = 0;
    qint64 content_length = 0;
    QList<QUrl> redirects; // every address a redirect led to, in order (the final one last)
};

// The slowest transfer that is still waited for: a body that arrives at less than
// `bytes_per_second` on average over `window` (once the response has begun) fails,
// whatever the time-out of single waits, so a trickle cannot hold a step for ever.
struct RateFloor {
    qint64 bytes_per_second = 1024;
    std::chrono::milliseconds window = std::chrono::seconds(60);
};

class Client {
public:
    explicit Client(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT, RateFloor floor = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The body of a 2xx response, parsed as JSON; an error status fails (a server in
    // trouble may answer with a page or JSON that is not what was asked for).
    json_io::Json get_json(const QString& url);

    // JSON of a final 2xx response, redirects followed.
    json_io::Json get_json_checked(const QString& url);

    // Streams the body of the final 2xx response to `path`, creating its folder and
    // replacing the file. The file is opened only once a successful response has
    // arrived, so an error status leaves an existing file untouched; a transfer that
    // breaks off leaves the part received on disk. `on_chunk` is called once per full
    // CHUNK_SIZE piece and for the last shorter one, only when a length was announced.
    DownloadResult download(const QString& url, const QString& path, const ChunkCallback& on_chunk = {});

    // The whole body of the final 2xx response; fails when it exceeds `max_bytes`.
    QByteArray get_body(const QString& url, qint64 max_bytes = DEFAULT_BODY_LIMIT);

    // A short body decoded as UTF-8, whatever the status; the whole exchange is also
    // bounded by the client's time-out.
    QString get_text(const QString& url);

private:
    struct Impl;
    std::unique_ptr<Impl> m_d;
};

// One-shot forms, each with its kind's time-out.
json_io::Json fetch_json(const QString& url);                                     // get_json, 180 s
QByteArray fetch_body(const QString& url, qint64 max_bytes = DEFAULT_BODY_LIMIT); // get_body, 120 s
json_io::Json fetch_release_json(const QString& url);                             // get_json_checked, 120 s
QString fetch_short_text(const QString& url);                                     // get_text, 8 s

} // namespace hy::http

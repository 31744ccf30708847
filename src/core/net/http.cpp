#include "core/net/http.h"

#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <exception>
#include <optional>

#include <zlib.h>

namespace hy::http {

namespace {

// The system's proxy for every address except loopback: test fakes and local services
// must be reached directly even where http_proxy is set.
class ProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

enum class Redirects { Follow, Keep };
enum class Status { Check, Ignore };

// Errors Qt derives from the HTTP status alone: a response did arrive, so the GETs
// that do not examine the status read its body like any other. Transfer failures
// that share the numeric ranges (ProtocolFailure for a body that breaks off,
// ContentReSendError) are not among them.
bool is_status_error(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError: return true;
    default: return false;
    }
}

int status_of(const QNetworkReply& reply) { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

qint64 content_length_of(const QNetworkReply& reply)
{
    bool ok = false;
    const qint64 n = reply.rawHeader("content-length").trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

[[noreturn]] void fail_status(const QString& url, const QNetworkReply& reply)
{
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    QString text =
        i18n::tr("http", "Cannot fetch %1: the server answered HTTP %2").arg(url, QString::number(status_of(reply)));
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    throw Error(text);
}

// A body that ended before the length its response announced: QtNetwork does not
// always report the lost connection.
void check_complete(const QString& url, qint64 received, qint64 announced)
{
    if (announced > 0 && received != announced)
        throw Error(i18n::tr("http", "Cannot fetch %1: the transfer broke off after %2 of the %3 bytes announced")
                        .arg(url, QString::number(received), QString::number(announced)));
}

bool status_ok(const QNetworkReply& reply)
{
    const int s = status_of(reply);
    return s >= 200 && s <= 299;
}

// Streaming gzip decoder for download bodies (members one after another allowed).
class GzipStream {
public:
    explicit GzipStream(const QString& url) : m_url(url)
    {
        if (inflateInit2(&m_z, 15 + 16) != Z_OK)
            throw Error(i18n::tr("http", "Cannot fetch %1: out of memory").arg(m_url));
    }
    ~GzipStream() { inflateEnd(&m_z); }
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    void set_input(const char* data, qint64 n)
    {
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_z.avail_in = uInt(n);
    }
    bool has_input() const { return m_z.avail_in > 0; }

    // Decodes what it can into `out`; returns the bytes written there. Space left
    // over means all output of the input given so far has been delivered.
    qint64 inflate_into(char* out, qint64 room)
    {
        m_z.next_out = reinterpret_cast<Bytef*>(out);
        m_z.avail_out = uInt(room);
        const uInt in_before = m_z.avail_in;
        const int r = inflate(&m_z, Z_NO_FLUSH);
        const qint64 produced = room - qint64(m_z.avail_out);
        if (r == Z_STREAM_END) {
            m_ended = m_z.avail_in == 0;
            if (!m_ended)
                inflateReset(&m_z); // another member follows
        } else if ((r != Z_OK && r != Z_BUF_ERROR) || (produced == 0 && m_z.avail_in == in_before && in_before > 0)) {
            throw Error(i18n::tr("http", "Cannot fetch %1: the compressed body is damaged").arg(m_url));
        }
        return produced;
    }

    void finish() const
    {
        if (!m_ended)
            throw Error(i18n::tr("http", "Cannot fetch %1: the compressed body is cut short").arg(m_url));
    }

private:
    QString m_url;
    z_stream m_z{};
    bool m_ended = false;
};

} // namespace

bool tls_available() { return QSslSocket::supportsSsl(); }

QString user_agent()
{
    const QString version = QCoreApplication::applicationVersion();
    return QStringLiteral("Hearthyard/%1 (%2)")
        .arg(version.isEmpty() ? QStringLiteral("0.1") : version, QStringLiteral(HY_WEB_BASE));
}

struct Client::Impl {
    std::chrono::milliseconds timeout;
    RateFloor floor;
    QNetworkAccessManager nam;

    explicit Impl(std::chrono::milliseconds t, RateFloor f) : timeout(t), floor(f)
    {
        nam.setProxyFactory(new ProxyFactory); // the manager takes ownership
    }

    // Called with the reply while data arrives (at_end false) and once more after a
    // reply without failure has finished (at_end true). May throw: the transfer is
    // then aborted and the exception rethrown by perform().
    using Consumer = std::function<void(QNetworkReply& reply, bool at_end)>;

    struct Outcome {
        QList<QUrl> redirects;
    };

    struct Options {
        Redirects redirects = Redirects::Follow;
        Status status = Status::Check;
        bool whole_deadline = false; // the client's time-out also bounds the whole exchange
        bool raw_encoding = false;   // ask for gzip and get the encoded bytes (see download)
    };

    // Redirects are followed here, one request per hop, rather than by QtNetwork: a
    // reply that QtNetwork redirects internally no longer keeps its read-buffer bound
    // (a loopback download through a redirect was seen to grow by over 50 MB).
    Outcome perform(const QString& url, const Options& options, const Consumer& consume)
    {
        QUrl current(url, QUrl::StrictMode);
        if (!current.isValid() || current.scheme().isEmpty())
            throw Error(i18n::tr("http", "Cannot fetch %1: not a valid address").arg(url));
        std::optional<QDeadlineTimer> deadline;
        if (options.whole_deadline)
            deadline = QDeadlineTimer(timeout);

        Outcome outcome;
        for (;;) {
            const std::optional<QUrl> next = perform_hop(url, current, options, deadline, consume);
            if (!next)
                return outcome;
            if (outcome.redirects.size() >= MAX_REDIRECTS)
                throw Error(i18n::tr("http", "Cannot fetch %1: more than %2 redirects")
                                .arg(url, QString::number(MAX_REDIRECTS)));
            const QString scheme = next->scheme().toLower();
            if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
                (current.scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https"))) {
                throw Error(i18n::tr("http", "Cannot fetch %1: refused a redirect to %2").arg(url, next->toString()));
            }
            outcome.redirects.append(*next);
            current = *next;
        }
    }

    static constexpr int MAX_REDIRECTS = 10;

    // One request. Returns where a redirect leads when redirects are followed and the
    // answer is one; its body is then read and dropped.
    std::optional<QUrl> perform_hop(const QString& url, const QUrl& address, const Options& options,
                                    const std::optional<QDeadlineTimer>& whole, const Consumer& consume)
    {
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(static_cast<int>(timeout.count()));
        request.setHeader(QNetworkRequest::UserAgentHeader, user_agent());
        if (options.raw_encoding)
            request.setRawHeader("Accept-Encoding", "gzip"); // QtNetwork then leaves the body encoded

        std::unique_ptr<QNetworkReply> reply(nam.get(request));
        // Bounded: without a limit QtNetwork buffers as fast as the socket delivers.
        reply->setReadBufferSize(2 * CHUNK_SIZE);

        std::exception_ptr failure;
        bool checked = false;
        std::optional<QUrl> redirect;
        bool deadline_hit = false;
        QEventLoop loop;

        const auto redirect_target = [&]() -> std::optional<QUrl> {
            if (options.redirects != Redirects::Follow)
                return std::nullopt;
            const int s = status_of(*reply);
            const QByteArray location = reply->rawHeader("location").trimmed();
            if ((s == 301 || s == 302 || s == 303 || s == 307 || s == 308) && !location.isEmpty())
                return address.resolved(QUrl::fromEncoded(location));
            return std::nullopt;
        };
        const auto check_once = [&] {
            if (checked)
                return;
            checked = true;
            redirect = redirect_target();
            if (!redirect && options.status == Status::Check && !status_ok(*reply))
                fail_status(url, *reply);
        };
        const auto guarded = [&](const std::function<void()>& step) {
            if (failure)
                return;
            try {
                step();
            } catch (...) {
                // Leave without aborting: the reply is dropped when perform() unwinds
                // (an abort after an error status only makes QtNetwork complain).
                failure = std::current_exception();
                loop.quit();
            }
        };
        QObject::connect(reply.get(), &QIODevice::readyRead, &loop, [&] {
            guarded([&] {
                check_once();
                if (redirect)
                    reply->readAll(); // a redirect's own body is of no use
                else
                    consume(*reply, false);
            });
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer timer;
        if (whole) {
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
                deadline_hit = true;
                reply->abort();
            });
            timer.start(std::max<qint64>(0, whole->remainingTime()));
        }
        // The rate floor: from the moment the response begins, samples of the bytes
        // received; whenever a whole window lies behind, it must have brought at least
        // floor × window bytes.
        struct Sample {
            qint64 at_ms;
            qint64 bytes;
        };
        std::deque<Sample> samples;
        QElapsedTimer clock;
        qint64 received = 0;
        std::optional<qint64> too_slow; // the rate that failed, bytes per second
        const qint64 window_ms = std::max<qint64>(1, floor.window.count());
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 bytes, qint64) { received = bytes; });
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
            if (!clock.isValid()) {
                clock.start();
                samples.push_back({0, received});
            }
        });
        QTimer rate_timer;
        QObject::connect(&rate_timer, &QTimer::timeout, &loop, [&] {
            if (!clock.isValid() || too_slow)
                return;
            const qint64 now = clock.elapsed();
            samples.push_back({now, received});
            while (samples.size() > 1 && samples[1].at_ms <= now - window_ms)
                samples.pop_front();
            if (samples.front().at_ms > now - window_ms)
                return; // not a whole window yet
            const qint64 span_ms = now - samples.front().at_ms;
            const qint64 bytes = received - samples.front().bytes;
            if (bytes * 1000 < floor.bytes_per_second * span_ms) {
                too_slow = bytes * 1000 / std::max<qint64>(1, span_ms);
                reply->abort();
            }
        });
        if (floor.bytes_per_second > 0)
            rate_timer.start(int(std::clamp<qint64>(window_ms / 12, 10, 5000)));

        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();
        rate_timer.stop();

        if (failure)
            std::rethrow_exception(failure);
        if (too_slow) {
            throw Error(i18n::tr("http", "Cannot fetch %1: the transfer is too slow (%2 bytes/s over the last %3 s, "
                                         "less than %4 bytes/s)")
                            .arg(url, QString::number(*too_slow), QString::number(double(window_ms) / 1000.0),
                                 QString::number(floor.bytes_per_second)));
        }
        const auto error = reply->error();
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError || deadline_hit) {
            throw Error(i18n::tr("http", "Cannot fetch %1: no answer within %2 s")
                            .arg(url, QString::number(double(timeout.count()) / 1000.0)));
        }
        if (error != QNetworkReply::NoError && !is_status_error(error))
            throw Error(i18n::tr("http", "Cannot fetch %1: %2").arg(url, reply->errorString()));
        check_once();
        if (redirect)
            return redirect;
        consume(*reply, true);
        return std::nullopt;
    }

    QByteArray whole_body(const QString& url, Redirects redirects, Status status, bool whole_deadline, qint64 max_bytes)
    {
        QByteArray body;
        perform(url, Options{redirects, status, whole_deadline}, [&](QNetworkReply& reply, bool at_end) {
            body += reply.readAll();
            if (body.size() > max_bytes)
                throw Error(i18n::tr("http", "Cannot fetch %1: the answer is larger than %2 bytes")
                                .arg(url, QString::number(max_bytes)));
            // The announced length counts the body as sent; a decoded body has another.
            if (at_end && reply.rawHeader("content-encoding").trimmed().isEmpty())
                check_complete(url, body.size(), content_length_of(reply));
        });
        return body;
    }
};

Client::Client(std::chrono::milliseconds timeout, RateFloor floor) : m_d(std::make_unique<Impl>(timeout, floor)) {}

Client::~Client() = default;

json_io::Json Client::get_json(const QString& url)
{
    return json_io::parse(m_d->whole_body(url, Redirects::Keep, Status::Check, false, JSON_LIMIT), url);
}

json_io::Json Client::get_json_checked(const QString& url)
{
    return json_io::parse(m_d->whole_body(url, Redirects::Follow, Status::Check, false, JSON_LIMIT), url);
}

QByteArray Client::get_body(const QString& url, qint64 max_bytes)
{
    return m_d->whole_body(url, Redirects::Follow, Status::Check, false, max_bytes);
}

QString Client::get_text(const QString& url)
{
    return QString::fromUtf8(m_d->whole_body(url, Redirects::Keep, Status::Ignore, true, SHORT_TEXT_LIMIT));
}

DownloadResult Client::download(const QString& url, const QString& path, const ChunkCallback& on_chunk)
{
    fs_utils::make_dirs(QFileInfo(path).absolutePath());

    DownloadResult result;
    QFile file(path);
    const auto fail_write = [&] {
        throw Error(i18n::tr("http", "Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    };

    // The body is cut into CHUNK_SIZE pieces here, not by the network: one piece is
    // written and reported when it is full, the last shorter one at the end, so the
    // reports do not depend on how the transfer was split.
    QByteArray chunk(CHUNK_SIZE, Qt::Uninitialized);
    qint64 filled = 0;
    const auto flush = [&] {
        for (qint64 done = 0; done < filled;) {
            const qint64 w = file.write(chunk.constData() + done, filled - done);
            if (w <= 0)
                fail_write();
            done += w;
        }
        result.received += filled;
        filled = 0;
        if (on_chunk && result.content_length > 0)
            on_chunk(result.received, result.content_length);
    };

    // A gzip-encoded body is decoded here rather than by QtNetwork, which would drop
    // the announced length (and with it every progress report) when it decodes.
    std::optional<GzipStream> gzip;
    QByteArray encoded(64 * 1024, Qt::Uninitialized);
    qint64 raw_received = 0;

    const auto outcome = m_d->perform(
        url, Impl::Options{Redirects::Follow, Status::Check, false, true}, [&](QNetworkReply& reply, bool at_end) {
            if (!file.isOpen()) {
                // Unbuffered so that a short write (full disk) is seen at once.
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                    fail_write();
                result.content_length = content_length_of(reply);
                const QByteArray encoding = reply.rawHeader("content-encoding").trimmed().toLower();
                if (encoding == "gzip" || encoding == "x-gzip")
                    gzip.emplace(url);
                else if (!encoding.isEmpty() && encoding != "identity")
                    throw Error(i18n::tr("http", "Cannot fetch %1: unsupported content encoding %2")
                                    .arg(url, QString::fromLatin1(encoding)));
            }
            for (;;) {
                if (gzip) {
                    const qint64 n = reply.read(encoded.data(), encoded.size());
                    if (n <= 0)
                        break;
                    raw_received += n;
                    gzip->set_input(encoded.constData(), n);
                    for (;;) {
                        filled += gzip->inflate_into(chunk.data() + filled, CHUNK_SIZE - filled);
                        if (filled == CHUNK_SIZE)
                            flush(); // more output may be pending
                        else if (!gzip->has_input())
                            break;
                    }
                } else {
                    const qint64 got = reply.read(chunk.data() + filled, CHUNK_SIZE - filled);
                    if (got <= 0)
                        break;
                    filled += got;
                    raw_received += got;
                    if (filled == CHUNK_SIZE)
                        flush();
                }
            }
            if (at_end) {
                check_complete(url, raw_received, result.content_length); // of the bytes as sent
                if (gzip)
                    gzip->finish();
                if (filled > 0)
                    flush();
            }
        });
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail_write();
    result.redirects = outcome.redirects;
    return result;
}

json_io::Json fetch_json(const QString& url) { return Client(DEFAULT_TIMEOUT).get_json(url); }

QByteArray fetch_body(const QString& url, qint64 max_bytes) { return Client(BODY_TIMEOUT).get_body(url, max_bytes); }

json_io::Json fetch_release_json(const QString& url) { return Client(BODY_TIMEOUT).get_json_checked(url); }

QString fetch_short_text(const QString& url) { return Client(SHORT_TEXT_TIMEOUT).get_text(url); }

} // namespace hy::http

#include "core/http.h"

#include "core/error.h"
#include "core/fs_utils.h"

#include <QCoreApplication>
#include <QDir>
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

#include <exception>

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
// that do not examine the status read its body like any other.
bool is_status_error(QNetworkReply::NetworkError e)
{
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
           || (e >= QNetworkReply::ProtocolInvalidOperationError && e <= QNetworkReply::UnknownServerError)
           || e == QNetworkReply::ProxyAuthenticationRequiredError;
}

int status_of(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

qint64 content_length_of(const QNetworkReply& reply)
{
    bool ok = false;
    const qint64 n = reply.rawHeader("content-length").trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

[[noreturn]] void fail_status(const QString& url, const QNetworkReply& reply)
{
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    QString text = QStringLiteral("Cannot fetch %1: the server answered HTTP %2").arg(url).arg(status_of(reply));
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    throw Error(text);
}

bool status_ok(const QNetworkReply& reply)
{
    const int s = status_of(reply);
    return s >= 200 && s <= 299;
}

} // namespace

bool tls_available() { return QSslSocket::supportsSsl(); }

struct Client::Impl {
    std::chrono::milliseconds timeout;
    QNetworkAccessManager nam;

    explicit Impl(std::chrono::milliseconds t) : timeout(t)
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

    Outcome perform(const QString& url, Redirects redirects, Status status, bool whole_deadline,
                    const Consumer& consume)
    {
        const QUrl address(url, QUrl::StrictMode);
        if (!address.isValid() || address.scheme().isEmpty())
            throw Error(QStringLiteral("Cannot fetch %1: not a valid address").arg(url));

        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             redirects == Redirects::Follow ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                            : QNetworkRequest::ManualRedirectPolicy);
        request.setMaximumRedirectsAllowed(10);
        request.setTransferTimeout(static_cast<int>(timeout.count()));
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Hearthyard/%1").arg(QCoreApplication::applicationVersion().isEmpty()
                                                                  ? QStringLiteral("0.1")
                                                                  : QCoreApplication::applicationVersion()));

        std::unique_ptr<QNetworkReply> reply(nam.get(request));
        // Bounded: without a limit QtNetwork buffers as fast as the socket delivers.
        reply->setReadBufferSize(2 * CHUNK_SIZE);

        Outcome outcome;
        std::exception_ptr failure;
        bool checked = false;
        bool deadline_hit = false;
        QEventLoop loop;

        const auto guarded = [&](const std::function<void()>& step) {
            if (failure)
                return;
            try {
                step();
            } catch (...) {
                failure = std::current_exception();
                reply->abort();
            }
        };
        QObject::connect(reply.get(), &QNetworkReply::redirected, &loop,
                         [&](const QUrl& to) { outcome.redirects.append(to); });
        QObject::connect(reply.get(), &QIODevice::readyRead, &loop, [&] {
            guarded([&] {
                if (!checked) {
                    if (status == Status::Check && !status_ok(*reply))
                        fail_status(url, *reply);
                    checked = true;
                }
                consume(*reply, false);
            });
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer deadline;
        if (whole_deadline) {
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
                deadline_hit = true;
                reply->abort();
            });
            deadline.start(timeout);
        }
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        deadline.stop();

        if (failure)
            std::rethrow_exception(failure);
        const auto error = reply->error();
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError || deadline_hit) {
            throw Error(QStringLiteral("Cannot fetch %1: no answer within %2 s")
                            .arg(url)
                            .arg(double(timeout.count()) / 1000.0));
        }
        if (error != QNetworkReply::NoError && !is_status_error(error))
            throw Error(QStringLiteral("Cannot fetch %1: %2").arg(url, reply->errorString()));
        if (status == Status::Check && !status_ok(*reply))
            fail_status(url, *reply);
        consume(*reply, true);
        return outcome;
    }

    QByteArray whole_body(const QString& url, Redirects redirects, Status status, bool whole_deadline,
                          qint64 max_bytes)
    {
        QByteArray body;
        perform(url, redirects, status, whole_deadline, [&](QNetworkReply& reply, bool) {
            body += reply.readAll();
            if (body.size() > max_bytes)
                throw Error(QStringLiteral("Cannot fetch %1: the answer is larger than %2 bytes").arg(url).arg(max_bytes));
        });
        return body;
    }
};

Client::Client(std::chrono::milliseconds timeout) : d(std::make_unique<Impl>(timeout)) {}

Client::~Client() = default;

json_io::Json Client::get_json(const QString& url)
{
    return json_io::parse(d->whole_body(url, Redirects::Keep, Status::Ignore, false, JSON_LIMIT), url);
}

json_io::Json Client::get_json_checked(const QString& url)
{
    return json_io::parse(d->whole_body(url, Redirects::Follow, Status::Check, false, JSON_LIMIT), url);
}

QByteArray Client::get_body(const QString& url, qint64 max_bytes)
{
    return d->whole_body(url, Redirects::Follow, Status::Check, false, max_bytes);
}

QString Client::get_text(const QString& url)
{
    return QString::fromUtf8(d->whole_body(url, Redirects::Keep, Status::Ignore, true, SHORT_TEXT_LIMIT));
}

DownloadResult Client::download(const QString& url, const QString& path, const ChunkCallback& on_chunk)
{
    fs_utils::make_dirs(QFileInfo(path).absolutePath());

    DownloadResult result;
    QFile file(path);
    QByteArray chunk(CHUNK_SIZE, Qt::Uninitialized);
    const auto write_out = [&](const char* data, qint64 n) {
        for (qint64 done = 0; done < n;) {
            const qint64 w = file.write(data + done, n - done);
            if (w <= 0)
                throw Error(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
            done += w;
        }
    };

    const auto outcome = d->perform(url, Redirects::Follow, Status::Check, false, [&](QNetworkReply& reply, bool at_end) {
        if (!file.isOpen()) {
            // Unbuffered so that a short write (full disk) is seen at once.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                throw Error(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
            result.content_length = content_length_of(reply);
        }
        // Whole chunks while the transfer runs, the shorter rest at its end, so that
        // the reports do not depend on how the network splits the body.
        while (reply.bytesAvailable() >= CHUNK_SIZE || (at_end && reply.bytesAvailable() > 0)) {
            qint64 n = 0;
            while (n < CHUNK_SIZE) {
                const qint64 r = reply.read(chunk.data() + n, CHUNK_SIZE - n);
                if (r <= 0)
                    break;
                n += r;
            }
            if (n == 0)
                break;
            write_out(chunk.constData(), n);
            result.received += n;
            if (on_chunk && result.content_length > 0)
                on_chunk(result.received, result.content_length);
        }
    });
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    result.redirects = outcome.redirects;
    return result;
}

json_io::Json fetch_json(const QString& url) { return Client(DEFAULT_TIMEOUT).get_json(url); }

QByteArray fetch_body(const QString& url, qint64 max_bytes) { return Client(BODY_TIMEOUT).get_body(url, max_bytes); }

json_io::Json fetch_release_json(const QString& url) { return Client(BODY_TIMEOUT).get_json_checked(url); }

QString fetch_short_text(const QString& url) { return Client(SHORT_TEXT_TIMEOUT).get_text(url); }

} // namespace hy::http

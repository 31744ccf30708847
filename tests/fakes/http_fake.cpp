#include "fakes/http_fake.h"

#include <QCryptographicHash>

#include <cstring>

#include <httplib.h>
#include <zlib.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace hy::test {

namespace {

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

std::string key(const QString& path) { return path.toStdString(); }

QByteArray gzip(const QByteArray& data)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int r = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(qsizetype(z.total_out));
    return out;
}

// Sends `size` bytes produced by `fill(offset, buffer, n)` in pieces, pausing between.
void provide(httplib::Response& res, qint64 size, HttpFake::Framing framing, const std::string& type,
             std::chrono::milliseconds pause, qint64 piece,
             std::function<void(qint64 offset, char* out, qint64 n)> fill)
{
    auto produce = [=](size_t offset, httplib::DataSink& sink) -> bool {
        if (qint64(offset) >= size)
            return false;
        if (pause.count() > 0 && offset > 0)
            std::this_thread::sleep_for(pause);
        const qint64 n = std::min<qint64>(piece, size - qint64(offset));
        std::string buf(size_t(n), '\0');
        fill(qint64(offset), buf.data(), n);
        return sink.write(buf.data(), buf.size());
    };
    switch (framing) {
    case HttpFake::Framing::Length:
        res.set_content_provider(size_t(size), type,
                                 [=](size_t offset, size_t, httplib::DataSink& sink) { return produce(offset, sink); });
        break;
    case HttpFake::Framing::Chunked:
    case HttpFake::Framing::UntilClose: {
        auto offset = std::make_shared<size_t>(0);
        auto step = [=](size_t, httplib::DataSink& sink) -> bool {
            if (qint64(*offset) >= size) {
                sink.done();
                return true;
            }
            const qint64 n = std::min<qint64>(piece, size - qint64(*offset));
            const bool ok = produce(*offset, sink);
            *offset += size_t(n);
            return ok;
        };
        if (framing == HttpFake::Framing::Chunked) {
            res.set_chunked_content_provider(type, step);
        } else {
            res.set_content_provider(type, step);
        }
        break;
    }
    }
}

} // namespace

struct HttpFake::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::map<std::string, int> hits;
    std::map<std::string, httplib::Headers> last_headers;

    void set(const QString& path, Handler h)
    {
        std::lock_guard lock(mutex);
        routes[key(path)] = std::move(h);
        hits[key(path)] = 0;
    }
};

HttpFake::HttpFake() : d(std::make_unique<Impl>())
{
    // One request per connection: cpp-httplib only closes a kept-alive connection when
    // its idle time-out passes, which would hold back bodies that end with the close.
    d->server.set_keep_alive_max_count(1);
    d->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        Handler h;
        {
            std::lock_guard lock(d->mutex);
            const auto it = d->routes.find(req.path);
            if (it != d->routes.end()) {
                h = it->second;
                ++d->hits[req.path];
                d->last_headers[req.path] = req.headers;
            }
        }
        if (h) {
            h(req, res);
        } else {
            res.status = 404;
            res.set_content("not found", "text/plain");
        }
    });
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0)
        throw std::runtime_error("the HTTP fake cannot bind to 127.0.0.1");
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !d->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpFake::~HttpFake()
{
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

quint16 HttpFake::port() const { return quint16(d->port); }

QString HttpFake::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(d->port); }

QString HttpFake::url(const QString& path) const { return base() + path; }

void HttpFake::body(const QString& path, const Body& b)
{
    d->set(path, [b](const httplib::Request&, httplib::Response& res) {
        res.status = b.status;
        const auto data = std::make_shared<QByteArray>(b.data);
        if (b.framing == Framing::Length && b.pause.count() == 0) {
            res.set_content(data->constData(), size_t(data->size()), b.content_type.toStdString());
            return;
        }
        provide(
            res, data->size(), b.framing, b.content_type.toStdString(), b.pause, b.piece,
            [data](qint64 offset, char* out, qint64 n) { std::memcpy(out, data->constData() + offset, size_t(n)); });
    });
}

void HttpFake::json(const QString& path, const QByteArray& text, int status)
{
    Body b{text, status};
    b.content_type = "application/json";
    body(path, b);
}

qint64 HttpFake::gzip_body(const QString& path, const QByteArray& data)
{
    const auto encoded = std::make_shared<std::string>(gzip(data).toStdString());
    d->set(path, [encoded](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(*encoded, "application/octet-stream");
    });
    return qint64(encoded->size());
}

QByteArray HttpFake::pattern(qint64 offset, qint64 size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        out[i] = char((offset + i) * 31 % 251);
    return out;
}

void HttpFake::generated(const QString& path, qint64 size, Framing framing)
{
    d->set(path, [size, framing](const httplib::Request&, httplib::Response& res) {
        provide(res, size, framing, "application/octet-stream", std::chrono::milliseconds(0), 1 << 20,
                [](qint64 offset, char* out, qint64 n) {
                    // 251 is prime, so the pattern repeats every 251 bytes; compute one
                    // period and copy it along.
                    static const QByteArray period = [] {
                        QByteArray p(251 * 2, Qt::Uninitialized);
                        for (int i = 0; i < p.size(); ++i)
                            p[i] = char(qint64(i) * 31 % 251);
                        return p;
                    }();
                    qint64 done = 0;
                    while (done < n) {
                        const qint64 at = (offset + done) % 251;
                        const qint64 k = std::min<qint64>(n - done, 251);
                        std::memcpy(out + done, period.constData() + at, size_t(k));
                        done += k;
                    }
                });
    });
}

void HttpFake::redirect(const QString& path, const QString& target, int status)
{
    const std::string to = (target.startsWith(QLatin1Char('/')) ? url(target) : target).toStdString();
    d->set(path, [to, status](const httplib::Request&, httplib::Response& res) { res.set_redirect(to, status); });
}

void HttpFake::with_sha256(const QString& path, const QByteArray& data)
{
    body(path, data);
    const QByteArray hex = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    body(path + QStringLiteral(".sha256.txt"), hex + "  " + name.toUtf8() + "\n");
}

void HttpFake::remove(const QString& path)
{
    std::lock_guard lock(d->mutex);
    d->routes.erase(key(path));
}

void HttpFake::clear()
{
    std::lock_guard lock(d->mutex);
    d->routes.clear();
    d->hits.clear();
    d->last_headers.clear();
}

int HttpFake::hits(const QString& path) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->hits.find(key(path));
    return it == d->hits.end() ? 0 : it->second;
}

QByteArray HttpFake::last_header(const QString& path, const QByteArray& name) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->last_headers.find(key(path));
    if (it == d->last_headers.end())
        return {};
    const auto h = it->second.find(name.toStdString()); // httplib compares names case-insensitively
    return h == it->second.end() ? QByteArray() : QByteArray::fromStdString(h->second);
}

} // namespace hy::test

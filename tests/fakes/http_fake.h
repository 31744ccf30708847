#pragma once

// An HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests and benchmarks, run in a
// thread of its own. Routes are registered per test, also while it runs; a path
// without a route answers 404. Request paths are matched without their query.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace hy::test {

class HttpFake {
public:
    enum class Framing {
        Length,     // content-length announced
        Chunked,    // chunked transfer encoding, no length
        UntilClose, // no length, the body ends when the connection closes
    };

    struct Body {
        QByteArray data;
        int status = 200;
        Framing framing = Framing::Length;
        QByteArray content_type = "application/octet-stream";
        std::chrono::milliseconds pause{0}; // between pieces of `piece` bytes (slow bodies)
        qint64 piece = 65536;
    };

    HttpFake();
    ~HttpFake();
    HttpFake(const HttpFake&) = delete;
    HttpFake& operator=(const HttpFake&) = delete;

    quint16 port() const;
    QString base() const;                   // "http://127.0.0.1:<port>"
    QString url(const QString& path) const; // base() + path

    void body(const QString& path, const Body& b);
    void body(const QString& path, const QByteArray& data, int status = 200) { body(path, Body{data, status}); }
    void json(const QString& path, const QByteArray& text, int status = 200);

    // Gzip-encoded: the announced length is that of the encoded bytes, so a client that
    // decodes receives more than was announced. Returns the length announced.
    qint64 gzip_body(const QString& path, const QByteArray& data);

    // `size` bytes generated on the fly (a repeating pattern), never held in memory.
    void generated(const QString& path, qint64 size, Framing framing = Framing::Length);

    // A redirect to `target`: a full address, or a path on this server.
    void redirect(const QString& path, const QString& target, int status = 302);

    // The body and a companion <path>.sha256.txt in the usual "<hex>  <name>" form.
    void with_sha256(const QString& path, const QByteArray& data);

    void remove(const QString& path);
    void clear();

    // Requests received for a path since it was registered (or cleared).
    int hits(const QString& path) const;

    // A header of the last request received for a path (empty when none came or it
    // lacked the header).
    QByteArray last_header(const QString& path, const QByteArray& name) const;

    // Bytes of the repeating pattern that generated() serves, for comparisons.
    static QByteArray pattern(qint64 offset, qint64 size);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace hy::test

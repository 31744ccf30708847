// The LAN devices' HTTP client: the response reader over every framing, its bounds and
// malformed input (fed whole and byte by byte), and exchanges with a canned loopback
// peer (the request as sent, the deadline, no names).

#include "core/net/lan_http.h"
#include "support/canned_peer.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace hy;
using lan_http::ResponseReader;
using State = ResponseReader::State;

Q_DECLARE_METATYPE(hy::lan_http::ResponseReader::State)

namespace {

const QByteArray kOk = "HTTP/1.1 200 OK\r\n";

// Feeds `bytes` in pieces of `step` bytes (all at once for 0), then the end of the
// connection.
ResponseReader read_all(const QByteArray& bytes, qsizetype step, lan_http::Limits limits)
{
    ResponseReader r(limits);
    if (step == 0)
        r.feed(bytes);
    for (qsizetype at = 0; step > 0 && at < bytes.size(); at += step)
        r.feed(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
    r.finish();
    return r;
}

} // namespace

class TestLanHttp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray chunked = kOk + "Transfer-Encoding: chunked\r\n\r\n";

        QTest::addRow("length, bytes after it ignored")
            << kOk + "Content-Length: 5\r\n\r\nhelloEXTRA" << State::Done << 200 << QByteArray("hello");
        QTest::addRow("chunked with extension and trailer")
            << chunked + "5\r\nhello\r\n6;x=1\r\n world\r\n0\r\nX-Trailer: 1\r\n\r\n"
            << State::Done << 200 << QByteArray("hello world");
        QTest::addRow("until close") << kOk + "\r\nabc" << State::Done << 200 << QByteArray("abc");
        QTest::addRow("bare line feeds") << QByteArray("HTTP/1.0 200 OK\nContent-Length: 2\n\nhi") << State::Done << 200
                                         << QByteArray("hi");
        QTest::addRow("interim answer passed over")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") + kOk + "Content-Length: 1\r\n\r\nx" << State::Done << 200
            << QByteArray("x");
        QTest::addRow("error status keeps its body")
            << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\nfail") << State::Done << 500
            << QByteArray("fail");

        // Bounds: 64 bytes of headers, 16 of body.
        QTest::addRow("announced length over the bound") << kOk + "Content-Length: 17\r\n\r\n"
                                                         << State::Failed << 200 << QByteArray();
        QTest::addRow("chunks adding up over the bound") << chunked + "a\r\n0123456789\r\n7\r\n0123456\r\n0\r\n\r\n"
                                                         << State::Failed << 200 << QByteArray();
        QTest::addRow("one enormous chunk") << chunked + "ffffffffffffffffffff\r\n"
                                            << State::Failed << 200 << QByteArray();
        QTest::addRow("until close over the bound")
            << kOk + "\r\n" + QByteArray(17, 'x') << State::Failed << 200 << QByteArray();
        QTest::addRow("headers without end") << kOk + "X: " + QByteArray(80, 'y') << State::Failed << 0 << QByteArray();
        QTest::addRow("endless trailer") << chunked + "0\r\n" + QByteArray(80, 't') + "\r\n"
                                         << State::Failed << 200 << QByteArray();

        // Malformed or cut short.
        QTest::addRow("not HTTP") << QByteArray("SSH-2.0-x\r\n\r\n") << State::Failed << 0 << QByteArray();
        QTest::addRow("status not a number")
            << QByteArray("HTTP/1.1 2x0 OK\r\n\r\n") << State::Failed << 0 << QByteArray();
        QTest::addRow("negative length") << kOk + "Content-Length: -1\r\n\r\n" << State::Failed << 200 << QByteArray();
        QTest::addRow("length with junk")
            << kOk + "Content-Length: 2x\r\n\r\nhi" << State::Failed << 200 << QByteArray();
        QTest::addRow("chunk size not hex") << chunked + "zz\r\n" << State::Failed << 200 << QByteArray();
        QTest::addRow("chunk without its line end") << chunked + "2\r\nhiXX0\r\n\r\n"
                                                    << State::Failed << 200 << QByteArray();
        QTest::addRow("length cut short")
            << kOk + "Content-Length: 9\r\n\r\nhi" << State::Failed << 200 << QByteArray();
        QTest::addRow("chunked cut short") << chunked + "5\r\nhel" << State::Failed << 200 << QByteArray();
        QTest::addRow("no head at all") << QByteArray() << State::Failed << 0 << QByteArray();
    }
    void reader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(State, state);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const lan_http::Limits limits{64, 16};
        for (const qsizetype step : {qsizetype(0), qsizetype(1)}) {
            const ResponseReader r = read_all(bytes, step, limits);
            QCOMPARE(r.state(), state);
            QCOMPARE(r.response().status, status);
            if (state == State::Done)
                QCOMPARE(r.response().body, body);
        }
    }

    void exchange_sends_request_and_reads_reply()
    {
        // The peer answers only once the whole request, body included, has come.
        test::CannedPeer peer(kOk + "Content-Length: 2\r\n\r\nok", "SOAPAction: \"a#b\"\r\nContent-Length: 4\r\n"
                                                                   "Connection: close\r\n\r\nbody");
        lan_http::Request request;
        request.method = "POST";
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/ctl").arg(peer.port()));
        request.headers = {{"SOAPAction", "\"a#b\""}};
        request.body = "body";
        const auto ex = lan_http::exchange(request, {}, QDeadlineTimer(3000));
        QVERIFY2(ex.response, qPrintable(ex.error));
        QCOMPARE(ex.response->body, QByteArray("ok"));
        QCOMPARE(ex.local_address, QStringLiteral("127.0.0.1"));
    }

    void exchange_ends_at_the_deadline()
    {
        // Half a reply, and the connection held open.
        test::CannedPeer peer(kOk + "Content-Length: 100\r\n\r\nsome", {}, {.hold = true});
        lan_http::Request request;
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(peer.port()));
        QElapsedTimer clock;
        clock.start();
        const auto ex = lan_http::exchange(request, {}, QDeadlineTimer(400));
        QVERIFY(clock.elapsed() < 1500);
        QVERIFY(!ex.response);
        QVERIFY(!ex.error.isEmpty());
    }

    void exchange_needs_a_numeric_http_address_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addRow("a name") << QStringLiteral("http://localhost:%1/");
        QTest::addRow("https") << QStringLiteral("https://127.0.0.1:%1/");
    }
    void exchange_needs_a_numeric_http_address()
    {
        QFETCH(QString, url);
        test::CannedPeer peer(kOk + "\r\n");
        lan_http::Request request;
        request.url = QUrl(url.arg(peer.port()));
        const auto ex = lan_http::exchange(request, {}, QDeadlineTimer(1000));
        QVERIFY(!ex.response);
        QCOMPARE(peer.connections(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLanHttp)
#include "test_lan_http.moc"

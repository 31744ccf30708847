// The HTTP client against the loopback fake: framing, chunked progress, redirects,
// status and network failures, time-outs, size bounds and the proxy bypass.

#include "core/base/error.h"
#include "core/net/http.h"
#include "fakes/http_fake.h"
#include "support/canned_peer.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace hy;
using hy::test::HttpFake;
using test::failure_of;

namespace {

using Reports = QList<QPair<qint64, qint64>>;

} // namespace

class TestHttp : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QTemporaryDir m_dir;

    QString target(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void download_data()
    {
        QTest::addColumn<int>("framing");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Reports>("reports");
        const qint64 C = http::CHUNK_SIZE;
        const int length = int(HttpFake::Framing::Length);
        QTest::addRow("announced, several chunks and a short one")
            << length << 2 * C + C / 2
            << Reports{{C, 2 * C + C / 2}, {2 * C, 2 * C + C / 2}, {2 * C + C / 2, 2 * C + C / 2}};
        QTest::addRow("announced, exactly one chunk") << length << C << Reports{{C, C}};
        QTest::addRow("announced, one byte") << length << qint64(1) << Reports{{1, 1}};
        QTest::addRow("announced, empty body") << length << qint64(0) << Reports{};
        QTest::addRow("chunked: no length, no reports") << int(HttpFake::Framing::Chunked) << 2 * C + 7 << Reports{};
        QTest::addRow("until close: no length, no reports")
            << int(HttpFake::Framing::UntilClose) << 2 * C + 7 << Reports{};
    }

    void download()
    {
        QFETCH(int, framing);
        QFETCH(qint64, size);
        QFETCH(Reports, reports);
        const QByteArray data = HttpFake::pattern(0, size);
        HttpFake::Body b{data};
        b.framing = HttpFake::Framing(framing);
        m_fake.body(QStringLiteral("/file"), b);

        const QString path = target(QStringLiteral("sub/dir/file.bin"));
        Reports seen;
        http::Client client;
        const auto result = client.download(m_fake.url(QStringLiteral("/file")), path, [&](qint64 r, qint64 t) {
            seen.append({r, t});
        });
        QCOMPARE(seen, reports);
        QCOMPARE(result.received, size);
        QCOMPARE(hy::test::read_file(path), data);
        QVERIFY(result.redirects.isEmpty());
    }

    void download_follows_redirects_and_records_the_hops()
    {
        m_fake.redirect(QStringLiteral("/a"), QStringLiteral("/b/file.tar.gz"), 307);
        m_fake.redirect(QStringLiteral("/b/file.tar.gz"), QStringLiteral("/c?sig=1"), 302);
        m_fake.body(QStringLiteral("/c"), QByteArray("payload"));
        const QString path = target(QStringLiteral("redirected.bin"));
        const auto result = http::Client().download(m_fake.url(QStringLiteral("/a")), path);
        QCOMPARE(hy::test::read_file(path), QByteArray("payload"));
        QCOMPARE(result.redirects, (QList<QUrl>{QUrl(m_fake.url(QStringLiteral("/b/file.tar.gz"))),
                                                QUrl(m_fake.url(QStringLiteral("/c?sig=1")))}));
    }

    void download_of_a_body_longer_than_announced()
    {
        // Gzip-encoded: the length announced is the encoded one, the body delivered
        // after decoding is longer, and the reported count passes the total.
        const QByteArray data(3 * http::CHUNK_SIZE, 'z');
        m_fake.gzip_body(QStringLiteral("/gz"), data);
        Reports seen;
        const QString path = target(QStringLiteral("gz.bin"));
        http::Client().download(m_fake.url(QStringLiteral("/gz")), path, [&](qint64 r, qint64 t) {
            seen.append({r, t});
        });
        QCOMPARE(hy::test::read_file(path), data);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.last().first, data.size());
        QVERIFY(seen.first().second < seen.last().first);
    }

    void error_status_leaves_the_target_alone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("through_redirect");
        QTest::addRow("404") << 404 << false;
        QTest::addRow("500 after a redirect") << 500 << true;
    }

    void error_status_leaves_the_target_alone()
    {
        QFETCH(int, status);
        QFETCH(bool, through_redirect);
        m_fake.body(QStringLiteral("/missing"), QByteArray("error page"), status);
        m_fake.redirect(QStringLiteral("/to-missing"), QStringLiteral("/missing"));
        const QString url = m_fake.url(through_redirect ? QStringLiteral("/to-missing") : QStringLiteral("/missing"));

        const QString existing = target(QStringLiteral("existing.bin"));
        hy::test::write_file(existing, "old content");
        const QString fresh = target(QStringLiteral("never-created.bin"));

        const QString message = failure_of([&] { http::Client().download(url, existing); });
        QVERIFY2(message.contains(url) && message.contains(QString::number(status)), qPrintable(message));
        QCOMPARE(hy::test::read_file(existing), QByteArray("old content"));
        QVERIFY(!failure_of([&] { http::Client().download(url, fresh); }).isEmpty());
        QVERIFY(!QFile::exists(fresh));
    }

    void network_failure_names_the_address()
    {
        QString url;
        {
            HttpFake gone;
            url = gone.url(QStringLiteral("/x"));
        } // nothing listens on that port any more
        const QString message = failure_of([&] { http::Client().get_body(url); });
        QVERIFY2(message.startsWith(QStringLiteral("Cannot fetch ") + url + QStringLiteral(": ")), qPrintable(message));
        QVERIFY(message.size() > url.size() + 16); // the network's own reason follows
    }

    void time_out_between_reads_keeps_the_part_received()
    {
        HttpFake::Body b{QByteArray(4 * 65536, 's')};
        b.pause = std::chrono::milliseconds(1500);
        m_fake.body(QStringLiteral("/slow"), b);
        const QString path = target(QStringLiteral("slow.bin"));
        const QString url = m_fake.url(QStringLiteral("/slow"));
        const QString message = failure_of([&] { http::Client(std::chrono::milliseconds(300)).download(url, path); });
        QCOMPARE(message, QStringLiteral("Cannot fetch %1: no answer within 0.3 s").arg(url));
        QVERIFY(QFile::exists(path));
    }

    void time_out_bounds_each_wait_not_the_transfer()
    {
        // Pieces arrive every 200 ms for about a second: longer than the 500 ms
        // time-out in total, never that long between two reads.
        HttpFake::Body b{QByteArray(6 * 1024, 'p')};
        b.pause = std::chrono::milliseconds(200);
        b.piece = 1024;
        m_fake.body(QStringLiteral("/drip"), b);
        const QString path = target(QStringLiteral("drip.bin"));
        http::Client(std::chrono::milliseconds(500)).download(m_fake.url(QStringLiteral("/drip")), path);
        QCOMPARE(hy::test::read_file(path).size(), 6 * 1024);
    }

    // A body that keeps arriving, but slower than the floor over a whole window, fails
    // naming the address and the rate, although no single wait is long; one above the
    // floor is waited for.
    void rate_floor_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("pause_ms");
        QTest::addColumn<bool>("fails");
        QTest::addRow("10 bytes every 100 ms") << 10 << 100 << true;
        QTest::addRow("2 KiB every 200 ms") << 2048 << 200 << false;
    }

    void rate_floor()
    {
        QFETCH(int, piece);
        QFETCH(int, pause_ms);
        QFETCH(bool, fails);
        HttpFake::Body b{QByteArray(fails ? 100000 : 8 * 2048, 't')};
        b.pause = std::chrono::milliseconds(pause_ms);
        b.piece = piece;
        m_fake.body(QStringLiteral("/trickle"), b);
        const QString url = m_fake.url(QStringLiteral("/trickle"));
        const http::RateFloor floor{1024, std::chrono::milliseconds(1000)};
        QElapsedTimer clock;
        clock.start();
        const QString message = failure_of(
            [&] { http::Client(std::chrono::seconds(5), floor).download(url, target(QStringLiteral("trickle.bin"))); });
        if (!fails) {
            QCOMPARE(message, QString());
            return;
        }
        QVERIFY2(message.startsWith(QStringLiteral("Cannot fetch %1: the transfer is too slow (").arg(url)),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral(" bytes/s over the last 1")), qPrintable(message));
        QVERIFY(clock.elapsed() < 30000); // the whole body would take 1000 s
    }

    // A body that breaks off fails with a transfer error naming the address, never
    // taken for a whole body. (A chunked body cut off by the peer's close is reported
    // by QtNetwork 6.4 sometimes as complete, sometimes as closed: not checked here.)
    void broken_body_fails_with_the_network_error_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addRow("shorter than its length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nshort");
    }

    void broken_body_fails_with_the_network_error()
    {
        QFETCH(QByteArray, response);
        test::CannedPeer peer(response, "\r\n\r\n");
        const QString url = QStringLiteral("http://127.0.0.1:%1/runtime.tar.gz").arg(peer.port());
        const QString prefix = QStringLiteral("Cannot fetch %1: ").arg(url);
        const QString download =
            failure_of([&] { http::Client().download(url, target(QStringLiteral("broken.bin"))); });
        QVERIFY2(download.startsWith(prefix) && download.size() > prefix.size(), qPrintable(download));
        const QString body = failure_of([&] { http::Client().get_body(url); });
        QVERIFY2(body.startsWith(prefix) && body.size() > prefix.size(), qPrintable(body));
    }

    void get_json_checks_the_status_and_keeps_redirects()
    {
        m_fake.json(QStringLiteral("/doc"), R"({"latest":{"release":"1.0"}})");
        QCOMPARE(http::Client().get_json(m_fake.url(QStringLiteral("/doc")))["latest"]["release"], "1.0");

        // A server in trouble may still send JSON: it is not the document asked for.
        m_fake.json(QStringLiteral("/broken"), R"({"latest":{"release":"0.0"}})", 500);
        const QString broken = m_fake.url(QStringLiteral("/broken"));
        const QString failed = failure_of([&] { http::Client().get_json(broken); });
        QVERIFY2(failed.contains(QStringLiteral("500")), qPrintable(failed));

        m_fake.redirect(QStringLiteral("/moved"), QStringLiteral("/doc"));
        const int before = m_fake.hits(QStringLiteral("/doc"));
        const QString url = m_fake.url(QStringLiteral("/moved"));
        const QString message = failure_of([&] { http::Client().get_json(url); });
        QVERIFY2(message.contains(url), qPrintable(message));
        QCOMPARE(m_fake.hits(QStringLiteral("/doc")), before);
    }

    void get_json_checked_follows_and_checks()
    {
        m_fake.json(QStringLiteral("/release"), R"({"assets":[]})");
        m_fake.redirect(QStringLiteral("/release-moved"), QStringLiteral("/release"));
        QVERIFY(http::Client().get_json_checked(m_fake.url(QStringLiteral("/release-moved"))).contains("assets"));
        m_fake.json(QStringLiteral("/limited"), R"({"message":"rate limited"})", 403);
        QVERIFY(failure_of([&] {
                    http::Client().get_json_checked(m_fake.url(QStringLiteral("/limited")));
                }).contains(QStringLiteral("403")));
    }

    void get_body_is_bounded()
    {
        m_fake.generated(QStringLiteral("/big"), 300 * 1024, HttpFake::Framing::Chunked);
        const QString url = m_fake.url(QStringLiteral("/big"));
        QCOMPARE(http::Client().get_body(url).size(), 300 * 1024);
        QCOMPARE(failure_of([&] { http::Client().get_body(url, 100 * 1024); }),
                 QStringLiteral("Cannot fetch %1: the answer is larger than %2 bytes").arg(url).arg(100 * 1024));
    }

    void get_text_ignores_status_and_redirects_and_is_bounded_as_a_whole()
    {
        m_fake.body(QStringLiteral("/ip"), QByteArray("203.0.113.7\n"), 500);
        QCOMPARE(http::Client().get_text(m_fake.url(QStringLiteral("/ip"))), QStringLiteral("203.0.113.7\n"));
        m_fake.redirect(QStringLiteral("/ip-moved"), QStringLiteral("/ip"));
        QCOMPARE(http::Client().get_text(m_fake.url(QStringLiteral("/ip-moved"))), QString());

        // A reply that keeps dripping within each wait is still cut off in total.
        HttpFake::Body drip{QByteArray(20, '1')};
        drip.pause = std::chrono::milliseconds(150);
        drip.piece = 1;
        m_fake.body(QStringLiteral("/drip-ip"), drip);
        QVERIFY(failure_of([&] {
                    http::Client(std::chrono::milliseconds(500)).get_text(m_fake.url(QStringLiteral("/drip-ip")));
                }).contains(QStringLiteral("no answer within 0.5 s")));
    }

    void works_on_a_worker_thread()
    {
        m_fake.generated(QStringLiteral("/worker"), 3 * http::CHUNK_SIZE);
        const QString path = target(QStringLiteral("worker.bin"));
        QString failure;
        int reports = 0;
        std::thread worker([&] {
            try {
                http::Client client;
                client.download(m_fake.url(QStringLiteral("/worker")), path, [&](qint64, qint64) { ++reports; });
            } catch (const std::exception& e) {
                failure = error_text(e);
            }
        });
        worker.join();
        QCOMPARE(failure, QString());
        QCOMPARE(reports, 3);
        QCOMPARE(hy::test::read_file(path), HttpFake::pattern(0, 3 * http::CHUNK_SIZE));
    }

    void loopback_never_goes_through_the_proxy()
    {
        // A proxy at a closed loopback port; the loopback fake must be reached
        // directly even without no_proxy.
        const QByteArray saved_no = qgetenv("no_proxy"), saved_NO = qgetenv("NO_PROXY");
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        qputenv("http_proxy", "http://127.0.0.1:9");
        qputenv("HTTP_PROXY", "http://127.0.0.1:9");
        m_fake.body(QStringLiteral("/direct"), QByteArray("direct"));
        const QString message = failure_of([&] {
            QCOMPARE(http::Client(std::chrono::milliseconds(3000)).get_body(m_fake.url(QStringLiteral("/direct"))),
                     QByteArray("direct"));
        });
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        qputenv("no_proxy", saved_no);
        qputenv("NO_PROXY", saved_NO);
        QCOMPARE(message, QString());
    }
};

QTEST_GUILESS_MAIN(TestHttp)
#include "test_http.moc"

// A 1 GiB download from a loopback HTTP server, directly and through a redirect, with
// http::Client next to `curl -o` in the same run: throughput, and how much the
// downloading process's peak resident memory grows while it downloads.
//
//   bench_download [MiB, default 1024] [work folder]
//
// The server and every download run in processes of their own, so that each peak is
// that of one download alone.

#include "core/net/http.h"
#include "fakes/http_fake.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <thread>

#include <sys/resource.h>

namespace {

long peak_kib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int serve(qint64 size)
{
    hy::test::HttpFake fake;
    fake.generated(QStringLiteral("/file"), size);
    fake.redirect(QStringLiteral("/redirect"), QStringLiteral("/file"));
    std::printf("%d\n", fake.port());
    std::fflush(stdout);
    // Until the parent closes our standard input.
    char buf[16];
    while (std::fread(buf, 1, sizeof buf, stdin) > 0) {}
    return 0;
}

int client(const QString& url, const QString& path)
{
    hy::http::Client c;
    const long before = peak_kib();
    QElapsedTimer t;
    t.start();
    const auto r = c.download(url, path);
    const double s = double(t.nsecsElapsed()) / 1e9;
    std::printf("%.4f %ld %lld\n", s, peak_kib() - before, static_cast<long long>(r.received));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--serve"))
        return serve(args[2].toLongLong());
    if (args.size() >= 4 && args[1] == QLatin1String("--client"))
        return client(args[2], args[3]);

    const qint64 mib = args.size() > 1 ? args[1].toLongLong() : 1024;
    const qint64 size = mib * 1024 * 1024;
    QTemporaryDir tmp;
    const QString work = args.size() > 2 ? args[2] : tmp.path();
    QDir().mkpath(work);
    const QString out = work + QStringLiteral("/download.bin");

    QProcess server;
    server.start(args[0], {QStringLiteral("--serve"), QString::number(size)});
    if (!server.waitForReadyRead(10000))
        qFatal("the server did not start");
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(server.readLine().trimmed()));

    std::printf("%lld MiB from %s\n", static_cast<long long>(mib), qPrintable(base));
    for (const char* path : {"/file", "/redirect"}) {
        const QString url = base + QLatin1String(path);
        QProcess ours;
        QElapsedTimer whole;
        whole.start();
        ours.start(args[0], {QStringLiteral("--client"), url, out});
        ours.waitForFinished(-1);
        const double ours_process_s = double(whole.nsecsElapsed()) / 1e9;
        const QStringList fig = QString::fromLatin1(ours.readAllStandardOutput()).split(QLatin1Char(' '));
        if (fig.size() < 3 || fig[2].trimmed().toLongLong() != size)
            qFatal("the download failed: %s", ours.readAllStandardError().constData());
        QFile::remove(out);

        QElapsedTimer t;
        t.start();
        if (QProcess::execute(QStringLiteral("curl"),
                              {QStringLiteral("-s"), QStringLiteral("-L"), QStringLiteral("-o"), out, url}) != 0)
            qFatal("curl failed");
        const double curl_s = double(t.nsecsElapsed()) / 1e9;
        QFile::remove(out);

        const double ours_s = fig[0].toDouble();
        const double mb = double(size) / (1024.0 * 1024.0);
        // curl's time is that of its whole process; ours is given both ways.
        std::printf("%-9s http::Client %7.1f MiB/s (whole process %7.1f MiB/s, peak +%.1f MiB), curl -o %7.1f MiB/s, "
                    "ratio %.2f / whole process %.2f (target >= 1.00)\n",
                    path, mb / ours_s, mb / ours_process_s, fig[1].toDouble() / 1024.0, mb / curl_s, curl_s / ours_s,
                    curl_s / ours_process_s);
    }
    server.closeWriteChannel();
    server.waitForFinished(5000);
    return 0;
}

// How fast the console reader takes a server's output, next to `cat` into /dev/null,
// and how much memory the application holds afterwards.
//
// The fake game server prints log lines as fast as its reader takes them for a fixed
// time (HY_FAKE_FLOOD_SECONDS) and reports how many it wrote. One side pipes it into
// `cat > /dev/null`; the other starts it through the registry, whose reader splits the
// stream and stores every line's bytes in the ring. Lines per second = lines written /
// time. The sides alternate over the rounds (cat first, then ours first, ...); the
// ratio printed is the median of the per-round ratios. The writer blocks on the pipe,
// so what it reports is what passed; on our side the ring must also hold every line
// (counted) and end with the last one written.
//   reader_throughput [seconds per run, default 4] [rounds, default 4]

#include "bench_support.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Waits for the fake's report of how many flood lines it wrote.
long wait_report(const QString& path, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds + 30);
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(path.toStdString());
        long n = 0;
        if (in >> n && n > 0)
            return n;
        QThread::msleep(20);
    }
    qFatal("the fake server did not report");
}

long status_kib(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string k;
    long v = 0;
    std::string unit;
    while (in >> k) {
        if (k == key) {
            in >> v >> unit;
            return v;
        }
        std::getline(in, unit);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("server"));
    write(QDir(dir).filePath(QStringLiteral("server.jar")), "jar");
    write(QDir(dir).filePath(QStringLiteral("eula.txt")), "eula=true\n");
    write(QDir(dir).filePath(QStringLiteral("server.properties")), "server-port=0\nenable-rcon=false\n");
    const QString java = QDir(dir).filePath(QStringLiteral("runtime/java/jre/bin/java"));
    QDir().mkpath(QFileInfo(java).absolutePath());
    if (!QFile::copy(QStringLiteral(HY_FAKE_SERVER_PATH), java))
        qFatal("cannot copy the fake server");
    QFile::setPermissions(java, QFileDevice::ExeOwner | QFileDevice::ReadOwner);

    qputenv("HY_FAKE_FLOOD_SECONDS", QByteArray::number(seconds));
    const long rss_before = status_kib("VmRSS:");
    auto& registry = hy::runtime::REGISTRY;
    const std::string jar = QDir(dir).filePath(QStringLiteral("server.jar")).toStdString();

    const auto run_cat = [&](int round) {
        const QString report = tmp.filePath(QStringLiteral("cat%1.report").arg(round));
        qputenv("HY_FAKE_FLOOD_REPORT", report.toUtf8());
        auto pipeline = hy::platform::ChildProcess::start(
            {"/bin/sh", "-c", "\"$0\" -Xmx2G -jar \"$1\" nogui | cat > /dev/null", java.toStdString(), jar},
            dir.toStdString());
        const long lines = wait_report(report, seconds);
        pipeline->kill(); // the shell, the server and cat share one process group
        pipeline->wait(5s);
        return lines;
    };
    const auto run_ours = [&](int round) {
        const QString report = tmp.filePath(QStringLiteral("reader%1.report").arg(round));
        qputenv("HY_FAKE_FLOOD_REPORT", report.toUtf8());
        const auto row = registry.start(QStringLiteral("bench"), QStringLiteral("vanilla"), dir, 2);
        const long lines = wait_report(report, seconds);
        // The reader may still hold up to one pipe buffer: wait until it has the last line.
        const QString last = QStringLiteral("Flood line %1:").arg(lines);
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!row->log.copy_since(row->log.total_appended() - 1).lines.value(0).contains(last) &&
               std::chrono::steady_clock::now() < until)
            QThread::msleep(5);
        const bool complete = row->log.copy().last().contains(last) &&
                              row->log.total_appended() >= std::uint64_t(lines) &&
                              row->log.size() == hy::console_capture::LineRing::CAPACITY;
        hy::server_stop::stop_and_drop(QStringLiteral("bench"), dir, registry);
        if (!complete) {
            std::fprintf(stderr, "round %d: the ring does not end with line %ld\n", round, lines);
            std::exit(1);
        }
        return lines;
    };

    std::vector<double> cat_rates, our_rates, ratios;
    for (int r = 0; r < rounds; ++r) {
        long cat_lines = 0, our_lines = 0;
        if (r % 2 == 0) {
            cat_lines = run_cat(r);
            our_lines = run_ours(r);
        } else {
            our_lines = run_ours(r);
            cat_lines = run_cat(r);
        }
        cat_rates.push_back(cat_lines / seconds);
        our_rates.push_back(our_lines / seconds);
        ratios.push_back(double(our_lines) / double(cat_lines));
        std::printf("round %d: cat %.0f, reader %.0f lines/s, ratio %.2f\n", r, cat_rates.back(), our_rates.back(),
                    ratios.back());
    }
    const long rss_after = status_kib("VmRSS:");
    const long hwm = status_kib("VmHWM:");

    std::printf("flood time %.1f s per run, %d rounds, medians:\n", seconds, rounds);
    std::printf("cat > /dev/null            %12.0f lines/s\n", bench::median(cat_rates));
    std::printf("registry reader into ring  %12.0f lines/s (every line stored, the ring ends with the last)\n",
                bench::median(our_rates));
    std::printf("reader / cat               %12.2f (target >= 0.8)\n", bench::median(ratios));
    std::printf("memory: RSS before %ld KiB, after %ld KiB (+%ld KiB), peak %ld KiB\n", rss_before, rss_after,
                rss_after - rss_before, hwm);
    return 0;
}

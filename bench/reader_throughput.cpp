// How fast the console reader takes a server's output, next to `cat` into /dev/null,
// and how much memory the application holds afterwards.
//
// The fake game server prints log lines as fast as its reader takes them for a fixed
// time (HY_FAKE_FLOOD_SECONDS) and reports how many it wrote. Run 1 pipes it into
// `cat > /dev/null`; run 2 starts it through the registry, whose reader splits,
// decodes and stores every line in the ring. Lines per second = lines written / time.
//   reader_throughput [seconds, default 10]

#include "core/runtime.h"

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
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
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

    // Run 1: the same output into cat.
    const QString report_cat = tmp.filePath(QStringLiteral("cat.report"));
    qputenv("HY_FAKE_FLOOD_REPORT", report_cat.toUtf8());
    auto pipeline = hy::platform::ChildProcess::start(
        {"/bin/sh", "-c", "\"$0\" -Xmx2G -jar \"$1\" nogui | cat > /dev/null", java.toStdString(),
         QDir(dir).filePath(QStringLiteral("server.jar")).toStdString()},
        dir.toStdString());
    const long cat_lines = wait_report(report_cat, seconds);
    pipeline->kill(); // the shell, the server and cat share one process group
    pipeline->wait(5s);

    // Run 2: through the registry's reader into the ring.
    const QString report_reader = tmp.filePath(QStringLiteral("reader.report"));
    qputenv("HY_FAKE_FLOOD_REPORT", report_reader.toUtf8());
    auto& registry = hy::runtime::REGISTRY;
    const auto row = registry.start(QStringLiteral("bench"), QStringLiteral("vanilla"), dir, 2);
    const long reader_lines = wait_report(report_reader, seconds);
    // The reader may still hold up to one pipe buffer: wait until it has stored all.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (row->log.total_appended() < std::uint64_t(reader_lines) && std::chrono::steady_clock::now() < until)
        QThread::msleep(5);
    const auto stored = row->log.total_appended();
    const long rss_after = status_kib("VmRSS:");
    const long hwm = status_kib("VmHWM:");
    registry.stop(QStringLiteral("bench"), dir);

    std::printf("flood time                 %.1f s\n", seconds);
    std::printf("cat > /dev/null            %12.0f lines/s  (%ld lines)\n", cat_lines / seconds, cat_lines);
    std::printf("registry reader into ring  %12.0f lines/s  (%ld written, %llu stored incl. start-up lines)\n",
                reader_lines / seconds, reader_lines, static_cast<unsigned long long>(stored));
    std::printf("reader / cat               %12.2f\n", double(reader_lines) / double(cat_lines));
    std::printf("ring                       %12lld lines kept\n", static_cast<long long>(row->log.size()));
    std::printf("memory: RSS before %ld KiB, after %ld KiB (+%ld KiB), peak %ld KiB\n", rss_before, rss_after,
                rss_after - rss_before, hwm);
    return 0;
}

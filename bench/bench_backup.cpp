// World backup: fs_utils::zip_dir of a generated world of about 700 MB next to
// `zip -r -q` of the same folder in the same run, then `unzip -tq` of our archive.
// Prints both times, the archive sizes and the ratio.
//
//   bench_backup [work folder] [MB, default 700]   (default: a temporary folder)
//   bench_backup --pack SRC ZIP                    one backup alone, for profiling
//                                                  or checking an archive by hand

#include "core/fs_utils.h"
#include "core/platform/locale.h"
#include "world_gen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

double seconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

long peak_rss_mib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    if (argc == 4 && std::strcmp(argv[1], "--pack") == 0) {
        hy::fs_utils::zip_dir(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        qFatal("zip and unzip are needed");

    QTemporaryDir tmp;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const int mb = argc > 2 ? std::atoi(argv[2]) : 700;
    const QString world = work + QStringLiteral("/world");
    const QString ours = work + QStringLiteral("/ours.zip");
    const QString theirs = work + QStringLiteral("/zip-r.zip");
    QFile::remove(ours);
    QFile::remove(theirs);

    if (!QFileInfo(world).isDir()) {
        std::printf("generating a world of about %d MB...\n", mb);
        bench::make_world(world, mb);
    }
    const auto size = hy::fs_utils::dir_size_bytes(world);
    std::printf("world: %.1f MB, %d cores usable\n", double(size) / 1e6, QThread::idealThreadCount());
    // Both read the world from the page cache.
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat -- $(find '%1' -type f) > /dev/null").arg(world)});

    const long rss_before = peak_rss_mib();
    QElapsedTimer t;
    t.start();
    hy::fs_utils::zip_dir(world, ours);
    const double ours_s = seconds(t);
    const long rss_after = peak_rss_mib();

    QProcess zip;
    zip.setWorkingDirectory(world);
    t.start();
    zip.start(QStringLiteral("zip"), {QStringLiteral("-r"), QStringLiteral("-q"), theirs, QStringLiteral(".")});
    if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
        qFatal("zip -r failed");
    const double zip_s = seconds(t);

    t.start();
    const int unzip_rc = QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), ours});
    const double test_s = seconds(t);

    std::printf("zip_dir : %.2f s, %.1f MB\n", ours_s, double(QFileInfo(ours).size()) / 1e6);
    std::printf("zip -r  : %.2f s, %.1f MB\n", zip_s, double(QFileInfo(theirs).size()) / 1e6);
    std::printf("ratio   : %.3f (target <= 0.33)\n", ours_s / zip_s);
    std::printf("unzip -t of ours: exit %d in %.2f s\n", unzip_rc, test_s);
    std::printf("peak resident memory: %ld MiB before, %ld MiB after zip_dir\n", rss_before, rss_after);
    return unzip_rc == 0 ? 0 : 1;
}

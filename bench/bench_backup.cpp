// World backup: archive::pack_zip of a generated world of about 700 MB next to
// `zip -r -q` and `7z a -tzip -mmt=on` of the same folder in the same run, in rounds
// whose order rotates, then `unzip -tq` of our archive and a check that all three hold
// the same files. Prints the median times, the archive sizes and the median ratios.
//
//   bench_backup [work folder] [MB, default 700] [rounds, default 3]
//                                                  (default: a temporary folder)
//   bench_backup --pack SRC ZIP                    one backup alone, for profiling
//                                                  or checking an archive by hand
//   bench_backup --strategies WORLD                zlib's strategies on the world's files,
//                                                  by kind (region files, the rest)

#include "bench_support.h"
#include "core/archive/archive.h"
#include "core/base/fs_utils.h"
#include "core/platform/locale.h"
#include "world_gen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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
#include <zlib.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using bench::make_world;

double seconds(const QElapsedTimer& t);

// Deflates every file below `world` in 1 MiB pieces, as the backup does, with each of
// zlib's candidate settings, one thread, and prints speed and size by file kind.
int compare_strategies(const QString& world)
{
    struct Setting {
        const char* name;
        int level, strategy;
    };
    const Setting settings[] = {{"level 1, default", 1, Z_DEFAULT_STRATEGY},
                                {"level 1, Z_RLE", 1, Z_RLE},
                                {"Z_HUFFMAN_ONLY", 1, Z_HUFFMAN_ONLY},
                                {"level 6, default", 6, Z_DEFAULT_STRATEGY}};
    struct Sum {
        double in = 0, out = 0, secs = 0;
    };
    Sum sums[2][std::size(settings)];
    std::vector<char> piece(1 << 20), out(compressBound(1 << 20) + 64);
    QDirIterator it(world, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int kind = path.endsWith(QLatin1String(".mca")) ? 0 : 1;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QByteArray data = f.readAll();
        for (size_t k = 0; k < std::size(settings); ++k) {
            z_stream z{};
            deflateInit2(&z, settings[k].level, Z_DEFLATED, -MAX_WBITS, 9, settings[k].strategy);
            QElapsedTimer t;
            t.start();
            for (qsizetype off = 0; off < data.size(); off += piece.size()) {
                const qsizetype n = std::min<qsizetype>(qsizetype(piece.size()), data.size() - off);
                deflateReset(&z);
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + off));
                z.avail_in = uInt(n);
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = uInt(out.size());
                deflate(&z, off + n >= data.size() ? Z_FINISH : Z_SYNC_FLUSH);
                sums[kind][k].out += double(out.size() - z.avail_out);
            }
            sums[kind][k].secs += seconds(t);
            sums[kind][k].in += double(data.size());
            deflateEnd(&z);
        }
    }
    const char* kinds[] = {"region files (.mca)", "other files"};
    for (int kind = 0; kind < 2; ++kind) {
        std::printf("%s: %.1f MB\n", kinds[kind], sums[kind][0].in / 1e6);
        for (size_t k = 0; k < std::size(settings); ++k) {
            const Sum& x = sums[kind][k];
            std::printf("  %-18s %7.1f MB/s per core   %8.2f MB   size / level 1 default %.4f\n", settings[k].name,
                        x.in / 1e6 / x.secs, x.out / 1e6, x.out / sums[kind][0].out);
        }
    }
    return 0;
}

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
    if (argc == 3 && std::strcmp(argv[1], "--strategies") == 0)
        return compare_strategies(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "--pack") == 0) {
        hy::archive::pack_zip(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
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
        make_world(world, mb);
    }
    const auto size = hy::fs_utils::dir_size_bytes(world);
    std::printf("world: %.1f MB, %d cores usable\n", double(size) / 1e6, QThread::idealThreadCount());
    // Both read the world from the page cache.
    QProcess::execute(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("cat -- $(find '%1' -type f) > /dev/null").arg(world)});

    // The three sides in turn, the order rotating from round to round.
    const QString sevenzip_path = QStandardPaths::findExecutable(QStringLiteral("7z"));
    const QString seven = work + QStringLiteral("/7z.zip");
    const long rss_before = peak_rss_mib();
    long rss_after = rss_before;
    const auto run_ours = [&] {
        QFile::remove(ours);
        QElapsedTimer t;
        t.start();
        hy::archive::pack_zip(world, ours);
        const double s = seconds(t);
        rss_after = peak_rss_mib();
        return s;
    };
    const auto run_tool = [&](const QString& program, const QStringList& args, const QString& out) {
        QFile::remove(out);
        QProcess p;
        p.setWorkingDirectory(world);
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        return seconds(t);
    };
    const auto run_zip = [&] {
        return run_tool(QStringLiteral("zip"),
                        {QStringLiteral("-r"), QStringLiteral("-q"), theirs, QStringLiteral(".")}, theirs);
    };
    const auto run_7z = [&] {
        return run_tool(
            sevenzip_path,
            {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mmt=on"), seven, QStringLiteral(".")},
            seven);
    };
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    std::vector<double> t_ours, t_zip, t_7z, r_zip, r_7z;
    for (int r = 0; r < rounds; ++r) {
        double a = 0, b = 0, c = 0;
        for (int k = 0; k < 3; ++k) {
            switch ((k + r) % 3) {
            case 0: a = run_ours(); break;
            case 1: b = run_zip(); break;
            default: c = sevenzip_path.isEmpty() ? 0 : run_7z(); break;
            }
        }
        t_ours.push_back(a);
        t_zip.push_back(b);
        t_7z.push_back(c);
        r_zip.push_back(a / b);
        if (c > 0)
            r_7z.push_back(a / c);
        std::printf("round %d: pack_zip %.2f s, zip -r %.2f s, 7z %.2f s\n", r, a, b, c);
        std::fflush(stdout);
    }

    QElapsedTimer t;
    t.start();
    const int unzip_rc = QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), ours});
    const double test_s = seconds(t);
    // The same files in all three archives.
    const auto names_in = [](const QString& zip) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
        p.waitForFinished(-1);
        QStringList names;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty() && !line.endsWith('/'))
                names.append(QString::fromUtf8(line));
        }
        names.sort();
        return names;
    };
    const QStringList our_names = names_in(ours);
    const bool same = our_names == names_in(theirs) && (sevenzip_path.isEmpty() || our_names == names_in(seven));

    std::printf("%d rounds, medians:\n", rounds);
    std::printf("pack_zip: %.2f s, %.1f MB\n", bench::median(t_ours), double(QFileInfo(ours).size()) / 1e6);
    std::printf("zip -r  : %.2f s, %.1f MB\n", bench::median(t_zip), double(QFileInfo(theirs).size()) / 1e6);
    if (!sevenzip_path.isEmpty())
        std::printf("7z a -tzip -mmt=on : %.2f s, %.1f MB\n", bench::median(t_7z),
                    double(QFileInfo(seven).size()) / 1e6);
    std::printf("ratio to zip -r : %.3f (target <= 0.33 on 2 cores, <= 0.08 on all)\n", bench::median(r_zip));
    if (!r_7z.empty())
        std::printf("ratio to 7z     : %.3f\n", bench::median(r_7z));
    std::printf("unzip -t of ours: exit %d in %.2f s; same files in every archive: %s\n", unzip_rc, test_s,
                same ? "yes" : "NO");
    std::printf("peak resident memory: %ld MiB before, %ld MiB after pack_zip\n", rss_before, rss_after);
    return unzip_rc == 0 && same ? 0 : 1;
}

// World backup: fs_utils::zip_dir of a generated world of about 700 MB next to
// `zip -r -q` of the same folder in the same run, then `unzip -tq` of our archive.
// Prints both times, the archive sizes and the ratio.
//
//   bench_backup [work folder] [MB, default 700]   (default: a temporary folder)
//   bench_backup --pack SRC ZIP                    one backup alone, for profiling
//                                                  or checking an archive by hand

#include "core/fs_utils.h"
#include "core/platform/locale.h"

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

// A fast deterministic generator: the data only has to look random to deflate.
struct Rng {
    std::uint64_t s;
    std::uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    std::uint64_t below(std::uint64_t n) { return next() % n; }
};

void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

void fill_random(char* p, qsizetype n, Rng& rng)
{
    for (qsizetype i = 0; i < n; i += 8) {
        const std::uint64_t r = rng.next();
        std::memcpy(p + i, &r, size_t(std::min<qsizetype>(8, n - i)));
    }
}

// A region file as the game keeps it: an 8 KiB table of offsets and times, then
// chunks of 1 to 10 KB of compressed (random-looking) data, each padded with zeros to
// whole 4 KiB sectors.
QByteArray region_file(qsizetype target, Rng& rng)
{
    QByteArray data(8192, '\0');
    fill_random(data.data(), 4096, rng);
    while (data.size() < target) {
        const qsizetype len = 1000 + qsizetype(rng.below(9000));
        const qsizetype start = data.size();
        data.resize(start + (len + 5 + 4095) / 4096 * 4096, '\0');
        fill_random(data.data() + start + 5, len, rng);
    }
    return data;
}

QByteArray json_text(int n, Rng& rng)
{
    QByteArray s = "{\n  \"stats\": {\n";
    for (int i = 0; i < n; ++i)
        s += "    \"minecraft:custom/minecraft:stat_" + QByteArray::number(i) + "\": " + QByteArray::number(rng.below(100000)) + ",\n";
    return s + "  },\n  \"DataVersion\": 3700\n}\n";
}

// About `mb` megabytes: overworld, nether and end regions, entities and points of
// interest, player data, stats and advancements.
void make_world(const QString& w, int mb)
{
    Rng rng{0x9E3779B97F4A7C15ull};
    const qsizetype total = qsizetype(mb) * 1000 * 1000;
    qsizetype written = 0;
    int i = 0;
    const auto put = [&](const QString& rel, const QByteArray& data) {
        write(w + QLatin1Char('/') + rel, data);
        written += data.size();
    };
    for (int p = 0; p < 300; ++p) {
        QByteArray dat(3000 + int(rng.below(3000)), Qt::Uninitialized);
        fill_random(dat.data(), dat.size(), rng);
        put(QStringLiteral("playerdata/%1.dat").arg(p, 8, 16, QLatin1Char('0')), dat);
        put(QStringLiteral("stats/%1.json").arg(p, 8, 16, QLatin1Char('0')), json_text(60 + int(rng.below(100)), rng));
        put(QStringLiteral("advancements/%1.json").arg(p, 8, 16, QLatin1Char('0')), json_text(30, rng));
    }
    put(QStringLiteral("level.dat"), region_file(4000, rng).left(4000));
    put(QStringLiteral("session.lock"), "\xE2\x98\x83");
    QDir().mkpath(w + QStringLiteral("/datapacks"));
    while (written < total) {
        const int x = i % 12 - 6, z = i / 12 - 6;
        const int kind = i % 10;
        const QString name = QStringLiteral("r.%1.%2.mca").arg(x).arg(z);
        if (kind < 6)
            put(QStringLiteral("region/") + name, region_file(2'000'000 + qsizetype(rng.below(7'000'000)), rng));
        else if (kind < 8)
            put(QStringLiteral("DIM-1/region/") + name, region_file(1'000'000 + qsizetype(rng.below(4'000'000)), rng));
        else if (kind == 8)
            put(QStringLiteral("entities/") + name, region_file(200'000 + qsizetype(rng.below(800'000)), rng));
        else
            put(QStringLiteral("poi/") + name, region_file(50'000 + qsizetype(rng.below(400'000)), rng));
        ++i;
    }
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
        make_world(world, mb);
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

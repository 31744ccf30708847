// Extraction next to `bsdtar -xf` in the same run, interleaved (ours first in odd
// rounds, bsdtar first in even ones): a server pack of about 45,000 files and 1 GB
// through archive::extract, and the restore of a world backup of about 700 MB (the
// world and the backup that bench_backup makes) through world_tools::restore_backup.
// Each round checks that both sides wrote the same tree (names, types, sizes, modes,
// modification times; the bytes of every file in the first round). Prints the medians
// of the times and of the per-round ratios.
//
//   bench_extract [work folder] [rounds, default 5]   (default: a temporary folder)
//   bench_extract --extract ZIP DIR                    one extraction alone, for profiling
//
// A work folder given keeps the generated pack, world and backup for the next run.

#include "bench_support.h"
#include "core/archive/archive.h"
#include "core/backup/world_tools.h"
#include "core/platform/locale.h"
#include "core/server/server_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray noise(QRandomGenerator& rng, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    rng.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    return data;
}

// A pack as modded servers bring them, about 45,000 files and 1 GB: 450 mod jars of
// 0.1 to 2.5 MB (already compressed), 30,000 textures and models of 2 to 20 KB (mostly
// compressed), 14,500 configuration and script files of 0.5 to 8 KB (text), in a
// few hundred folders.
void make_pack_tree(const QString& root)
{
    QRandomGenerator rng(42);
    for (int i = 0; i < 450; ++i)
        write(QStringLiteral("%1/mods/mod-%2.jar").arg(root).arg(i), noise(rng, 100'000 + int(rng.bounded(2'400'000))));
    for (int i = 0; i < 30000; ++i) {
        write(QStringLiteral("%1/kubejs/assets/pack/textures/set-%2/t-%3.png").arg(root).arg(i % 200).arg(i),
              noise(rng, 2'000 + int(rng.bounded(18'000))));
    }
    QByteArray text;
    for (int i = 0; text.size() < 9000; ++i)
        text += "# option " + QByteArray::number(i) + "\nsetting_" + QByteArray::number(i) + " = " +
                QByteArray::number(i * 7) + "\n";
    for (int i = 0; i < 14500; ++i) {
        write(QStringLiteral("%1/config/group-%2/file-%3.toml").arg(root).arg(i % 100).arg(i),
              text.mid(int(rng.bounded(500)), 500 + int(rng.bounded(7500))));
    }
}

// What a tree holds, for comparing two extractions: per relative path its type, size,
// permission bits and modification time (links: their text).
using Listing = std::map<QString, QString>;

Listing list_tree(const QString& root)
{
    Listing out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            qFatal("cannot stat %s", qPrintable(path));
        QString line = QStringLiteral("%1 %2 %3.%4")
                           .arg(st.st_mode, 0, 8)
                           .arg(st.st_size)
                           .arg(st.st_mtim.tv_sec)
                           .arg(st.st_mtim.tv_nsec);
        if (S_ISLNK(st.st_mode))
            line += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        out[QDir(root).relativeFilePath(path)] = line;
    }
    return out;
}

bool same_bytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    }
    return fb.atEnd();
}

// Fails the benchmark when the trees differ.
void check_same(const QString& ours, const QString& theirs, bool bytes)
{
    const Listing a = list_tree(ours), b = list_tree(theirs);
    if (a != b) {
        for (const auto& [path, line] : a) {
            const auto other = b.find(path);
            if (other == b.end() || other->second != line) {
                std::fprintf(stderr, "differs: %s: ours %s, bsdtar %s\n", qPrintable(path), qPrintable(line),
                             other == b.end() ? "missing" : qPrintable(other->second));
                break;
            }
        }
        qFatal("the trees differ (%zu and %zu entries)", a.size(), b.size());
    }
    if (bytes) {
        for (const auto& [path, line] : a) {
            if (line.startsWith(QLatin1String("100")) &&
                !same_bytes(ours + QLatin1Char('/') + path, theirs + QLatin1Char('/') + path))
                qFatal("the bytes of %s differ", qPrintable(path));
        }
    }
}

void remove_tree(const QString& path)
{
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ec);
}

double run_bsdtar(const QString& archive, const QString& dest)
{
    QDir().mkpath(dest);
    QElapsedTimer t;
    t.start();
    if (QProcess::execute(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), dest}) != 0)
        qFatal("bsdtar failed");
    return double(t.nsecsElapsed()) / 1e9;
}

struct Result {
    double ours, theirs, ratio;
};

// `rounds` rounds of `ours(dest)` against bsdtar on `archive`, alternating which goes
// first, each compared; `ours_out` is where ours leaves its tree.
Result compare(const char* label, int rounds, const QString& work, const QString& archive,
               const std::function<void(const QString&)>& ours, const QString& ours_out)
{
    const QString theirs_out = work + QStringLiteral("/bsdtar-out");
    std::vector<double> a, b, r;
    for (int i = 0; i < rounds; ++i) {
        remove_tree(ours_out);
        remove_tree(theirs_out);
        ::sync();
        const auto time_ours = [&] {
            QElapsedTimer t;
            t.start();
            ours(ours_out);
            a.push_back(double(t.nsecsElapsed()) / 1e9);
        };
        const auto time_theirs = [&] { b.push_back(run_bsdtar(archive, theirs_out)); };
        if (i % 2 == 0) {
            time_ours();
            time_theirs();
        } else {
            time_theirs();
            time_ours();
        }
        r.push_back(a.back() / b.back());
        check_same(ours_out, theirs_out, i == 0);
        std::printf("  %s round %d: ours %.3f s, bsdtar %.3f s, ratio %.3f, trees identical\n", label, i + 1, a.back(),
                    b.back(), r.back());
        std::fflush(stdout);
    }
    remove_tree(ours_out);
    remove_tree(theirs_out);
    return {bench::median(a), bench::median(b), bench::median(r)};
}

double load_average()
{
    double l = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &l) != 1)
            l = 0;
        std::fclose(f);
    }
    return l;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    if (argc == 4 && std::strcmp(argv[1], "--extract") == 0) {
        hy::archive::extract(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("bsdtar")).isEmpty()) {
        std::fprintf(stderr, "bsdtar is not installed (Debian: apt-get install libarchive-tools); nothing measured\n");
        return 2;
    }
    QTemporaryDir tmp;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QDir().mkpath(work);

    // The pack.
    const QString pack = work + QStringLiteral("/pack.zip");
    if (!QFileInfo::exists(pack)) {
        std::printf("generating the pack...\n");
        const QString tree = work + QStringLiteral("/pack-tree");
        remove_tree(tree);
        make_pack_tree(tree);
        hy::archive::pack_zip(tree, pack);
        remove_tree(tree);
    }
    // The world backup, as bench_backup makes it (its world kept in the work folder).
    const QString backup = work + QStringLiteral("/backup.zip");
    if (!QFileInfo::exists(backup)) {
        std::printf("generating the world and its backup with bench_backup...\n");
        if (QProcess::execute(QStringLiteral(HY_BENCH_BACKUP_PATH), {work}) != 0)
            qFatal("bench_backup failed");
        if (!QFile::rename(work + QStringLiteral("/ours.zip"), backup))
            qFatal("no backup made");
        QFile::remove(work + QStringLiteral("/zip-r.zip"));
    }
    // Both read the archives from the page cache.
    (void)same_bytes(pack, pack);
    (void)same_bytes(backup, backup);

    const int pack_entries = int(hy::archive::list_entries(pack).size());
    const int backup_entries = int(hy::archive::list_entries(backup).size());
    std::printf("pack: %d entries, %.1f MB zipped; backup: %d entries, %.1f MB zipped\n", pack_entries,
                double(QFileInfo(pack).size()) / 1e6, backup_entries, double(QFileInfo(backup).size()) / 1e6);
    std::printf("%d cores usable, load average %.1f at the start\n", QThread::idealThreadCount(), load_average());
    std::fflush(stdout);

    const Result p = compare(
        "pack", rounds, work, pack, [&](const QString& dest) { hy::archive::extract(pack, dest); },
        work + QStringLiteral("/ours-out"));
    const QString server = work + QStringLiteral("/server");
    QDir().mkpath(server);
    const QString world = hy::server_folder::world_paths(server).overworld;
    const Result r = compare(
        "restore", rounds, work, backup, [&](const QString&) { hy::world_tools::restore_backup(server, backup); },
        world);
    remove_tree(server);

    std::printf("load average %.1f at the end\n", load_average());
    std::printf(
        "pack extraction (median of %d): archive::extract %.3f s, bsdtar -xf %.3f s, ratio %.3f (target <= 0.50)\n",
        rounds, p.ours, p.theirs, p.ratio);
    std::printf(
        "backup restore  (median of %d): restore_backup  %.3f s, bsdtar -xf %.3f s, ratio %.3f (target <= 0.50)\n",
        rounds, r.ours, r.theirs, r.ratio);
    return 0;
}

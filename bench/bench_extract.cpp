// Extraction of a server pack of about 5,000 files (100 MB) with archive::extract,
// next to `bsdtar -xf` on the same archive in the same run. Prints the median of
// several alternating runs and the ratio.
//
//   bench_extract [work folder]     (default: a temporary folder, removed at the end)
//   bench_extract --extract ZIP DIR  one extraction alone, for profiling

#include "core/archive.h"
#include "core/platform/locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 1,000 jar-like files of random bytes (about 80 MB) and 4,000 small text files
// (about 20 MB) in a pack's usual folders.
void make_pack_tree(const QString& root)
{
    QRandomGenerator rng(42);
    for (int i = 0; i < 1000; ++i) {
        QByteArray data(70 * 1024 + int(rng.bounded(20 * 1024)), Qt::Uninitialized);
        rng.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        write(QStringLiteral("%1/mods/mod-%2.jar").arg(root).arg(i), data);
    }
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "# option " + QByteArray::number(i) + "\nsetting_" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\n";
    for (int i = 0; i < 4000; ++i) {
        write(QStringLiteral("%1/config/group-%2/file-%3.toml").arg(root).arg(i % 50).arg(i),
              text.left(3000 + int(rng.bounded(4000))));
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    QTemporaryDir tmp;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(work);

    const QString tree = work + QStringLiteral("/tree");
    const QString zip = work + QStringLiteral("/pack.zip");
    std::printf("generating the pack...\n");
    make_pack_tree(tree);
    hy::archive::pack_zip(tree, zip);
    const int entries = int(hy::archive::list_entries(zip).size());
    std::printf("pack: %d entries, %.1f MB zipped\n", entries, double(QFileInfo(zip).size()) / 1e6);

    const int runs = 5;
    std::vector<double> ours, bsdtar;
    for (int i = 0; i < runs; ++i) {
        const QString a = work + QStringLiteral("/ours");
        const QString b = work + QStringLiteral("/bsdtar");
        std::filesystem::remove_all(a.toStdString());
        std::filesystem::remove_all(b.toStdString());
        QDir().mkpath(b);
        const auto time_ours = [&] {
            QElapsedTimer t;
            t.start();
            hy::archive::extract(zip, a);
            ours.push_back(double(t.nsecsElapsed()) / 1e9);
        };
        const auto time_bsdtar = [&] {
            QElapsedTimer t;
            t.start();
            if (QProcess::execute(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), zip, QStringLiteral("-C"), b}) != 0)
                qFatal("bsdtar failed");
            bsdtar.push_back(double(t.nsecsElapsed()) / 1e9);
        };
        if (i % 2 == 0) {
            time_ours();
            time_bsdtar();
        } else {
            time_bsdtar();
            time_ours();
        }
    }
    const double o = median(ours), b = median(bsdtar);
    std::printf("extract (median of %d): archive::extract %.3f s, bsdtar -xf %.3f s, ratio %.2f (target <= 1.00)\n",
                runs, o, b, o / b);
    return 0;
}

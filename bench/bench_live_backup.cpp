// The backup of a running server next to the backup of the same world stopped.
// A fake game server runs from a server folder holding a generated world of about
// 700 MB; each round takes the live backup (save-off, save-all flush, archive,
// save-on, then the read-back check) and the stopped-server backup (archive and
// check, no console), in turn A B, B A, ... Reports the medians of the per-round
// ratios and of the time the server spent with saving off, against the archive step
// alone (target: at most 1 s more), and checks that both archives hold the same
// entries.
//
//   bench_live_backup [work folder] [MB, default 700] [rounds, default 4]

#include "bench_support.h"
#include "core/backup/backup_job.h"
#include "core/backup/backup_store.h"
#include "core/base/fs_utils.h"
#include "core/platform/locale.h"
#include "core/server/server_folder.h"
#include "support/fake_server_folder.h"
#include "world_gen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Entry name -> uncompressed size, read from the central directory.
std::map<std::string, la_int64_t> entries_of(const QString& zip)
{
    std::map<std::string, la_int64_t> out;
    struct archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(zip).constData(), 1 << 16) != ARCHIVE_OK)
        qFatal("cannot read %s", qPrintable(zip));
    struct archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        out[archive_entry_pathname(e)] = archive_entry_size(e);
        archive_read_data_skip(a);
    }
    archive_read_free(a);
    return out;
}

double secs(qint64 ns) { return double(ns) / 1e9; }

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    QTemporaryDir tmp;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const int mb = argc > 2 ? std::atoi(argv[2]) : 700;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 4;

    const QString dir = work + QStringLiteral("/server");
    qputenv("HY_FAKE_LIFETIME", "3600");
    const auto folder = hy::test::make_fake_server_folder(dir);
    const QString world = hy::server_folder::world_paths(dir).overworld;
    if (!QFileInfo::exists(world + QStringLiteral("/level.dat"))) {
        std::printf("generating a world of about %d MB...\n", mb);
        bench::make_world(world, mb);
    }
    std::printf("world: %.1f MB\n", double(hy::fs_utils::dir_size_bytes(world)) / 1e6);
    QProcess::execute(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("cat -- $(find '%1' -type f) > /dev/null").arg(world)});

    hy::test::FakeServerProcess server(folder, {QStringLiteral("HY_FAKE_PLAYERS=Alice")});
    const hy::backup_job::Server target{QStringLiteral("bench"), dir, folder.game_port, folder.rcon_port,
                                        folder.password};
    const QString stopped_zip = work + QStringLiteral("/stopped.zip");

    std::vector<double> ratios, over_archive, live_s, stopped_s, off_s;
    bool same = true;
    for (int r = 0; r < rounds; ++r) {
        QString live_zip;
        hy::live_backup::Timings t;
        qint64 live_ns = 0, stopped_ns = 0;
        const auto run_live = [&] {
            QElapsedTimer clock;
            clock.start();
            live_zip = hy::backup_job::take_backup(target, hy::backup_store::Kind::Manual, {}, {}, &t);
            live_ns = clock.nsecsElapsed();
        };
        const auto run_stopped = [&] {
            QElapsedTimer clock;
            clock.start();
            hy::backup_store::write_checked(world, stopped_zip); // what take_backup does for a stopped server
            stopped_ns = clock.nsecsElapsed();
        };
        if (r % 2 == 0) {
            run_live();
            run_stopped();
        } else {
            run_stopped();
            run_live();
        }
        same = same && entries_of(live_zip) == entries_of(stopped_zip);
        QFile::remove(live_zip);
        QFile::remove(stopped_zip);
        const double off = double(t.saving_off.count()) / 1000.0, arch = double(t.archive.count()) / 1000.0;
        std::printf("round %d (%s): live %.2f s, stopped %.2f s, saving off %.2f s, archive step %.2f s\n", r + 1,
                    r % 2 == 0 ? "A B" : "B A", secs(live_ns), secs(stopped_ns), off, arch);
        ratios.push_back(double(live_ns) / double(stopped_ns));
        over_archive.push_back(off - arch);
        live_s.push_back(secs(live_ns));
        stopped_s.push_back(secs(stopped_ns));
        off_s.push_back(off);
    }
    std::printf("median live %.2f s, stopped %.2f s, live/stopped %.3f\n", bench::median(live_s),
                bench::median(stopped_s), bench::median(ratios));
    std::printf("median saving off %.2f s = archive step + %.3f s (target: + at most 1 s)\n", bench::median(off_s),
                bench::median(over_archive));
    std::printf("same entries in both archives: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}

// The application left alone with five server pages open: five fake servers started
// from their pages, each filling its console (2100 lines at start-up) and then printing
// a log line every second, the last page opened on screen and the other four hidden
// behind it, as after a user opened them one by one. Measures the application's CPU
// time over a window (as a share of one core) and its resident memory at the end. The
// same set-up with servers that print nothing after their start-up lines is run beside
// it, the two alternating over the rounds.
//
//   bench_idle [seconds per window, default 60] [rounds, default 2] [graphs]
//   (with "graphs", the page on screen shows its Graphs tab instead of the console)
//   (offscreen unless QT_QPA_PLATFORM is set; xcb under Xvfb paints as a desktop does)

#include "bench_support.h"
#include "core/base/json_io.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/widgets/log_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace hy;

namespace {

double cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long status_kib(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string k;
    while (in >> k) {
        if (k == key) {
            long v = 0;
            in >> v;
            return v;
        }
    }
    return -1;
}

struct Window {
    double cpu_percent = 0;
    long rss_kib = 0;
    qsizetype console_lines = 0; // what the shown page's console holds at the end
    bool console_right = false;  // it ends with the ring's newest line
};

// One window: five servers started from their pages, then `seconds` of nothing.
Window run(const QString& root, bool printing, double seconds, const QString& tag, bool graphs)
{
    test::TempHome home;
    config::ensure_dirs();
    json_io::Json servers = json_io::Json::array();
    std::vector<test::FakeServerFolder> folders;
    for (int i = 0; i < 5; ++i) {
        const QString id = QStringLiteral("idle%1%2").arg(i).arg(tag);
        const auto srv = test::make_fake_server_folder(QDir(root).filePath(id));
        folders.push_back(srv);
        servers.push_back({{"id", id.toStdString()},
                           {"name", "Server " + std::to_string(i)},
                           {"kind", "vanilla"},
                           {"path", srv.dir.toStdString()},
                           {"port", srv.game_port},
                           {"rcon_port", srv.rcon_port},
                           {"exposure", "playit"},
                           {"ram_gb", 2}});
    }
    json_io::write_json(config::DB_PATH(), json_io::Json{{"servers", servers}});

    message_box::Seam seam;
    auto window = std::make_unique<ui::MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not shown");
    qputenv("HY_FAKE_TICK_MS", printing ? "1000" : "0");
    qputenv("HY_FAKE_FLOOD_LINES", "2100"); // full consoles, as on servers that ran a while
    QString last_id;
    for (const auto& entry : servers) {
        last_id = QString::fromStdString(entry["id"].get<std::string>());
        window->open_server(last_id);
        auto* page = window->page_of(last_id);
        test::wait_until(
            [&] { return test::child<QLabel>(page, "StateBadge")->text().contains(QStringLiteral("OFFLINE")); }, 10000);
        page->power_clicked();
    }
    auto* shown = window->page_of(last_id);
    if (graphs)
        test::child<QTabWidget>(shown, "PageTabs")->setCurrentWidget(test::child<QWidget>(shown, "GraphsTab"));
    // Let start-up settle: every server up and its first lines shown.
    QTest::qWait(8000);

    const double cpu_before = cpu_seconds();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(seconds * 1000))
        QTest::qWait(200);
    Window w;
    w.cpu_percent = (cpu_seconds() - cpu_before) / (double(t.nsecsElapsed()) / 1e9) * 100.0;
    w.rss_kib = status_kib("VmRSS:");
    if (graphs) {
        // The console is brought up to date when its tab is chosen again.
        test::child<QTabWidget>(shown, "PageTabs")->setCurrentIndex(0);
        QTest::qWait(1500);
    }
    // What the shown page shows must be the ring's lines up to the newest one it has
    // seen (the ring may have one or two more by now).
    const QStringList shown_lines =
        test::child<ui::LogView>(shown, "Console")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto ring = runtime::REGISTRY.get(last_id)->log.copy();
    w.console_lines = shown_lines.size();
    const qsizetype end = shown_lines.isEmpty() ? -1 : ring.lastIndexOf(shown_lines.last());
    const qsizetype overlap = qMin(end + 1, shown_lines.size()); // the lines both still hold
    w.console_right =
        end >= 0 && end >= ring.size() - 4 &&
        shown_lines.size() ==
            qMin<qsizetype>(qsizetype(runtime::REGISTRY.get(last_id)->log.total_appended()), ui::LogView::MAX_LINES) &&
        shown_lines.mid(shown_lines.size() - overlap) == ring.mid(end + 1 - overlap, overlap);

    server_stop::stop_all();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const bool graphs = argc > 3 && std::string(argv[3]) == "graphs";
    QTemporaryDir tmp;

    std::vector<double> cpu_print, cpu_quiet, rss_print, rss_quiet;
    bool right = true;
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const bool printing = (side == 0) == (r % 2 == 0);
            const Window w = run(tmp.path(), printing, seconds,
                                 QStringLiteral("r%1%2").arg(r).arg(QLatin1String(printing ? "p" : "s")), graphs);
            std::printf("round %d, %s: CPU %.2f %% of one core, RSS %.1f MiB, console %lld lines%s\n", r,
                        printing ? "printing" : "silent  ", w.cpu_percent, w.rss_kib / 1024.0,
                        static_cast<long long>(w.console_lines), w.console_right ? "" : " (NOT the ring's newest)");
            std::fflush(stdout);
            right = right && w.console_right;
            (printing ? cpu_print : cpu_quiet).push_back(w.cpu_percent);
            (printing ? rss_print : rss_quiet).push_back(w.rss_kib / 1024.0);
        }
    }
    std::printf("5 pages, %.0f s windows, %d rounds, the page on screen showing its %s, medians:\n", seconds, rounds,
                graphs ? "graphs" : "console");
    std::printf(
        "  servers printing a line a second: CPU %.2f %% of one core, RSS %.1f MiB (targets < 2 %%, < 100 MiB)\n",
        bench::median(cpu_print), bench::median(rss_print));
    std::printf("  servers printing nothing:         CPU %.2f %% of one core, RSS %.1f MiB\n", bench::median(cpu_quiet),
                bench::median(rss_quiet));
    std::printf("  peak RSS of the run %.1f MiB\n", status_kib("VmHWM:") / 1024.0);
    return right ? 0 : 1;
}

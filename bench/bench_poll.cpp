// One status poll of a running server on a busy machine: the fake game server started
// through the registry with two players and a full console ring, and waiting processes
// up to about 700 in the process table (30 of them named java). Prints the poll
// thread's CPU time and wall time, and the time the UI thread spends in _apply_update
// when the console is unchanged (an idle server) and when it changed (a redraw).
//
//   bench_poll [processes-in-all] [rounds]

#include "bench_support.h"
#include "core/platform/process_table.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_poll.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/server_detail.h"
#include "ui/widgets/log_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <thread>

using namespace hy;
using bench::median;

namespace {

double thread_cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int total = argc > 1 ? std::atoi(argv[1]) : 700;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;

    test::TempHome home;
    config::ensure_dirs();
    QTemporaryDir tmp;

    // The server: two players, a console ring filled to its 2000 lines.
    const auto srv = test::make_fake_server_folder(tmp.filePath(QStringLiteral("servers/bench")));
    runtime::RunningServerPtr row;
    {
        test::ScopedEnv env({QStringLiteral("HY_FAKE_PLAYERS=Alex,Steve"), QStringLiteral("HY_FAKE_FLOOD_LINES=2500"),
                             QStringLiteral("HY_FAKE_LIFETIME=600")});
        row = runtime::REGISTRY.start(QStringLiteral("bench"), QStringLiteral("vanilla"), srv.dir, 2);
    }
    if (!test::wait_until([&] { return test::port_answers(srv.rcon_port) && row->log.size() == 2000; }, 20000)) {
        std::fprintf(stderr, "the fake server did not come up\n");
        return 1;
    }

    // Waiting processes until the table holds about `total`.
    const std::string java = tmp.filePath(QStringLiteral("java")).toStdString();
    const std::string other = tmp.filePath(QStringLiteral("worker")).toStdString();
    for (const auto& copy : {java, other}) {
        QFile::copy(QStringLiteral(HY_SLEEPER_PATH), QString::fromStdString(copy));
        QFile::setPermissions(QString::fromStdString(copy), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("HY_SLEEPER_SECONDS", "600");
    std::vector<pid_t> children;
    const int extra = std::max(0, total - int(platform::list_pids().size()));
    for (int i = 0; i < extra; ++i) {
        const std::string folder = tmp.filePath(QStringLiteral("others/srv%1").arg(i)).toStdString();
        children.push_back(bench::spawn(i < 30 ? java : other, {"-Xmx2G", "-jar", folder + "/server.jar", "nogui"}));
    }
    usleep(300 * 1000);
    std::printf("process table: %zu processes (%d started here)\n", platform::list_pids().size(), extra);

    server_poll::PollTarget target;
    target.server_dir = srv.dir;
    target.port = srv.game_port;
    target.rcon_port = srv.rcon_port;
    target.server_id = QStringLiteral("bench");
    target.rcon_password = srv.password;

    // The poll, each on a fresh thread as the page runs it.
    std::vector<double> cpu, wall, scan;
    server_poll::StatusSnapshot last;
    for (int r = 0; r < rounds; ++r) {
        std::thread([&] {
            QElapsedTimer t;
            t.start();
            const double c0 = thread_cpu_ms();
            last = server_poll::poll(target);
            cpu.push_back(thread_cpu_ms() - c0);
            wall.push_back(double(t.nsecsElapsed()) / 1e6);
            const double s0 = thread_cpu_ms();
            (void)launch::find_server_proc(srv.dir);
            scan.push_back(thread_cpu_ms() - s0);
        }).join();
    }
    if (!last.proc.value_or(false) || last.names.size() != 2 || last.log.size() != 2000) {
        std::fprintf(stderr, "the poll did not see the server\n");
        return 1;
    }
    std::printf("poll thread: CPU %.2f ms, wall %.2f ms (median of %d); process discovery alone: CPU %.2f ms\n",
                median(cpu), median(wall), rounds, median(scan));

    // _apply_update on the UI thread, with the page's own clock stopped.
    json_io::write_json(config::DB_PATH(),
                        json_io::Json{{"servers", json_io::Json::array({{{"id", "bench"},
                                                                         {"name", "Bench"},
                                                                         {"kind", "vanilla"},
                                                                         {"path", srv.dir.toStdString()},
                                                                         {"port", srv.game_port},
                                                                         {"rcon_port", srv.rcon_port},
                                                                         {"exposure", "playit"}}})}});
    ui::ServerDetail page(QStringLiteral("bench"));
    page.resize(1100, 750);
    page.show();
    page.findChild<QTimer*>(QStringLiteral("PollTimer"))->stop();
    test::wait_until([&] { return !page.poll_in_flight(); });

    // What polls hand the page now: the lines after those it shows. Beside it, the
    // landed form: the whole ring copied, compared and the console rebuilt (a snapshot
    // without ring numbering still takes that path).
    const auto numbered = [&](QStringList lines, std::uint64_t first) {
        auto c = last;
        c.log = std::move(lines);
        c.log_first = first;
        c.log_end = first + std::uint64_t(c.log.size());
        return c;
    };
    const std::uint64_t end = last.log_end;
    const QString new_line = QStringLiteral("[12:00:00] [Server thread/INFO]: one more line");
    QStringList shifted_lines(last.log.begin(), last.log.end());
    shifted_lines.removeFirst();
    shifted_lines.append(new_line);
    const auto whole = [&](const QStringList& lines) {
        auto c = last;
        c.log = QStringList(lines.begin(), lines.end()); // a list of its own, as each poll made
        c.log_ring = 0;
        return c;
    };
    std::vector<double> same, appended, rebuilt, ratios;
    for (int r = 0; r < rounds; ++r) {
        double a = 0, b = 0;
        const auto run_append = [&] {
            page._apply_update(numbered(last.log, 0)); // the console as it was
            QCoreApplication::processEvents();
            const auto nothing = numbered({}, end), one = numbered({new_line}, end);
            QElapsedTimer t;
            t.start();
            page._apply_update(nothing); // nothing new in the console
            same.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            page._apply_update(one);
            a = double(t.nsecsElapsed()) / 1e6;
            if (test::child<ui::LogView>(&page, "Console")->document()->lastBlock().previous().text() != new_line)
                std::exit((std::fprintf(stderr, "the new line is not shown\n"), 1));
            QCoreApplication::processEvents();
        };
        const auto run_rebuild = [&] {
            page._apply_update(whole(last.log));
            QCoreApplication::processEvents();
            const auto next = whole(shifted_lines);
            QElapsedTimer t;
            t.start();
            page._apply_update(next);
            b = double(t.nsecsElapsed()) / 1e6;
            if (test::child<ui::LogView>(&page, "Console")->document()->lastBlock().previous().text() != new_line)
                std::exit((std::fprintf(stderr, "the new line is not shown\n"), 1));
            QCoreApplication::processEvents();
        };
        if (r % 2 == 0) {
            run_append();
            run_rebuild();
        } else {
            run_rebuild();
            run_append();
        }
        appended.push_back(a);
        rebuilt.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf("_apply_update on the UI thread (medians of %d, alternating):\n", rounds);
    std::printf("  console unchanged                       %7.3f ms\n", median(same));
    std::printf("  one new line, appended                  %7.3f ms (target < 2 ms)\n", median(appended));
    std::printf("  one new line, whole ring compared and rebuilt (before) %7.3f ms\n", median(rebuilt));
    std::printf("  ratio                                   %7.4f\n", median(ratios));

    for (const pid_t pid : children)
        kill(pid, SIGKILL);
    for (const pid_t pid : children)
        waitpid(pid, nullptr, 0);
    server_stop::stop_and_drop(QStringLiteral("bench"), srv.dir);
    return 0;
}

// Process discovery on a busy machine: find_server_proc next to `pgrep -f FOLDER` on
// the same process table (about 600 extra processes, 30 of them named java), and the
// time to build a home grid of 30 cards, each of which scans the table once.
//
//   bench_process_scan [extra-processes] [java-processes] [rounds]

#include "bench_support.h"
#include "core/launch.h"
#include "ui/server_grid.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

using bench::median;
using bench::spawn;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int extra = argc > 1 ? std::atoi(argv[1]) : 600;
    const int javas = argc > 2 ? std::atoi(argv[2]) : 30;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 40;

    QTemporaryDir tmp;
    const std::string java = (tmp.path() + QStringLiteral("/java")).toStdString();
    const std::string other = (tmp.path() + QStringLiteral("/worker")).toStdString();
    QFile::copy(QStringLiteral(HY_SLEEPER_PATH), QString::fromStdString(java));
    QFile::copy(QStringLiteral(HY_SLEEPER_PATH), QString::fromStdString(other));
    QFile::setPermissions(QString::fromStdString(java), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(QString::fromStdString(other), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HY_SLEEPER_SECONDS", "600");

    std::vector<pid_t> children;
    std::vector<QString> folders;
    for (int i = 0; i < extra; ++i) {
        const bool is_java = i < javas;
        const QString folder = tmp.path() + QStringLiteral("/servers/srv%1").arg(i, 4, 10, QLatin1Char('0'));
        if (is_java)
            folders.push_back(folder);
        const std::vector<std::string> args = {"-Xms2G", "-Xmx4G", "-jar", (folder + QStringLiteral("/server.jar")).toStdString(),
                                               "nogui"};
        children.push_back(spawn(is_java ? java : other, args));
    }
    usleep(300 * 1000);
    const QString target = folders[folders.size() / 2];
    std::printf("process table: %zu processes in all, %d extra, %d named java\n", hy::platform::list_pids().size(),
                extra, javas);

    // find_server_proc, in this process.
    std::vector<double> ours;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const auto p = hy::launch::find_server_proc(target);
        ours.push_back(t.nsecsElapsed() / 1e6);
        if (!p) {
            std::fprintf(stderr, "target not found\n");
            return 1;
        }
    }

    // pgrep -f FOLDER, as a user would run it.
    std::vector<double> pgrep;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const pid_t pid = spawn("/usr/bin/pgrep", {"-f", target.toStdString()}, true);
        int status = 0;
        waitpid(pid, &status, 0);
        pgrep.push_back(t.nsecsElapsed() / 1e6);
    }
    const double o = median(ours), g = median(pgrep);
    std::printf("find_server_proc: %.3f ms   pgrep -f: %.3f ms   ratio %.3f (target <= 0.2)\n", o, g, o / g);

    // A home grid of 30 cards, each scanning the table once.
    QWidget window;
    window.setStyleSheet(hy::theme::DARK_QSS);
    auto* grid = new hy::ui::ServerGrid(&window);
    window.resize(1100, 750);
    window.show();
    std::vector<hy::server_manager::ServerEntry> entries;
    for (int i = 0; i < 30; ++i) {
        const QString folder = i < int(folders.size()) ? folders[i] : tmp.path() + QStringLiteral("/none%1").arg(i);
        entries.push_back({{"id", "id" + std::to_string(i)},
                           {"name", "Server " + std::to_string(i)},
                           {"kind", "vanilla"},
                           {"path", folder.toStdString()}});
    }
    std::vector<double> builds;
    for (int r = 0; r < 7; ++r) {
        QElapsedTimer t;
        t.start();
        grid->set_servers(entries);
        QCoreApplication::processEvents();
        builds.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("home grid of 30 cards: %.1f ms (median of %zu builds)\n", median(builds), builds.size());

    for (const pid_t pid : children)
        kill(pid, SIGKILL);
    for (const pid_t pid : children)
        waitpid(pid, nullptr, 0);
    return 0;
}

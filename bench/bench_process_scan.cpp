// Process discovery on a busy machine: find_server_proc next to `pgrep -f FOLDER` on
// the same process table (about 600 extra processes, 30 of them named java), and the
// home grid: 30 cards built and painted next to an empty home built and painted, in
// alternating order, with the 30 per-card scans the grid made before for comparison.
// The cards must show what a search per card finds.
//
//   bench_process_scan [extra-processes] [java-processes] [rounds]

#include "bench_support.h"
#include "core/run/launch.h"
#include "ui/server_grid.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

using bench::median;
using bench::spawn;

// Starts the sleeping processes first and leaves them running until the end, so that the searches,
// pgrep and the grid are measured against the same crowd. The exit code is 1 when the target is
// not found or the grid shows a wrong status. A missed time target is just printed.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int extra = argc > 1 ? std::atoi(argv[1]) : 600;
    const int javas = argc > 2 ? std::atoi(argv[2]) : 30;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 40;

    QTemporaryDir tmp;
    // One sleeper binary is copied under two names, so that part of the table carries the name
    // java and the rest does not.
    const std::string java = (tmp.path() + QStringLiteral("/java")).toStdString();
    const std::string other = (tmp.path() + QStringLiteral("/worker")).toStdString();
    QFile::copy(QStringLiteral(HY_SLEEPER_PATH), QString::fromStdString(java));
    QFile::copy(QStringLiteral(HY_SLEEPER_PATH), QString::fromStdString(other));
    QFile::setPermissions(QString::fromStdString(java), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(QString::fromStdString(other), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Has to come before the spawn loop: a process gets its environment when it starts.
    qputenv("HY_SLEEPER_SECONDS", "600");

    std::vector<pid_t> children;
    std::vector<QString> folders;
    for (int i = 0; i < extra; ++i) {
        // The first `javas` indices become java processes, and `folders` collects just those, so
        // folders[i] belongs to srv i. With the defaults these are srv0000 to srv0029; the other
        // 570 are workers with the same form of command line.
        const bool is_java = i < javas;
        // The padding keeps one folder name from being the beginning of another. pgrep -f matches
        // any part of a command line, so an unpadded srv1 would also match srv10.
        const QString folder = tmp.path() + QStringLiteral("/servers/srv%1").arg(i, 4, 10, QLatin1Char('0'));
        if (is_java)
            folders.push_back(folder);
        const std::vector<std::string> args = {"-Xms2G", "-Xmx4G", "-jar",
                                               (folder + QStringLiteral("/server.jar")).toStdString(), "nogui"};
        children.push_back(spawn(is_java ? java : other, args));
    }
    usleep(300 * 1000);
    // Takes a folder from the middle: of 30 java folders index 15, srv0015.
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
        // A search without a result ends the run, because its time would say nothing about finding
        // a server.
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
        // Waiting here makes the sample cover pgrep's start, scan and exit, not just the launch.
        // It also reaps the process before the next round.
        waitpid(pid, &status, 0);
        pgrep.push_back(t.nsecsElapsed() / 1e6);
    }
    const double o = median(ours), g = median(pgrep);
    std::printf("find_server_proc: %.3f ms   pgrep -f: %.3f ms   ratio %.3f (target <= 0.2)\n", o, g, o / g);

    // A home grid of 30 cards, each scanning the table once.
    QWidget window;
    window.setStyleSheet(hy::theme::dark_qss());
    auto* grid = new hy::ui::ServerGrid(&window);
    window.resize(1100, 750);
    window.show();
    std::vector<hy::server_manager::ServerEntry> entries;
    for (int i = 0; i < 30; ++i) {
        // With fewer than 30 java folders the remaining cards get folders that none of the started
        // processes names. With 10 java processes, cards 10 to 29 are such cards.
        const QString folder = i < int(folders.size()) ? folders[i] : tmp.path() + QStringLiteral("/none%1").arg(i);
        entries.push_back({{"id", "id" + std::to_string(i)},
                           {"name", "Server " + std::to_string(i)},
                           {"kind", "vanilla"},
                           {"path", folder.toStdString()}});
    }
    // Each card's status as a search of its own finds it: what the grid must show.
    std::vector<double> per_card;
    std::vector<bool> expected;
    for (int r = 0; r < 5; ++r) {
        // Cleared on every pass, so `expected` ends with one status per entry, in the order of
        // `entries`. shown_right relies on that index.
        expected.clear();
        QElapsedTimer t;
        t.start();
        for (const auto& e : entries)
            expected.push_back(hy::ui::ServerCard::_check_running(e));
        per_card.push_back(t.nsecsElapsed() / 1e6);
    }

    // Compares the visible cards with `expected`. The final count matters too: without it, a grid
    // that shows no cards at all would pass.
    const auto shown_right = [&] {
        const auto cards = grid->findChild<QWidget*>(QStringLiteral("GridCards"))->findChildren<hy::ui::ServerCard*>();
        int checked = 0;
        for (const auto* card : cards) {
            if (card->isHidden())
                continue; // an old card waiting for deletion
            const auto id = hy::json_io::text(card->entry(), "id");
            // The number after "id" is the index of the entry: "id7" gives 7, so the order in
            // which findChildren returns the cards does not matter.
            const int i = id.mid(2).toInt();
            const bool online =
                card->findChild<QLabel*>(QStringLiteral("CardStatus"))->text().contains(QStringLiteral("ONLINE"));
            if (online != expected[size_t(i)])
                return false;
            ++checked;
        }
        if (checked != int(entries.size()))
            std::fprintf(stderr, "%d cards checked of %zu\n", checked, entries.size());
        return checked == int(entries.size());
    };
    bool wrong = false;

    std::vector<double> full, empty, diffs;
    for (int r = 0; r < 9; ++r) {
        double a = 0, b = 0;
        const auto run_full = [&] {
            QElapsedTimer t;
            t.start();
            grid->set_servers(entries);
            QCoreApplication::processEvents(); // cards added to a shown layout are shown from the event loop
            window.repaint();
            a = t.nsecsElapsed() / 1e6;
            // Checked after `a` is taken, so the widget lookups are not part of the time. One bad
            // round sets `wrong` for good.
            if (!shown_right())
                wrong = true;
        };
        const auto run_empty = [&] {
            QElapsedTimer t;
            t.start();
            grid->set_servers({});
            QCoreApplication::processEvents();
            window.repaint();
            b = t.nsecsElapsed() / 1e6;
        };
        if (r % 2 == 0) {
            run_full();
            // processEvents leaves deferred deletions alone, so they are flushed by hand. This
            // happens between the timed parts; otherwise cards replaced by one side would still
            // exist while the other is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            run_empty();
        } else {
            run_empty();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            run_full();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        full.push_back(a);
        empty.push_back(b);
        // Subtracting within a round leaves the cost of the cards themselves: 60 ms full and 10 ms
        // empty give 50 ms. Both values come from neighbouring moments, so slow changes in machine
        // load largely cancel out.
        diffs.push_back(a - b);
    }
    std::printf("home of 30 cards, built and painted: %.1f ms; empty home: %.1f ms; "
                "difference %.1f ms (median of per-round differences; target <= 100 ms)\n",
                median(full), median(empty), median(diffs));
    std::printf("the 30 scans of one per card, as the grid made them before: %.1f ms\n", median(per_card));
    if (wrong)
        std::fprintf(stderr, "the grid showed another status than a search per card\n");

    // All are signalled before the first wait, so they can end side by side, and the second loop
    // reaps them.
    for (const pid_t pid : children)
        kill(pid, SIGKILL);
    for (const pid_t pid : children)
        waitpid(pid, nullptr, 0);
    return wrong ? 1 : 0;
}

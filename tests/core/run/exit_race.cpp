// Started by test_runtime: starts a flooding server through REGISTRY and a poll-like
// thread that keeps copying its ring, then quits the event loop at once, so that the
// process ends while the console reader and the poll are both busy.
//   exit_race quick|return <server folder>
// "quick" ends as the application's main does; "return" returns from main and so runs
// every static destructor with the threads still going. Prints the server's pid.

#include "core/run/runtime.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QCoreApplication app(argc, argv);
    using hy::runtime::REGISTRY;
    const auto row =
        REGISTRY.start(QStringLiteral("race"), QStringLiteral("vanilla"), QString::fromLocal8Bit(argv[2]), 2);
    std::printf("%u\n", row->popen->pid());
    std::fflush(stdout);
    std::thread([] {
        for (;;) {
            if (const auto r = REGISTRY.get(QStringLiteral("race")))
                (void)r->log.copy();
        }
    }).detach();
    // At once, or a little later so that the flood is under way.
    QTimer::singleShot(QRandomGenerator::global()->bounded(40), &app, &QCoreApplication::quit);
    const int code = app.exec();
    if (std::strcmp(argv[1], "quick") == 0)
        std::quick_exit(code);
    return code;
}

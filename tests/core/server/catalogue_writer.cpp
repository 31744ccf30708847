// A second process for the catalogue's lock tests. HOME chooses the catalogue.
//   hy_catalogue_writer create N PREFIX   creates N servers named PREFIX-0 .. PREFIX-(N-1)
//   hy_catalogue_writer hold              takes the catalogue's lock, prints "locked" and
//                                         waits to be killed
#include "core/server/config.h"
#include "core/server/server_manager.h"

#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>
#include <exception>
#include <thread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args[1] == QLatin1String("create")) {
            const int n = args[2].toInt();
            for (int i = 0; i < n; ++i)
                hy::server_manager::create_server_entry(QStringLiteral("%1-%2").arg(args[3]).arg(i),
                                                        QStringLiteral("vanilla"));
            return 0;
        }
        if (args.size() == 2 && args[1] == QLatin1String("hold")) {
            hy::config::ensure_dirs();
            QLockFile lock(hy::config::DB_PATH() + QStringLiteral(".lock"));
            if (!lock.tryLock(5000))
                return 3;
            std::puts("locked");
            std::fflush(stdout);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: hy_catalogue_writer create N PREFIX | hold\n");
    return 2;
}

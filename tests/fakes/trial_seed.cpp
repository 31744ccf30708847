// Puts one installed vanilla server into a trial home folder without the creation
// flow: a catalogue entry, then the vanilla installer against the services of
// hy_trial_services (their HEARTHYARD_* settings must be in the environment). Not a
// test. With a port, the game port is that one and RCON the next one, so that a trial
// does not collide with a server already running on the default ports.
//
//   HOME=<trial home> hy_trial_seed NAME [playit|portforward] [PORT]

#include "core/base/error.h"
#include "core/base/text_io.h"
#include "core/installers/vanilla.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>

using namespace hy;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: hy_trial_seed NAME [playit|portforward] [PORT]\n", stderr);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString exposure = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("playit");
    const int port = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    try {
        auto entry = server_manager::create_server_entry(name, QStringLiteral("vanilla"));
        entry["exposure"] = exposure.toStdString();
        entry["ram_gb"] = 2;
        entry["restart_on_crash"] = true; // as the creation flow makes every new server
        const QString dir = json_io::text(entry, "path");
        installers::vanilla::install_vanilla(dir, 2, true, std::nullopt, [](const installers::Progress& p) {
            std::printf("%3.0f%%  %s\n", p.fraction * 100, qPrintable(p.detail));
        });
        if (port > 0) {
            const QString props_path = QDir(dir).filePath(QStringLiteral("server.properties"));
            QString props = text_io::read_text_lossy(props_path);
            props.replace(QRegularExpression(QStringLiteral("(?m)^server-port=.*$")),
                          QStringLiteral("server-port=%1").arg(port));
            props.replace(QRegularExpression(QStringLiteral("(?m)^rcon\\.port=.*$")),
                          QStringLiteral("rcon.port=%1").arg(port + 1));
            text_io::write_text(props_path, text_io::normalize_line_breaks(props), text_io::Access::OwnerOnly);
            entry["port"] = port;
            entry["rcon_port"] = port + 1;
        }
        server_manager::update_server(entry);
        std::printf("%s: %s\n", qPrintable(json_io::text(entry, "id")), qPrintable(QDir::toNativeSeparators(dir)));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(error_text(e)));
        return 1;
    }
}

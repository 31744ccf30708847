#include "core/startup/command_line.h"

#include "core/base/i18n.h"
#include "core/base/log.h"

#include <QDir>

namespace hy::command_line {

QString version_text() { return QStringLiteral("Hearthyard " HY_VERSION "\n"); }

QString help_text()
{
    return i18n::tr("command_line", "Usage: hearthyard [OPTION]\n"
                                    "Create, run and look after Minecraft Java Edition servers on this computer.\n"
                                    "\n"
                                    "  -h, --help     show this help and exit\n"
                                    "  -v, --version  show the version and exit\n"
                                    "\n"
                                    "Starting Hearthyard while it runs shows the window already open.\n"
                                    "Its servers and their list are kept in ~/.hearthyard.\n"
                                    "Its log, to attach to a bug report, is %1\n")
        .arg(QDir::toNativeSeparators(log::log_path()));
}

Decision decide(const QStringList& args)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {false, help_text()};
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return {false, version_text()};
    }
    return {};
}

} // namespace hy::command_line

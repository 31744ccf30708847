#include "core/run/launcher_watch.h"

#include "core/base/i18n.h"

namespace hy::launcher_watch {

bool offers_stop(const server_poll::StatusSnapshot& s)
{
    return s.proc.value_or(false) || (s.launcher_pid && !s.launcher_exit);
}

std::optional<QString> ended_script_text(const server_poll::StatusSnapshot& s, bool java_seen)
{
    if (!s.launcher_exit || s.proc.value_or(false))
        return std::nullopt;
    const int code = *s.launcher_exit;
    if (java_seen && code == 0)
        return std::nullopt;
    const QString text =
        java_seen ? i18n::tr("launcher_watch", "The start script ended with exit code %1.")
                  : i18n::tr("launcher_watch", "The start script ended with exit code %1 before the server started.");
    return text.arg(code) + QLatin1Char('\n') + QLatin1Char('\n') +
           i18n::tr("launcher_watch", "Its last lines are in the console.");
}

} // namespace hy::launcher_watch

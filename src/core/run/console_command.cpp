#include "core/run/console_command.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/run/launch.h"
#include "core/server/server_properties.h"

namespace hy::console_command {

std::optional<QString> prepare(const QString& typed)
{
    QString c = typed.trimmed();
    if (c.startsWith(QLatin1Char('/')))
        c = c.mid(1).trimmed();
    if (c.isEmpty())
        return std::nullopt;
    return c;
}

std::optional<QString> refusal(const Conditions& c)
{
    if (!c.running)
        return i18n::tr("console_command", "The server is not running. Start it to send commands.");
    if (!c.rcon_enabled)
        return i18n::tr("console_command",
                        "RCON is not enabled in server.properties (enable-rcon=true), so commands cannot be sent.");
    if (!c.has_password)
        return i18n::tr("console_command",
                        "No RCON password: rcon_password.txt in the server folder is missing or empty.");
    return std::nullopt;
}

QString failure_text(const rcon::RconError& error, int rcon_port)
{
    using Kind = rcon::RconError::Kind;
    switch (error.kind()) {
    case Kind::Unreachable:
        return i18n::tr("console_command", "RCON is not reachable on port %1. The server may still be starting, or "
                                           "rcon.port in server.properties is another port.")
            .arg(rcon_port);
    case Kind::WrongPassword:
        return i18n::tr("console_command", "Wrong RCON password: rcon_password.txt does not match rcon.password in "
                                           "server.properties.");
    case Kind::TimedOut:
        return i18n::tr("console_command", "No answer from the server within %1 s.")
            .arg(rcon::RconError::seconds_text(error.waited()));
    case Kind::Other: break;
    }
    // The component's own words say what broke.
    return i18n::tr("console_command", "The command could not be sent.") + QLatin1Char(' ') + error.message();
}

Outcome send(const Target& t) noexcept
{
    try {
        Conditions c;
        try {
            const auto proc = launch::find_server_proc(t.server_dir);
            c.running = proc && proc->is_running();
        } catch (...) {
            log::dropped(log::run(), "process discovery for a console command");
            c.running = false;
        }
        c.has_password = t.password.has_value() && !t.password->isEmpty();
        try {
            c.rcon_enabled = server_properties::read_prop_bool(server_properties::props_path(t.server_dir),
                                                               QStringLiteral("enable-rcon"), false);
        } catch (...) {
            log::dropped(log::run(), "reading enable-rcon for a console command");
            c.rcon_enabled = false; // unreadable: as if the key were missing
        }
        if (const auto why = refusal(c))
            return {false, *why};
        try {
            const auto reply =
                rcon::exchange(QStringLiteral("127.0.0.1"), t.rcon_port, *t.password, t.command, t.timeouts);
            if (!reply.cut_off)
                return {true, reply.text};
            const QString note =
                i18n::tr("console_command", "(The reply was cut off: the connection broke before it ended.)");
            return {true, reply.text.isEmpty() ? note : reply.text + QLatin1Char('\n') + note};
        } catch (const rcon::RconError& e) {
            return {false, failure_text(e, t.rcon_port)};
        } catch (const std::exception& e) {
            return {false, error_text(e)};
        }
    } catch (...) {
        log::dropped(log::run(), "sending a console command");
        return {false, {}}; // out of memory
    }
}

} // namespace hy::console_command

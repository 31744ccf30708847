#include "core/net/net.h"

#include "core/base/i18n.h"
#include "core/base/log.h"

#include <QStringList>

#include <set>

namespace hy::net {

std::vector<Listener> find_listeners(int port)
{
    try {
        if (port < 0 || port > 65535)
            return {};
        if (const auto table = platform::read_socket_table(static_cast<std::uint16_t>(port)))
            return find_listeners(*table, port);
    } catch (...) {
        log::dropped(log::net(), "reading the socket table");
        // The table could not be read: the port counts as free.
    }
    return {};
}

std::vector<Listener> find_listeners(const std::vector<platform::SocketEntry>& table, int port)
{
    std::vector<Listener> out;
    try {
        std::set<platform::Pid> met;
        bool unseen_owner_listed = false;
        for (const auto& socket : table) {
            try {
                if (socket.local_address.empty() || int(socket.local_port) != port)
                    continue;
                if (socket.state != platform::SocketState::Listen)
                    continue;
                // Someone listens, even when this user cannot see who.
                if (!socket.owner || *socket.owner == 0) {
                    if (!unseen_owner_listed)
                        out.push_back({std::nullopt, std::nullopt, QStringLiteral("?")});
                    unseen_owner_listed = true;
                    continue;
                }
                const platform::Pid pid = *socket.owner;
                if (!met.insert(pid).second)
                    continue;
                auto proc = platform::Process::open(pid);
                if (!proc)
                    continue; // ended in the meantime
                const auto name = proc->name();
                out.push_back({pid, std::move(proc), name ? QString::fromStdString(*name) : QString()});
            } catch (...) {
                log::dropped(log::net(), "looking at a listening socket's process");
                // This socket is passed over; the others still count.
            }
        }
    } catch (...) {
        log::dropped(log::net(), "listing a port's listeners");
        // Out of memory: what was found so far.
    }
    return out;
}

bool is_port_free(int port) { return find_listeners(port).empty(); }

QString listener_line(const Listener& l)
{
    QString line = QStringLiteral("PID ") + (l.pid ? QString::number(*l.pid) : QStringLiteral("?"));
    if (l.pid && !l.name.isEmpty())
        line += QStringLiteral(" (%1)").arg(l.name);
    return line;
}

QString port_in_use_text(int port, const std::vector<Listener>& listeners)
{
    QStringList lines{i18n::tr("net", "I cannot start because port %1 is already in use.").arg(port), QString(),
                      i18n::tr("net", "Listening processes:")};
    for (const auto& l : listeners)
        lines.append(QStringLiteral("- ") + listener_line(l));
    lines << QString() << i18n::tr("net", "Solution: stop the other server or change the port.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace hy::net

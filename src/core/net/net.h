#pragma once

#include "core/platform/process_table.h"
#include "core/platform/socket_table.h"

#include <QString>

#include <optional>
#include <vector>

// Which processes listen on a port, checked before a server is started on it.
namespace hy::net {

struct Listener {
    // The listening process; none (and no pid) when its owner cannot be seen, as for
    // a process of another user.
    std::optional<platform::Pid> pid;
    std::optional<platform::Process> process;
    // The executable's name; empty when it cannot be read, "?" when the owner
    // cannot be seen.
    QString name;
};

// The processes with a TCP socket listening on `port` (any local address, IPv4 or
// IPv6), each once, in the order of their sockets in the system's table; at most one
// entry for the listeners whose owner cannot be seen. Never fails: an unreadable
// socket table gives an empty list.
std::vector<Listener> find_listeners(int port);
// The same from a socket table already read.
std::vector<Listener> find_listeners(const std::vector<platform::SocketEntry>& table, int port);

// "PID <pid> (<name>)" of one listener; "PID ?" for an owner that cannot be seen.
QString listener_line(const Listener& listener);

// What the user is told when a start finds `port` taken: the port, one line per
// listener ("- PID <pid> (<name>)", "?" for an owner that cannot be seen) and what to
// do about it.
QString port_in_use_text(int port, const std::vector<Listener>& listeners);

// True exactly when find_listeners(port) is empty.
bool is_port_free(int port);

} // namespace hy::net

#pragma once

// The computer's table of internet sockets (IPv4 and IPv6, TCP and UDP), each with
// its local end, its state and the process that owns it. Plain standard C++ (no Qt).

#include "core/platform/process_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hy::platform {

enum class SocketProtocol { Tcp, Udp };

enum class SocketState {
    Listen,
    Established,
    Other,     // any other TCP state (SYN_SENT, TIME_WAIT, CLOSE_WAIT, ...)
    Stateless, // UDP sockets have no state
};

struct SocketEntry {
    SocketProtocol protocol = SocketProtocol::Tcp;
    bool ipv6 = false;
    std::string local_address; // numeric: "127.0.0.1", "::", "::ffff:127.0.0.1"
    std::uint16_t local_port = 0;
    SocketState state = SocketState::Other;
    // The owning process; none when it cannot be seen (a process of another user).
    std::optional<Pid> owner;
};

// Every socket, TCP before UDP and IPv4 before IPv6 within each, in the system's own
// order. nullopt when the table cannot be read at all. With `owners_on_port`, owners
// are looked up only for the sockets on that local port (where finding an owner means
// looking through every process's descriptors, asking about one port costs far less);
// the others then have none.
std::optional<std::vector<SocketEntry>> read_socket_table(std::optional<std::uint16_t> owners_on_port = std::nullopt);

} // namespace hy::platform

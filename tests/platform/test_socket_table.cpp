// The socket table against sockets this test opens: listeners on IPv4 and IPv6, a
// UDP socket and a connection, all on one loopback port.

#include <doctest/doctest.h>

#include "core/platform/socket_table.h"
#include "test_os.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace hy::platform;
using hy::test_os::Socket;

namespace {

std::vector<SocketEntry> on_port(std::uint16_t port)
{
    const auto table = read_socket_table();
    REQUIRE(table);
    std::vector<SocketEntry> out;
    std::copy_if(table->begin(), table->end(), std::back_inserter(out), [&](const SocketEntry& e) { return e.local_port == port; });
    return out;
}

} // namespace

TEST_CASE("listeners, a UDP socket and a connection on one port, with their owner")
{
    Socket v4(false, Socket::Type::Tcp);
    const std::uint16_t port = v4.bind_loopback();
    v4.listen();
    Socket v6(true, Socket::Type::Tcp);
    v6.bind_loopback(port);
    v6.listen();
    Socket udp(false, Socket::Type::Udp);
    udp.bind_loopback(port);

    // A connection to the IPv4 listener: its accepted end has the same local port but
    // is not listening.
    Socket client(false, Socket::Type::Tcp);
    client.connect_loopback(port);
    Socket accepted = v4.accept();

    // Wine keeps sockets in its server process and reports no owner for any of them.
    const bool owners_known = !hy::test_os::under_wine();
    const auto entries = on_port(port);
    int listen4 = 0, listen6 = 0, udp4 = 0, established = 0;
    for (const auto& e : entries) {
        if (owners_known)
            CHECK(e.owner == current_pid());
        if (e.protocol == SocketProtocol::Udp) {
            CHECK(e.state == SocketState::Stateless);
            CHECK(e.local_address == "127.0.0.1");
            ++udp4;
        } else if (e.state == SocketState::Listen) {
            CHECK(e.local_address == (e.ipv6 ? "::1" : "127.0.0.1"));
            ++(e.ipv6 ? listen6 : listen4);
        } else if (e.state == SocketState::Established) {
            ++established;
        }
    }
    CHECK(listen4 == 1);
    CHECK(listen6 == 1);
    CHECK(udp4 == 1);
    CHECK(established == 1); // the accepted end; the client's own port differs
}

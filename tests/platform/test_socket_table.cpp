// The socket table against sockets this test opens: listeners on IPv4 and IPv6, a
// UDP socket and a connection, all on one loopback port.

#include <doctest/doctest.h>

#include "core/platform/socket_table.h"
#include "test_os.h"

#include <chrono>
#include <thread>

using namespace hy::platform;
using hy::test_os::Socket;
using namespace std::chrono_literals;

namespace {

struct Counts {
    int listen4 = 0, listen6 = 0, udp4 = 0, established = 0;
    bool operator==(const Counts&) const = default;
};

// The sockets on `port`, counted by kind, each checked on the way. The table is a
// snapshot that Wine now and then takes without some rows: read it again until the
// counts are the expected ones, for at most two seconds.
Counts count_on_port(std::uint16_t port, const Counts& expected)
{
    // Wine keeps sockets in its server process and reports no owner for any of them.
    const bool owners_known = !hy::test_os::under_wine();
    Counts c;
    const auto until = std::chrono::steady_clock::now() + 2s;
    do {
        const auto table = read_socket_table();
        REQUIRE(table);
        c = {};
        for (const auto& e : *table) {
            if (e.local_port != port)
                continue;
            if (owners_known)
                CHECK(e.owner == current_pid());
            if (e.protocol == SocketProtocol::Udp) {
                CHECK(e.state == SocketState::Stateless);
                CHECK(e.local_address == "127.0.0.1");
                ++c.udp4;
            } else if (e.state == SocketState::Listen) {
                CHECK(e.local_address == (e.ipv6 ? "::1" : "127.0.0.1"));
                ++(e.ipv6 ? c.listen6 : c.listen4);
            } else if (e.state == SocketState::Established) {
                ++c.established;
            }
        }
        if (c == expected)
            break;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < until);
    return c;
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

    // The accepted end is the one established socket: the client's own port differs.
    const Counts expected{1, 1, 1, 1};
    const Counts c = count_on_port(port, expected);
    CHECK(c.listen4 == 1);
    CHECK(c.listen6 == 1);
    CHECK(c.udp4 == 1);
    CHECK(c.established == 1);
}

TEST_CASE("owners asked for one port: that port's sockets have theirs")
{
    Socket wanted(false, Socket::Type::Tcp);
    const std::uint16_t port = wanted.bind_loopback();
    wanted.listen();
    Socket other(false, Socket::Type::Tcp);
    const std::uint16_t other_port = other.bind_loopback();
    other.listen();

    const bool owners_known = !hy::test_os::under_wine();
    bool seen = false, other_seen = false;
    const auto until = std::chrono::steady_clock::now() + 2s;
    do {
        const auto table = read_socket_table(port);
        REQUIRE(table);
        for (const auto& e : *table) {
            if (e.state != SocketState::Listen)
                continue;
            if (e.local_port == port) {
                seen = true;
                if (owners_known)
                    CHECK(e.owner == current_pid());
            } else if (e.local_port == other_port) {
                other_seen = true;
#ifndef _WIN32
                CHECK(!e.owner); // not looked up: that is what asking for one port saves
#endif
            }
        }
        if (seen && other_seen)
            break;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < until);
    CHECK(seen);
    CHECK(other_seen);
}

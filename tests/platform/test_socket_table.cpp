// The socket table against sockets this test opens: listeners on IPv4 and IPv6, a
// UDP socket and a connection, all on loopback.

#include <doctest/doctest.h>

#include "core/platform/socket_table.h"

#include <algorithm>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using socket_t = SOCKET;
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
using socket_t = int;
#endif

using namespace hy::platform;

namespace {

struct Socket {
    socket_t fd;
    Socket(int family, int type) : fd(::socket(family, type, 0)) { REQUIRE(fd != socket_t(-1)); }
    explicit Socket(socket_t taken) : fd(taken) { REQUIRE(fd != socket_t(-1)); }
    ~Socket()
    {
#ifdef _WIN32
        ::closesocket(fd);
#else
        ::close(fd);
#endif
    }
};

// Binds to loopback; port 0 picks a free one. Returns the port.
std::uint16_t bind_loopback(Socket& s, bool ipv6, std::uint16_t port)
{
    const int one = 1;
    ::setsockopt(s.fd, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one);
    sockaddr_storage ss{};
    socklen_t len;
    if (ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        a->sin6_port = htons(port);
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a->sin_port = htons(port);
        len = sizeof *a;
    }
    REQUIRE(::bind(s.fd, reinterpret_cast<sockaddr*>(&ss), len) == 0);
    REQUIRE(::getsockname(s.fd, reinterpret_cast<sockaddr*>(&ss), &len) == 0);
    return ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
}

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
#ifdef _WIN32
    WSADATA wsa;
    REQUIRE(WSAStartup(MAKEWORD(2, 2), &wsa) == 0);
#endif
    Socket v4(AF_INET, SOCK_STREAM);
    const std::uint16_t port = bind_loopback(v4, false, 0);
    REQUIRE(::listen(v4.fd, 4) == 0);
    Socket v6(AF_INET6, SOCK_STREAM);
    const int one = 1;
    ::setsockopt(v6.fd, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&one), sizeof one);
    bind_loopback(v6, true, port);
    REQUIRE(::listen(v6.fd, 4) == 0);
    Socket udp(AF_INET, SOCK_DGRAM);
    bind_loopback(udp, false, port);

    // A connection to the IPv4 listener: its accepted end has the same local port but
    // is not listening.
    Socket client(AF_INET, SOCK_STREAM);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    REQUIRE(::connect(client.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0);
    Socket accepted(::accept(v4.fd, nullptr, nullptr));

    const auto entries = on_port(port);
    int listen4 = 0, listen6 = 0, udp4 = 0, established = 0;
    for (const auto& e : entries) {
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

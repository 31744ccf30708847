// The TCP client against listeners this test opens on loopback: the exchange, the
// end of the stream, and each kind of failure with its time-limit.

#include <doctest/doctest.h>

#include "core/platform/tcp_client.h"
#include "test_os.h"

#include <functional>
#include <string>
#include <vector>

using namespace hy::platform;
using namespace std::chrono_literals;
using hy::test_os::Socket;

namespace {

NetError::Kind failure_kind(const std::function<void()>& step)
{
    try {
        step();
    } catch (const NetError& e) {
        return e.kind();
    }
    FAIL("the step did not fail");
    return NetError::Kind::Failed;
}

} // namespace

TEST_CASE("a connection sends and reads, times out when nothing comes, and sees the end of the stream")
{
    for (const bool ipv6 : {false, true}) {
        CAPTURE(ipv6);
        Socket listener(ipv6, Socket::Type::Tcp);
        const std::uint16_t port = listener.bind_loopback();
        listener.listen();
        auto conn = TcpConnection::connect(ipv6 ? "::1" : "127.0.0.1", port, 5s);
        Socket peer = listener.accept();

        conn.send_all("ping", 4, 2s);
        CHECK(peer.receive(4) == "ping");

        char buf[16];
        CHECK(failure_kind([&] { conn.read_some(buf, sizeof buf, 100ms); }) == NetError::Kind::TimedOut);
        peer.send_text("pong");
        std::string got;
        while (got.size() < 4)
            got.append(buf, conn.read_some(buf, sizeof buf, 2s));
        CHECK(got == "pong");

        peer.close();
        CHECK(conn.read_some(buf, sizeof buf, 2s) == 0);
    }
}

TEST_CASE("sending to a peer that reads nothing times out")
{
    Socket listener(false, Socket::Type::Tcp);
    const std::uint16_t port = listener.bind_loopback();
    listener.listen();
    auto conn = TcpConnection::connect("127.0.0.1", port, 5s);
    Socket peer = listener.accept();
    const std::vector<char> lots(64 * 1024 * 1024, 'x'); // more than both socket buffers hold
    CHECK(failure_kind([&] { conn.send_all(lots.data(), lots.size(), 300ms); }) == NetError::Kind::TimedOut);
}

TEST_CASE("a port nobody listens on is refused, with the address in the message")
{
    std::uint16_t port;
    {
        Socket probe(false, Socket::Type::Tcp);
        port = probe.bind_loopback();
    }
    try {
        TcpConnection::connect("127.0.0.1", port, 5s);
        FAIL("connected to a closed port");
    } catch (const NetError& e) {
        CHECK(e.kind() == NetError::Kind::Failed);
        CHECK(std::string(e.what()).find("127.0.0.1:" + std::to_string(port)) != std::string::npos);
    }
}

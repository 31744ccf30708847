// Winsock TCP client: non-blocking sockets and select() for every time-limit. select
// rather than WSAPoll, which on older Windows never reports a refused connect.

#include "core/platform/tcp_client.h"

// The socket headers come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "core/platform/tcp_text.h"
#include "core/platform/windows/win_util.h"

#include <algorithm>
#include <climits>

namespace hy::platform {

namespace {

using clock = std::chrono::steady_clock;

// Winsock is started once for the process and never cleaned up: connections may
// still be closed by detached threads at exit.
int start_winsock()
{
    static int rc = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data);
    }();
    return rc;
}

std::string socket_error() { return win::system_message(static_cast<DWORD>(::WSAGetLastError())); }

timeval time_left(clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - clock::now()).count();
    if (left < 0)
        left = 0;
    return timeval{static_cast<long>(left / 1000000), static_cast<long>(left % 1000000)};
}

enum class Ready { Yes, TimedOut, Failed };

// Waits until `s` can be written (`write`) or read, until `deadline`. A connect that
// failed shows in the exception set.
Ready wait_for(SOCKET s, bool write, clock::time_point deadline)
{
    fd_set ready, failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(s, &ready);
    FD_SET(s, &failed);
    timeval tv = time_left(deadline);
    const int r = ::select(0, write ? nullptr : &ready, write ? &ready : nullptr, &failed, &tv);
    if (r == 0)
        return Ready::TimedOut;
    if (r < 0 || FD_ISSET(s, &failed))
        return Ready::Failed;
    return Ready::Yes;
}

SOCKET open_socket(const ADDRINFOW& ai)
{
    SOCKET s = ::WSASocketW(ai.ai_family, ai.ai_socktype, ai.ai_protocol, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET && ::WSAGetLastError() == WSAEINVAL) {
        // Systems without WSA_FLAG_NO_HANDLE_INHERIT.
        s = ::WSASocketW(ai.ai_family, ai.ai_socktype, ai.ai_protocol, nullptr, 0, 0);
        if (s != INVALID_SOCKET)
            ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    }
    return s;
}

} // namespace

struct TcpConnection::Impl {
    SOCKET s = INVALID_SOCKET;
    std::string peer;
    ~Impl()
    {
        if (s != INVALID_SOCKET)
            ::closesocket(s);
    }
};

TcpConnection::TcpConnection(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
TcpConnection::TcpConnection(TcpConnection&&) noexcept = default;
TcpConnection& TcpConnection::operator=(TcpConnection&&) noexcept = default;
TcpConnection::~TcpConnection() = default;

TcpConnection TcpConnection::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout)
{
    const auto deadline = clock::now() + timeout;
    const std::string peer = detail::endpoint_text(host, port);
    if (const int rc = start_winsock(); rc != 0)
        throw NetError(NetError::Kind::Failed,
                       "Cannot connect to " + peer + ": " + win::system_message(static_cast<DWORD>(rc)));

    ADDRINFOW hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV;
    ADDRINFOW* list = nullptr;
    if (const int rc = ::GetAddrInfoW(win::to_wide(host).c_str(), std::to_wstring(port).c_str(), &hints, &list);
        rc != 0)
        throw NetError(NetError::Kind::Failed,
                       "Cannot connect to " + peer + ": " + win::system_message(static_cast<DWORD>(rc)));

    std::string last_error = "no address";
    NetError::Kind last_kind = NetError::Kind::Failed;
    for (const ADDRINFOW* ai = list; ai; ai = ai->ai_next) {
        const SOCKET s = open_socket(*ai);
        if (s == INVALID_SOCKET) {
            last_error = socket_error();
            continue;
        }
        u_long non_blocking = 1;
        int rc = ::ioctlsocket(s, FIONBIO, &non_blocking);
        if (rc == 0)
            rc = ::connect(s, ai->ai_addr, static_cast<int>(ai->ai_addrlen));
        if (rc != 0 && ::WSAGetLastError() == WSAEWOULDBLOCK) {
            const Ready r = wait_for(s, true, deadline);
            if (r == Ready::TimedOut) {
                ::closesocket(s);
                last_error = "no answer within " + detail::seconds_text(timeout);
                last_kind = NetError::Kind::TimedOut;
                break;
            }
            int err = 0;
            int len = sizeof err;
            ::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len);
            if (r == Ready::Failed && err == 0)
                err = WSAECONNREFUSED;
            ::WSASetLastError(err);
            rc = err ? SOCKET_ERROR : 0;
        }
        if (rc != 0) {
            last_error = socket_error();
            last_kind = NetError::Kind::Failed;
            ::closesocket(s);
            continue;
        }
        const BOOL one = TRUE;
        ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
        ::FreeAddrInfoW(list);
        auto impl = std::make_unique<Impl>();
        impl->s = s;
        impl->peer = peer;
        return TcpConnection(std::move(impl));
    }
    ::FreeAddrInfoW(list);
    throw NetError(last_kind, "Cannot connect to " + peer + ": " + last_error);
}

void TcpConnection::send_all(const void* data, std::size_t size, std::chrono::milliseconds timeout)
{
    const auto deadline = clock::now() + timeout;
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const int n = ::send(d->s, p, static_cast<int>(std::min<std::size_t>(size, INT_MAX)), 0);
        if (n > 0) {
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n == SOCKET_ERROR && ::WSAGetLastError() == WSAEWOULDBLOCK) {
            if (wait_for(d->s, true, deadline) == Ready::TimedOut)
                throw NetError(NetError::Kind::TimedOut, "Sending to " + d->peer + " timed out");
            continue;
        }
        throw NetError(NetError::Kind::Failed, "Sending to " + d->peer + " failed: " + socket_error());
    }
}

std::size_t TcpConnection::read_some(void* buffer, std::size_t size, std::chrono::milliseconds timeout)
{
    const auto deadline = clock::now() + timeout;
    for (;;) {
        const int n =
            ::recv(d->s, static_cast<char*>(buffer), static_cast<int>(std::min<std::size_t>(size, INT_MAX)), 0);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (::WSAGetLastError() == WSAEWOULDBLOCK) {
            if (wait_for(d->s, false, deadline) == Ready::TimedOut)
                throw NetError(NetError::Kind::TimedOut,
                               "No answer from " + d->peer + " within " + detail::seconds_text(timeout));
            continue;
        }
        throw NetError(NetError::Kind::Failed, "Reading from " + d->peer + " failed: " + socket_error());
    }
}

} // namespace hy::platform

// POSIX TCP client: non-blocking connect and poll() for every time-limit.

#include "core/platform/tcp_client.h"

#include "core/platform/tcp_text.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hy::platform {

namespace {

using clock = std::chrono::steady_clock;

// Whole milliseconds left, rounded down and never negative, because poll() takes a negative
// time-out as "wait forever". With 0.6 ms left it gives 0, so poll() only checks and returns.
int ms_left(clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until `deadline`; false on time-out.
bool wait_for(int fd, short events, clock::time_point deadline)
{
    // The remaining time is worked out again on each pass, so signals can't stretch the wait:
    // interrupted 200 ms into a 500 ms limit, poll() is next given about 300 ms.
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, ms_left(deadline));
        // Also reached for POLLERR or POLLHUP without the requested event, so true means "try the
        // call now", not that it will succeed.
        if (r > 0)
            return true;
        if (r == 0)
            return false;
        if (errno != EINTR)
            return true; // let the following call report the error
    }
}

} // namespace

// Sole owner of the socket. Moving a TcpConnection leaves its `d` null, so a moved-from object may
// only be destroyed or assigned to.
struct TcpConnection::Impl {
    int fd = -1;
    std::string peer;
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

TcpConnection::TcpConnection(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
TcpConnection::TcpConnection(TcpConnection&&) noexcept = default;
TcpConnection& TcpConnection::operator=(TcpConnection&&) noexcept = default;
TcpConnection::~TcpConnection() = default;

TcpConnection TcpConnection::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout)
{
    // One deadline covers all addresses tried: if the first uses 2 s of 5 s before it is refused,
    // the next has 3 s.
    const auto deadline = clock::now() + timeout;
    const std::string peer = detail::endpoint_text(host, port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list); rc != 0)
        throw NetError(NetError::Kind::Failed, "Cannot connect to " + peer + ": " + ::gai_strerror(rc));

    std::string last_error = "no address";
    NetError::Kind last_kind = NetError::Kind::Failed;
    for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
        // The socket stays non-blocking for life; send_all() and read_some() rely on getting
        // EAGAIN to apply their own limits.
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
        if (fd < 0) {
            last_error = std::strerror(errno);
            continue;
        }
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            if (!wait_for(fd, POLLOUT, deadline)) {
                ::close(fd);
                last_error = "no answer within " + detail::seconds_text(timeout);
                last_kind = NetError::Kind::TimedOut;
                // The shared deadline has passed, so further addresses would have no time left.
                break;
            }
            // Writability only shows that the attempt has finished. SO_ERROR holds its outcome,
            // which is put into errno so that the branch below handles immediate and delayed
            // failures alike.
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            errno = err;
            rc = err ? -1 : 0;
        }
        if (rc != 0) {
            // The text is taken before close(), which may change errno.
            last_error = std::strerror(errno);
            last_kind = NetError::Kind::Failed;
            ::close(fd);
            continue;
        }
        // Sends small requests at once instead of holding them back until earlier data is
        // acknowledged.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::freeaddrinfo(list);
        auto impl = std::make_unique<Impl>();
        impl->fd = fd;
        impl->peer = peer;
        return TcpConnection(std::move(impl));
    }
    ::freeaddrinfo(list);
    // Reports the last failure recorded, not the first.
    throw NetError(last_kind, "Cannot connect to " + peer + ": " + last_error);
}

void TcpConnection::send_all(const void* data, std::size_t size, std::chrono::milliseconds timeout)
{
    const auto deadline = clock::now() + timeout;
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE; otherwise SIGPIPE would by
        // default end the process.
        const ssize_t n = ::send(d->fd, p, size, MSG_NOSIGNAL);
        if (n > 0) {
            // The kernel may take only part: of 10000 bytes, 4000 accepted leaves 6000 for the
            // next pass. After an exception, some bytes may therefore already have been sent.
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(d->fd, POLLOUT, deadline))
                throw NetError(NetError::Kind::TimedOut, "Sending to " + d->peer + " timed out");
            continue;
        }
        throw NetError(NetError::Kind::Failed, "Sending to " + d->peer + " failed: " + std::strerror(errno));
    }
}

std::size_t TcpConnection::read_some(void* buffer, std::size_t size, std::chrono::milliseconds timeout)
{
    const auto deadline = clock::now() + timeout;
    for (;;) {
        const ssize_t n = ::recv(d->fd, buffer, size, 0);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!wait_for(d->fd, POLLIN, deadline))
                throw NetError(NetError::Kind::TimedOut,
                               "No answer from " + d->peer + " within " + detail::seconds_text(timeout));
            continue;
        }
        throw NetError(NetError::Kind::Failed, "Reading from " + d->peer + " failed: " + std::strerror(errno));
    }
}

} // namespace hy::platform

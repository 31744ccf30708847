#include "support/canned_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace hy::test {

CannedPeer::CannedPeer(QByteArray reply, QByteArray wait_for, PeerManner manner)
    : m_reply(std::move(reply)), m_wait_for(std::move(wait_for)), m_manner(std::move(manner))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
}

CannedPeer::~CannedPeer()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void CannedPeer::serve()
{
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int c = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue;
        ++m_connections;
        QByteArray got;
        char buf[4096];
        while (!m_stop) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, n);
            if (m_wait_for.isEmpty() || got.contains(m_wait_for))
                break;
        }
        const bool drip = m_manner.drip.count() > 0;
        for (qsizetype done = 0; !m_stop && done < m_reply.size();) {
            if (drip && done > 0)
                std::this_thread::sleep_for(m_manner.drip);
            const auto size = drip ? size_t(1) : size_t(m_reply.size() - done);
            const ssize_t n = ::send(c, m_reply.constData() + done, size, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += n;
        }
        const bool wait = !m_manner.close_after.isEmpty();
        got.clear();
        while ((m_manner.hold || wait) && !m_stop) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, n);
            if (wait && got.contains(m_manner.close_after))
                break;
        }
        if (m_manner.reset) {
            const linger abort{1, 0}; // close() then sends a reset, not an orderly end
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        ::close(c);
    }
}

} // namespace hy::test

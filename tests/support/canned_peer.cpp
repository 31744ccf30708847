#include "support/canned_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace hy::test {

CannedPeer::CannedPeer(QByteArray reply, QByteArray wait_for, bool hold)
    : m_reply(std::move(reply)), m_wait_for(std::move(wait_for)), m_hold(hold)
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
        for (qsizetype done = 0; !m_stop && done < m_reply.size();) {
            const ssize_t n = ::send(c, m_reply.constData() + done, size_t(m_reply.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += n;
        }
        while (m_hold && !m_stop) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 50) > 0 && ::read(c, buf, sizeof buf) <= 0)
                break;
        }
        ::close(c);
    }
}

} // namespace hy::test

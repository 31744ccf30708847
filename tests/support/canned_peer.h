#pragma once

// A TCP peer on 127.0.0.1 that answers every connection with bytes fixed in advance,
// whatever protocol they break: a status reply nested a million levels deep, an HTTP
// body whose chunked framing is malformed. Runs in a thread of its own, so that the
// code under test may block the test's thread.

#include <QByteArray>

#include <atomic>
#include <thread>

namespace hy::test {

class CannedPeer {
public:
    // Each connection: read until the bytes received contain `wait_for` (any first
    // bytes when it is empty), send `reply`, then close, or with `hold` keep the
    // connection open until the other side closes it (so that what it makes of the
    // bytes is not overtaken by the end of the connection).
    CannedPeer(QByteArray reply, QByteArray wait_for = {}, bool hold = false);
    ~CannedPeer();
    CannedPeer(const CannedPeer&) = delete;
    CannedPeer& operator=(const CannedPeer&) = delete;

    quint16 port() const { return m_port; }
    int connections() const { return m_connections; }

private:
    void serve();

    QByteArray m_reply, m_wait_for;
    bool m_hold = false;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace hy::test

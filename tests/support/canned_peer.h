#pragma once

// A TCP peer on 127.0.0.1 that answers every connection with bytes fixed in advance,
// whatever protocol they break: a status reply nested a million levels deep, an HTTP
// body whose chunked framing is malformed. Runs in a thread of its own, so that the
// code under test may block the test's thread.

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>

namespace hy::test {

// How the reply is given and the connection ended.
struct PeerManner {
    // Keep the connection open until the other side closes it (so that what it
    // makes of the bytes is not overtaken by the end of the connection).
    bool hold = false;
    // Send the reply a byte at a time, this long apart.
    std::chrono::milliseconds drip{0};
    // Once the reply is out, read until these bytes come, then close.
    QByteArray close_after;
    // Close with a reset rather than an orderly end, as a peer that crashed or a
    // link that broke.
    bool reset = false;
};

class CannedPeer {
public:
    // Each connection: read until the bytes received contain `wait_for` (any first
    // bytes when it is empty), send `reply`, then close, as `manner` says.
    CannedPeer(QByteArray reply, QByteArray wait_for = {}, PeerManner manner = {});
    ~CannedPeer();
    CannedPeer(const CannedPeer&) = delete;
    CannedPeer& operator=(const CannedPeer&) = delete;

    quint16 port() const { return m_port; }
    int connections() const { return m_connections; }

private:
    void serve();

    QByteArray m_reply, m_wait_for;
    PeerManner m_manner;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace hy::test

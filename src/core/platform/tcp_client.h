#pragma once

// A blocking TCP client connection in which every step has a time-limit, for the
// small request-and-reply protocols the application speaks with local game servers.
// Plain standard C++ (no Qt).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace hy::platform {

class NetError : public std::runtime_error {
public:
    enum class Kind {
        Failed,   // connect refused, reset, unreachable, name not found, ...
        TimedOut, // the step did not complete within its time-limit
    };
    NetError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// One connection; closed when the object goes. Not shared between threads.
class TcpConnection {
public:
    // Connects to `host` (a name or numeric address, IPv4 or IPv6) and `port` within
    // `timeout`. Throws NetError whose message carries the system's reason.
    static TcpConnection connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);

    TcpConnection(TcpConnection&&) noexcept;
    TcpConnection& operator=(TcpConnection&&) noexcept;
    ~TcpConnection();

    // Sends all `size` bytes with one send where the system allows it, within
    // `timeout`. Throws NetError.
    void send_all(const void* data, std::size_t size, std::chrono::milliseconds timeout);

    // Waits at most `timeout` for data and copies up to `size` bytes. Returns the
    // number of bytes, 0 at end of stream. Throws NetError (TimedOut when nothing came).
    std::size_t read_some(void* buffer, std::size_t size, std::chrono::milliseconds timeout);

    struct Impl;

private:
    explicit TcpConnection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace hy::platform

#pragma once

// What the platform tests need from the system beside the interfaces they test, one
// implementation per OS, so that the test sources themselves hold no system calls.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hy::test_os {

// Starts the system's socket library where it needs starting; called by main.
bool start_sockets();

// True when the tests run under Wine rather than the system they were built for.
bool under_wine();

// A path as the UTF-8 text the platform interfaces take, and back.
std::string utf8(const std::filesystem::path& p);
std::filesystem::path path_of(const std::string& utf8);

// Removes a folder and everything below it, as far as possible. A file that another
// process still holds open (a detached child's log) stays listed on some systems
// until the last handle goes: it is retried for a few seconds, where
// std::filesystem::remove_all of libstdc++ for Windows spins for ever.
void remove_tree(const std::filesystem::path& p);

// Sets an environment variable of this process (nullptr removes it); children
// started afterwards see the change.
void set_env(const char* name, const char* value);

// The ways the system asks a process to end other than ChildProcess::terminate: on
// Linux the interrupt and the hang-up; on Windows the session's end, told to the
// process's top-level windows (WM_QUERYENDSESSION, then WM_ENDSESSION), where windows
// can be made (Wine needs a display for them).
std::vector<std::string> other_quit_requests();

// Sends one of them to process `pid`. Returns how long the sending took (the session's
// end waits for the process's windows to answer), or nullopt when it could not be sent
// or the process refused the session's end.
std::optional<std::chrono::milliseconds> send_quit_request(std::uint32_t pid, const std::string& which);

// A pipe whose write end every child would inherit if a start let it, as a library
// may leave one open.
class LeakyPipe {
public:
    LeakyPipe();
    ~LeakyPipe();
    LeakyPipe(const LeakyPipe&) = delete;
    LeakyPipe& operator=(const LeakyPipe&) = delete;

    void close_write_end();
    // True when no process holds the write end any more: reading would see the end.
    bool writers_gone() const;

private:
    std::intptr_t m_read = -1;
    std::intptr_t m_write = -1;
};

// A socket on loopback; closed when it goes.
class Socket {
public:
    enum class Type { Tcp, Udp };
    Socket(bool ipv6, Type type);
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Binds to the loopback address (port 0: a free one; IPv6 sockets take IPv6 only)
    // and returns the port.
    std::uint16_t bind_loopback(std::uint16_t port = 0);
    void listen();
    Socket accept();
    void connect_loopback(std::uint16_t port);
    void send_text(const std::string& text);
    // Reads exactly `size` bytes, or fewer when the peer closes.
    std::string receive(std::size_t size);
    void close();

private:
    explicit Socket(std::intptr_t fd, bool ipv6);
    std::intptr_t m_fd;
    bool m_ipv6;
};

} // namespace hy::test_os

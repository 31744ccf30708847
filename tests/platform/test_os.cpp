#include "test_os.h"

#include <doctest/doctest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#else
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace hy::test_os {

namespace fs = std::filesystem;

std::string utf8(const fs::path& p)
{
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
}

fs::path path_of(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

namespace {

void remove_once(const fs::path& p)
{
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec))) {
        std::vector<fs::path> children;
        for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        for (const auto& child : children)
            remove_once(child);
    }
    fs::remove(p, ec);
}

} // namespace

void remove_tree(const fs::path& p)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        remove_once(p);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec)) || std::chrono::steady_clock::now() > until)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

#ifdef _WIN32

bool start_sockets()
{
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

bool under_wine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

void set_env(const char* name, const char* value)
{
    const std::wstring n = path_of(name).wstring();
    REQUIRE(::SetEnvironmentVariableW(n.c_str(), value ? path_of(value).wstring().c_str() : nullptr));
}

LeakyPipe::LeakyPipe()
{
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE r = nullptr, w = nullptr;
    REQUIRE(::CreatePipe(&r, &w, &sa, 0));
    m_read = reinterpret_cast<std::intptr_t>(r);
    m_write = reinterpret_cast<std::intptr_t>(w);
}

LeakyPipe::~LeakyPipe()
{
    close_write_end();
    ::CloseHandle(reinterpret_cast<HANDLE>(m_read));
}

void LeakyPipe::close_write_end()
{
    if (m_write != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_write));
    m_write = -1;
}

bool LeakyPipe::writers_gone() const
{
    DWORD available = 0;
    return !::PeekNamedPipe(reinterpret_cast<HANDLE>(m_read), nullptr, 0, nullptr, &available, nullptr) &&
           ::GetLastError() == ERROR_BROKEN_PIPE;
}

namespace {
void close_socket(std::intptr_t fd) { ::closesocket(static_cast<SOCKET>(fd)); }
constexpr std::intptr_t kNoSocket = static_cast<std::intptr_t>(INVALID_SOCKET);
} // namespace

std::vector<std::string> other_quit_requests()
{
    // Wine makes windows only on a display: without one there is no window to tell.
    const HWND probe =
        ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (!probe)
        return {};
    ::DestroyWindow(probe);
    return {"session end"};
}

std::optional<std::chrono::milliseconds> send_quit_request(std::uint32_t pid, const std::string& which)
{
    if (which != "session end")
        return std::nullopt;
    struct Search {
        DWORD pid;
        std::vector<HWND> windows;
    } search{pid, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->pid)
                s->windows.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.windows.empty())
        return std::nullopt;
    const auto started = std::chrono::steady_clock::now();
    for (HWND hwnd : search.windows) {
        DWORD_PTR agreed = 0;
        if (!::SendMessageTimeoutW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &agreed) ||
            !agreed)
            return std::nullopt;
    }
    for (HWND hwnd : search.windows) {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(hwnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 30000, &ignored);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

#else

bool start_sockets() { return true; }

bool under_wine() { return false; }

std::vector<std::string> other_quit_requests() { return {"SIGINT", "SIGHUP"}; }

std::optional<std::chrono::milliseconds> send_quit_request(std::uint32_t pid, const std::string& which)
{
    const int sig = which == "SIGINT" ? SIGINT : which == "SIGHUP" ? SIGHUP : 0;
    if (sig == 0 || ::kill(static_cast<pid_t>(pid), sig) != 0)
        return std::nullopt;
    return std::chrono::milliseconds(0);
}

void set_env(const char* name, const char* value)
{
    REQUIRE((value ? ::setenv(name, value, 1) : ::unsetenv(name)) == 0);
}

LeakyPipe::LeakyPipe()
{
    int fds[2];
    REQUIRE(::pipe(fds) == 0); // deliberately without close-on-exec
    m_read = fds[0];
    m_write = fds[1];
}

LeakyPipe::~LeakyPipe()
{
    close_write_end();
    ::close(static_cast<int>(m_read));
}

void LeakyPipe::close_write_end()
{
    if (m_write != -1)
        ::close(static_cast<int>(m_write));
    m_write = -1;
}

bool LeakyPipe::writers_gone() const
{
    pollfd p{static_cast<int>(m_read), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
}

namespace {
void close_socket(std::intptr_t fd) { ::close(static_cast<int>(fd)); }
constexpr std::intptr_t kNoSocket = -1;
} // namespace

#endif

Socket::Socket(bool ipv6, Type type)
    : m_fd(static_cast<std::intptr_t>(
          ::socket(ipv6 ? AF_INET6 : AF_INET, type == Type::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0))),
      m_ipv6(ipv6)
{
    REQUIRE(m_fd != kNoSocket);
}

Socket::Socket(std::intptr_t fd, bool ipv6) : m_fd(fd), m_ipv6(ipv6) { REQUIRE(m_fd != kNoSocket); }

Socket::Socket(Socket&& other) noexcept : m_fd(std::exchange(other.m_fd, kNoSocket)), m_ipv6(other.m_ipv6) {}

Socket::~Socket() { close(); }

void Socket::close()
{
    if (m_fd != kNoSocket)
        close_socket(m_fd);
    m_fd = kNoSocket;
}

namespace {

socklen_t loopback(sockaddr_storage& ss, bool ipv6, std::uint16_t port)
{
    std::memset(&ss, 0, sizeof ss);
    if (ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        a->sin6_port = htons(port);
        return sizeof *a;
    }
    auto* a = reinterpret_cast<sockaddr_in*>(&ss);
    a->sin_family = AF_INET;
    a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a->sin_port = htons(port);
    return sizeof *a;
}

} // namespace

std::uint16_t Socket::bind_loopback(std::uint16_t port)
{
    const int one = 1;
    if (m_ipv6)
        ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&one), sizeof one);
#ifndef _WIN32
    // Windows' SO_REUSEADDR would let two sockets share a port; the others need it to
    // bind a TCP and a UDP socket and sockets of both families to one port.
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one);
#endif
    sockaddr_storage ss;
    socklen_t len = loopback(ss, m_ipv6, port);
    REQUIRE(::bind(m_fd, reinterpret_cast<sockaddr*>(&ss), len) == 0);
    REQUIRE(::getsockname(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) == 0);
    return ntohs(m_ipv6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                        : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
}

void Socket::listen() { REQUIRE(::listen(m_fd, 4) == 0); }

Socket Socket::accept() { return Socket(static_cast<std::intptr_t>(::accept(m_fd, nullptr, nullptr)), m_ipv6); }

void Socket::connect_loopback(std::uint16_t port)
{
    sockaddr_storage ss;
    const socklen_t len = loopback(ss, m_ipv6, port);
    REQUIRE(::connect(m_fd, reinterpret_cast<sockaddr*>(&ss), len) == 0);
}

void Socket::send_text(const std::string& text)
{
    REQUIRE(::send(m_fd, text.data(), static_cast<int>(text.size()), 0) == static_cast<int>(text.size()));
}

std::string Socket::receive(std::size_t size)
{
    std::string out(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const auto n = ::recv(m_fd, out.data() + got, static_cast<int>(size - got), 0);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

} // namespace hy::test_os

// Linux socket table over /proc/net/{tcp,tcp6,udp,udp6}; the owners are found by
// matching socket inodes with the descriptors listed in /proc/*/fd.

#include "core/platform/socket_table.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace hy::platform {

namespace {

struct RawEntry {
    SocketEntry entry;
    std::uint64_t inode = 0;
};

template <typename T>
bool parse_hex(std::string_view s, T& out)
{
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && p == s.data() + s.size();
}

// "0100007F:1F90" (IPv4) or 32 hex digits and a port (IPv6). The kernel prints each
// 32-bit word of the address as a number in the machine's byte order, so the bytes of
// the parsed word in memory are the address's bytes in network order.
bool parse_local(std::string_view field, bool ipv6, SocketEntry& e)
{
    const auto colon = field.find(':');
    if (colon == std::string_view::npos)
        return false;
    const auto addr = field.substr(0, colon);
    if (!parse_hex(field.substr(colon + 1), e.local_port))
        return false;
    unsigned char bytes[16];
    const size_t words = ipv6 ? 4 : 1;
    if (addr.size() != words * 8)
        return false;
    for (size_t i = 0; i < words; ++i) {
        std::uint32_t w = 0;
        if (!parse_hex(addr.substr(i * 8, 8), w))
            return false;
        std::memcpy(bytes + i * 4, &w, 4);
    }
    char text[INET6_ADDRSTRLEN];
    if (!::inet_ntop(ipv6 ? AF_INET6 : AF_INET, bytes, text, sizeof text))
        return false;
    e.local_address = text;
    return true;
}

SocketState tcp_state(unsigned st)
{
    switch (st) {
    case 0x0A: return SocketState::Listen;
    case 0x01: return SocketState::Established;
    default: return SocketState::Other;
    }
}

// Appends the rows of one table; false when the file cannot be read.
bool read_table(const char* path, SocketProtocol protocol, bool ipv6, std::vector<RawEntry>& out)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string sl, local, remote, st, queues, timer, retr, uid, timeout, inode;
        if (!(fields >> sl >> local >> remote >> st >> queues >> timer >> retr >> uid >> timeout >> inode))
            continue;
        RawEntry r;
        r.entry.protocol = protocol;
        r.entry.ipv6 = ipv6;
        unsigned state = 0;
        if (!parse_local(local, ipv6, r.entry) || !parse_hex(std::string_view(st), state))
            continue;
        r.entry.state = protocol == SocketProtocol::Udp ? SocketState::Stateless : tcp_state(state);
        std::from_chars(inode.data(), inode.data() + inode.size(), r.inode);
        out.push_back(std::move(r));
    }
    return true;
}

// Owner of each wanted socket inode: the first process (in /proc order) holding a
// descriptor on it. Processes whose descriptors cannot be listed are passed over.
std::unordered_map<std::uint64_t, Pid> find_owners(const std::unordered_set<std::uint64_t>& wanted)
{
    std::unordered_map<std::uint64_t, Pid> owners;
    if (wanted.empty())
        return owners;
    for (const Pid pid : list_pids()) {
        char dir_path[64];
        std::snprintf(dir_path, sizeof dir_path, "/proc/%u/fd", pid);
        const int dir_fd = ::open(dir_path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir_fd < 0)
            continue;
        DIR* dir = ::fdopendir(dir_fd);
        if (!dir) {
            ::close(dir_fd);
            continue;
        }
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.')
                continue;
            char target[64];
            const ssize_t n = ::readlinkat(dir_fd, e->d_name, target, sizeof target - 1);
            constexpr std::string_view prefix = "socket:[";
            if (n <= static_cast<ssize_t>(prefix.size()) || std::string_view(target, prefix.size()) != prefix)
                continue;
            std::uint64_t inode = 0;
            const char* first = target + prefix.size();
            const char* last = target + n - 1; // the closing ']'
            const auto [p, ec] = std::from_chars(first, last, inode);
            if (ec != std::errc() || p != last || !wanted.count(inode))
                continue;
            owners.try_emplace(inode, pid);
        }
        ::closedir(dir);
        if (owners.size() == wanted.size())
            break;
    }
    return owners;
}

} // namespace

std::optional<std::vector<SocketEntry>> read_socket_table(std::optional<std::uint16_t> owners_on_port)
{
    std::vector<RawEntry> raw;
    bool any = false;
    any |= read_table("/proc/net/tcp", SocketProtocol::Tcp, false, raw);
    any |= read_table("/proc/net/tcp6", SocketProtocol::Tcp, true, raw);
    any |= read_table("/proc/net/udp", SocketProtocol::Udp, false, raw);
    any |= read_table("/proc/net/udp6", SocketProtocol::Udp, true, raw);
    if (!any)
        return std::nullopt;

    std::unordered_set<std::uint64_t> wanted;
    for (const auto& r : raw) {
        if (r.inode && (!owners_on_port || r.entry.local_port == *owners_on_port))
            wanted.insert(r.inode);
    }
    const auto owners = find_owners(wanted);
    std::vector<SocketEntry> out;
    out.reserve(raw.size());
    for (auto& r : raw) {
        if (const auto it = owners.find(r.inode); it != owners.end())
            r.entry.owner = it->second;
        out.push_back(std::move(r.entry));
    }
    return out;
}

} // namespace hy::platform

// Windows socket table from GetExtendedTcpTable and GetExtendedUdpTable, which carry
// each socket's owning process id.

#include "core/platform/socket_table.h"

// The socket headers come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <mstcpip.h>

#include "core/platform/windows/win_util.h"

#include <cstring>
#include <unordered_map>

namespace hy::platform {

namespace {

// Calls `get(buffer, &size)` until the buffer is large enough: the table may grow
// between the call that reports its size and the next one.
template <typename Get>
std::optional<std::vector<unsigned char>> read_raw(Get get)
{
    std::vector<unsigned char> buffer(16 * 1024);
    for (int attempt = 0; attempt < 8; ++attempt) {
        DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD rc = get(buffer.data(), &size);
        if (rc == NO_ERROR)
            return buffer;
        if (rc != ERROR_INSUFFICIENT_BUFFER)
            return std::nullopt;
        buffer.resize(size + size / 4 + 1024);
    }
    return std::nullopt;
}

std::uint16_t port_of(DWORD raw)
{
    // The port's two bytes in network order, in the low half of the field.
    const auto* b = reinterpret_cast<const unsigned char*>(&raw);
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

std::string ipv4_text(DWORD raw)
{
    in_addr a{};
    std::memcpy(&a, &raw, sizeof raw);
    char text[16] = {};
    ::RtlIpv4AddressToStringA(&a, text);
    return text;
}

std::string ipv6_text(const UCHAR (&raw)[16])
{
    in6_addr a{};
    std::memcpy(&a, raw, sizeof raw);
    char text[64] = {};
    ::RtlIpv6AddressToStringA(&a, text);
    return text;
}

SocketState tcp_state(DWORD state)
{
    switch (state) {
    case MIB_TCP_STATE_LISTEN: return SocketState::Listen;
    case MIB_TCP_STATE_ESTAB: return SocketState::Established;
    default: return SocketState::Other;
    }
}

// The owner, unless it is none (id 0: sockets in TIME_WAIT) or a process this user
// cannot open, which counts as one that cannot be seen.
class Owners {
public:
    std::optional<Pid> visible(DWORD pid)
    {
        if (pid == 0)
            return std::nullopt;
        auto [it, inserted] = m_seen.try_emplace(pid, true);
        if (inserted) {
            const win::Handle h(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
            it->second = h || ::GetLastError() != ERROR_ACCESS_DENIED;
        }
        return it->second ? std::optional<Pid>(pid) : std::nullopt;
    }

private:
    std::unordered_map<DWORD, bool> m_seen;
};

template <typename Table, typename Row>
void append_rows(const std::vector<unsigned char>& raw, std::vector<SocketEntry>& out, Row row)
{
    const auto* table = reinterpret_cast<const Table*>(raw.data());
    for (DWORD i = 0; i < table->dwNumEntries; ++i)
        out.push_back(row(table->table[i]));
}

} // namespace

// The system's tables carry every owner at no extra cost: `owners_on_port` changes
// nothing here.
std::optional<std::vector<SocketEntry>> read_socket_table(std::optional<std::uint16_t> /*owners_on_port*/)
{
    std::vector<SocketEntry> out;
    Owners owners;
    bool any = false;

    for (const ULONG family : {AF_INET, AF_INET6}) {
        const auto raw = read_raw([family](void* buf, DWORD* size) {
            return ::GetExtendedTcpTable(buf, size, FALSE, family, TCP_TABLE_OWNER_PID_ALL, 0);
        });
        if (!raw)
            continue;
        any = true;
        if (family == AF_INET) {
            append_rows<MIB_TCPTABLE_OWNER_PID>(*raw, out, [&](const MIB_TCPROW_OWNER_PID& r) {
                return SocketEntry{SocketProtocol::Tcp,      false,
                                   ipv4_text(r.dwLocalAddr), port_of(r.dwLocalPort),
                                   tcp_state(r.dwState),     owners.visible(r.dwOwningPid)};
            });
        } else {
            append_rows<MIB_TCP6TABLE_OWNER_PID>(*raw, out, [&](const MIB_TCP6ROW_OWNER_PID& r) {
                return SocketEntry{SocketProtocol::Tcp,      true,
                                   ipv6_text(r.ucLocalAddr), port_of(r.dwLocalPort),
                                   tcp_state(r.dwState),     owners.visible(r.dwOwningPid)};
            });
        }
    }
    for (const ULONG family : {AF_INET, AF_INET6}) {
        const auto raw = read_raw([family](void* buf, DWORD* size) {
            return ::GetExtendedUdpTable(buf, size, FALSE, family, UDP_TABLE_OWNER_PID, 0);
        });
        if (!raw)
            continue;
        any = true;
        if (family == AF_INET) {
            append_rows<MIB_UDPTABLE_OWNER_PID>(*raw, out, [&](const MIB_UDPROW_OWNER_PID& r) {
                return SocketEntry{SocketProtocol::Udp,      false,
                                   ipv4_text(r.dwLocalAddr), port_of(r.dwLocalPort),
                                   SocketState::Stateless,   owners.visible(r.dwOwningPid)};
            });
        } else {
            append_rows<MIB_UDP6TABLE_OWNER_PID>(*raw, out, [&](const MIB_UDP6ROW_OWNER_PID& r) {
                return SocketEntry{SocketProtocol::Udp,      true,
                                   ipv6_text(r.ucLocalAddr), port_of(r.dwLocalPort),
                                   SocketState::Stateless,   owners.visible(r.dwOwningPid)};
            });
        }
    }
    if (!any)
        return std::nullopt;
    return out;
}

} // namespace hy::platform

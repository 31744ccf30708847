// Windows: the IPv4 forwarding table from GetIpForwardTable.

#include "core/platform/default_route.h"

// The socket headers come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <limits>
#include <vector>

namespace hy::platform {

std::optional<std::uint32_t> default_ipv4_gateway()
{
    std::vector<unsigned char> buffer(16 * 1024);
    for (int attempt = 0; attempt < 8; ++attempt) {
        ULONG size = static_cast<ULONG>(buffer.size());
        const DWORD rc = GetIpForwardTable(reinterpret_cast<PMIB_IPFORWARDTABLE>(buffer.data()), &size, FALSE);
        if (rc == ERROR_INSUFFICIENT_BUFFER) {
            buffer.resize(size + size / 4 + 1024);
            continue;
        }
        if (rc != NO_ERROR)
            return std::nullopt;
        const auto* table = reinterpret_cast<const MIB_IPFORWARDTABLE*>(buffer.data());
        std::optional<std::uint32_t> best;
        DWORD best_metric = std::numeric_limits<DWORD>::max();
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_IPFORWARDROW& row = table->table[i];
            if (row.dwForwardDest != 0 || row.dwForwardMask != 0 || row.dwForwardNextHop == 0)
                continue;
            if (row.dwForwardMetric1 < best_metric) {
                best_metric = row.dwForwardMetric1;
                best = ntohl(row.dwForwardNextHop);
            }
        }
        return best;
    }
    return std::nullopt;
}

} // namespace hy::platform
